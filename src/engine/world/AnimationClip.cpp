/*
 * Parses keyed joint tracks from JSON and adds their values to a pose. The constructor walks the
 * clip and the clips it includes through ReadTracks; ReadTrack turns one member into a track for
 * each named joint, with ReadKeys parsing its keys. Joint names become indexes into the list that
 * the caller passes, so clips read with the same list can be added to the same pose. AddTo then
 * samples each track by phase.
 */
#include "engine/world/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Math.h"
#include "engine/scene/Words.h"

namespace qv {
namespace {

using Channel = JointOffsets::Channel;

struct ChannelRule {
    std::string_view name;
    Channel channel;
    /// The written value that changes nothing.
    float neutral;
    /// What the left twin of a right joint multiplies it by.
    float mirror;
};

constexpr ChannelRule CHANNELS[] = {
    {"x", Channel::X, 0, -1},  {"y", Channel::Y, 0, 1},           {"z", Channel::Z, 0, 1},
    {"rx", Channel::RX, 0, 1}, {"ry", Channel::RY, 0, -1},        {"rz", Channel::RZ, 0, -1},
    {"sx", Channel::SX, 1, 1}, {"sy", Channel::SY, 1, 1},         {"sz", Channel::SZ, 1, 1},
    {"s", Channel::S, 1, 1},   {"squash", Channel::SQUASH, 0, 1},
};

constexpr int DEEPEST_WITH = 8;
constexpr float UNPLACED = -1;

const Json& FindClip(const Json& clips, const std::string& name) {
    const Json* clip = clips.Find(name);
    if (!clip) throw DataError("no clip \"" + name + "\"");
    return *clip;
}

}  // namespace

AnimationClip::AnimationClip(const Json& clips, const std::string& name, std::vector<std::string>& joints) {
    const Json& clip = FindClip(clips, name);
    // Length and strike come from the named clip alone; ReadTracks skips those of the clips it
    // includes.
    if (const Json* length = clip.Find("length")) m_Length = length->AsFloat();
    if (const Json* strike = clip.Find("strike")) m_Strike = strike->AsFloat();
    ReadTracks(clips, name, joints, 0);
}

// Tracks of included clips are appended and replace nothing, so a joint's channel that is keyed in
// both gets the sum in AddTo.
void AnimationClip::ReadTracks(const Json& clips, const std::string& name, std::vector<std::string>& joints,
                               int depth) {
    // Stops a circle of "with" members, which would otherwise recurse without end.
    if (depth > DEEPEST_WITH) throw DataError("the clip \"" + name + "\" includes itself");
    for (const auto& [key, value] : FindClip(clips, name).Members()) {
        try {
            if (key == "with") {
                for (const std::string& other : Words::Split(value.AsString())) {
                    ReadTracks(clips, other, joints, depth + 1);
                }
            } else if (key != "length" && key != "strike") {
                ReadTrack(key, value.AsString(), joints);
            }
        } catch (const DataError& error) {
            throw error.Under(key).Under(name);
        }
    }
}

void AnimationClip::ReadTrack(const std::string& target, const std::string& keys, std::vector<std::string>& joints) {
    const auto [names, channelName] = Words::Cut(target, '.');
    const auto rule = std::ranges::find(CHANNELS, channelName, &ChannelRule::name);
    if (rule == std::end(CHANNELS)) throw DataError("no channel \"" + channelName + "\"");

    Track track = ReadKeys(keys);
    track.channel = rule->channel;
    // Stored as a difference from rest, so that tracks can be summed: a written 1.2 for "sx"
    // becomes 0.2.
    for (Key& key : track.keys) key.value -= rule->neutral;

    const auto add = [&](const std::string& joint, float sign) {
        track.joint = std::ranges::find(joints, joint) - joints.begin();
        // An index equal to the size means that the name is new; push_back then makes the index
        // valid.
        if (track.joint == joints.size()) joints.push_back(joint);
        track.sign = sign;
        m_Tracks.push_back(track);
    };
    for (const std::string& name : Words::Split(names, ',')) {
        // "arm*" makes two tracks: "armR" as written, and "armL" times the mirror factor, which is
        // -1 for "x", "ry" and "rz".
        if (name.ends_with('*')) {
            add(name.substr(0, name.size() - 1) + 'R', 1);
            add(name.substr(0, name.size() - 1) + 'L', rule->mirror);
        } else {
            add(name, 1);
        }
    }
}

AnimationClip::Track AnimationClip::ReadKeys(const std::string& text) {
    Track track;
    std::vector<Key>& keys = track.keys;
    for (const std::string& word : Words::Split(text)) {
        if (word == "linear") {
            track.isLinear = true;
        } else if (word.starts_with('x')) {
            track.repeats = Words::Number(word.substr(1));
        } else {
            const auto [value, phase] = Words::Cut(word, '@');
            keys.push_back({phase.empty() ? UNPLACED : Words::Number(phase), Words::Number(value)});
        }
    }
    if (keys.empty()) throw DataError("a track needs a key");

    if (keys.front().phase == UNPLACED) keys.front().phase = 0;
    if (keys.back().phase == UNPLACED) keys.back().phase = 1;
    size_t placed = 0;
    for (size_t next = 1; next < keys.size(); ++next) {
        if (keys[next].phase == UNPLACED) continue;
        // Strictly rising phases let At use a binary search and leave no gap of zero width to
        // interpolate over.
        if (keys[next].phase <= keys[placed].phase) throw DataError("the keys are out of order");
        for (size_t i = placed + 1; i < next; ++i) {
            keys[i].phase = Mix(keys[placed].phase, keys[next].phase, static_cast<float>(i - placed) / (next - placed));
        }
        placed = next;
    }
    return track;
}

float AnimationClip::Track::At(float phase) const {
    // Phase 1 is not wrapped, so a clip ends on its last key and not on its first. With 2 repeats,
    // 0.75 becomes 1.5 and wraps to 0.5.
    if (phase < 1) phase = std::fmod(phase * repeats, 1.0f);
    const auto after = std::ranges::upper_bound(keys, phase, {}, &Key::phase);
    if (after == keys.begin()) return keys.front().value;
    if (after == keys.end()) return keys.back().value;
    const Key& before = after[-1];
    const float t = InverseLerp(before.phase, after->phase, phase);
    // Unless the track is linear, the curve eases in and out: t = 0.25 becomes about 0.156.
    return Mix(before.value, after->value, isLinear ? t : t * t * (3 - 2 * t));
}

void AnimationClip::AddTo(std::vector<JointOffsets>& pose, float phase, float weight) const {
    for (const Track& track : m_Tracks) pose[track.joint][track.channel] += track.At(phase) * track.sign * weight;
}

}  // namespace qv
