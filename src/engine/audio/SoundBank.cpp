/*
 * Loads the instruments, effects and music into one map of scores by name, then turns the scores
 * into samples. The constructor does all the reading, so bad content shows at the start and not
 * when a sound is first played. Synthesis comes later, either in the worker thread or through
 * `SynthesiseNow`, and `isReady` tells other threads when the samples may be read.
 */
#include "engine/audio/SoundBank.h"

#include <algorithm>
#include <filesystem>

#include "engine/audio/Synthesiser.h"
#include "engine/scene/Assets.h"

namespace qv {
namespace {

// `read` runs inside the try, so that errors in the meaning of the content name the file as well
// as errors in its syntax.
template <class Read>
void ReadFile(const std::string& path, Read read) {
    try {
        read(Assets::ReadJson(path));
    } catch (const DataError& error) {
        throw error.InFile(Assets::Describe(path));
    }
}

/// An effect that is "like" another is that one, with its own keys on top.
Json WithWhatItIsLike(const Json& effect, const Json& effects) {
    const Json* like = effect.Find("like");
    if (!like) return effect;
    const Json* original = effects.Find(like->AsString());
    if (!original) throw DataError("no effect \"" + like->AsString() + "\"");
    // The keys are merged from a copy without "like", so that the reference does not end up in the
    // result. Only one step is followed: a "like" in the original is not looked up.
    Json own = effect;
    own.Erase("like");
    Json merged = *original;
    merged.Merge(own);
    return merged;
}

}  // namespace

SoundBank::SoundBank() {
    Instruments instruments;
    // The instruments must come first, because scores copy their tones from them. They can be
    // dropped afterwards.
    ReadFile("audio/instruments.json", [&](const Json& json) { FromJson(json, instruments); });
    ReadFile("audio/effects.json", [&](const Json& effects) {
        detail::ReadMembers(effects, [&](const Json& effect, const std::string& name) {
            m_Sounds[name].score = Score::Read(WithWhatItIsLike(effect, effects), instruments);
        });
    });
    for (const std::string& path : Assets::List("audio/music")) {
        const std::string name = "music/" + std::filesystem::path(path).stem().string();
        ReadFile(path, [&](const Json& track) { m_Sounds[name].score = Score::Read(track, instruments); });
    }
}

std::vector<std::string> SoundBank::Names() const {
    std::vector<std::string> names;
    names.reserve(m_Sounds.size());
    for (const auto& entry : m_Sounds) names.push_back(entry.first);
    return names;
}

// The pointer stays valid as long as the bank: a map does not move its entries, and nothing erases
// them.
Sound* SoundBank::Find(const std::string& name) {
    const auto found = m_Sounds.find(name);
    return found == m_Sounds.end() ? nullptr : &found->second;
}

void SoundBank::SynthesiseInBackground() {
    m_Worker = std::jthread([this](const std::stop_token& stop) {
        // The next sound is chosen anew each time, so one that becomes wanted meanwhile need only
        // wait for the current one.
        for (Sound* sound; !stop.stop_requested() && (sound = NextToSynthesise());) SynthesiseNow(*sound, stop);
    });
}

void SoundBank::SynthesiseNow(Sound& sound, const std::stop_token& stop) {
    if (sound.isReady) return;
    sound.samples = Synthesise(sound.score, stop);
    // Set last, because a thread that sees it true goes on to read the samples. It is no lock: two
    // threads must not synthesise the same sound at once.
    sound.isReady = true;
}

Sound* SoundBank::NextToSynthesise() {
    Sound* shortest = nullptr;
    for (auto& [name, sound] : m_Sounds) {
        if (sound.isReady) continue;
        if (sound.isWanted) return &sound;
        // With nothing wanted, the sound with the fewest notes goes first, so that many sounds are
        // ready early.
        if (!shortest || sound.score.notes.size() < shortest->score.notes.size()) shortest = &sound;
    }
    return shortest;
}

}  // namespace qv
