/*
 * Builds animation controllers from JSON files and caches them. AnimationLibrary::Get asks
 * Description for the named file, merged over those it extends, lays the caller's own states and
 * clips on top and passes each state to ReadState. That parses the clip, conditions and events,
 * and fills the parameter and joint lists that the controller's states share by index. PhaseAt
 * maps a time in a state to a phase of its clip, so that the clip's strike falls at strikeTime.
 */
#include "engine/world/AnimationController.h"

#include <algorithm>
#include <cctype>

#include "engine/scene/Assets.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Words.h"

namespace qv {
namespace {

using Kind = AnimationState::Kind;

constexpr std::pair<std::string_view, Kind> KIND_WORDS[] = {
    {"hold", Kind::HOLD}, {"weak", Kind::WEAK}, {"final", Kind::FINAL}, {"loop", Kind::LOOP}, {"pose", Kind::POSE}};
constexpr int DEEPEST_EXTENDS = 16;

struct ControllerFile {
    void Describe(Fields& fields) {
        fields("extends", extends);
        fields("clips", clips);
        fields("states", states);
    }

    std::string extends;
    Json clips, states;
};

/// A clip or state replaces the one of its name whole.
void LayOver(Json& description, const Json& states, const Json& clips) {
    for (const auto& [group, over] : {std::pair("states", &states), std::pair("clips", &clips)}) {
        if (over->IsNull()) continue;
        for (const auto& [name, value] : over->Members()) description.Slot(group).Set(name, value);
    }
}

// The four forms give a number and a flag: "run" 0 and false, "!run" 0 and true, "run=2" 2 and
// true, "!run=2" 2 and false. A parameter is added at its first mention, and later mentions reuse
// its index.
AnimationState::Condition ReadCondition(const std::string& word, AnimationController& controller) {
    const bool isNegated = word.starts_with('!');
    const auto [name, value] = Words::Cut(word.substr(isNegated ? 1 : 0), '=');
    if (!controller.FindParameter(name)) controller.parameters.push_back(name);
    const size_t parameter = *controller.FindParameter(name);
    if (value.empty()) return {parameter, 0, isNegated};
    return {parameter, Words::Number(value), !isNegated};
}

void ReadEvents(const std::vector<std::string>& words, AnimationState& state) {
    state.strikeTime = state.clip.Strike() * state.length;
    const float naturalStrike = state.strikeTime;
    for (std::string word : words) {
        const bool isMarked = word.ends_with('!');
        if (isMarked) word.pop_back();
        const auto [operation, at] = Words::Cut(word, '@');
        const float time = at.empty() ? naturalStrike : Words::Number(at);
        if (time < 0 || time > state.length) throw DataError("the event " + operation + " falls outside the clip");
        if (isMarked || state.events.empty()) state.strikeTime = time;
        // Keeps events in order of time, and those of equal time in the order written.
        state.events.insert(std::ranges::upper_bound(state.events, time, {}, &AnimationState::Event::time),
                            {operation, time});
    }
}

AnimationState ReadState(const std::string& key, const std::string& text, const Json& clips,
                         AnimationController& controller) {
    const std::vector<std::string> heading = Words::Split(key), words = Words::Split(text);
    if (heading.empty() || words.empty()) throw DataError("a state needs a name and a clip");
    AnimationState state{heading[0], AnimationClip(clips, words[0], controller.joints)};
    for (size_t i = 1; i < heading.size(); ++i) state.conditions.push_back(ReadCondition(heading[i], controller));

    state.length = state.clip.Length();
    // Events wait in this list because the length they are checked against may be written after
    // them.
    std::vector<std::string> events;
    for (size_t i = 1; i < words.size(); ++i) {
        // Kinds are tried first because they start with a letter too and would be taken for
        // events.
        const auto kind = std::ranges::find(KIND_WORDS, words[i], &std::pair<std::string_view, Kind>::first);
        if (kind != std::end(KIND_WORDS)) {
            state.kind = kind->second;
        } else if (std::isalpha(static_cast<unsigned char>(words[i][0]))) {
            events.push_back(words[i]);
        } else {
            state.length = Words::Number(words[i]);
        }
    }
    // Written as a negation so that NaN is refused too.
    if (!(state.length > 0)) throw DataError("the length must be above 0");
    ReadEvents(events, state);
    return state;
}

}  // namespace

float AnimationState::PhaseAt(float time) const {
    if (time >= length) return 1;
    // With a clip strike of 0.5, a length of 2 and a strikeTime of 0.4, time 0.2 gives 0.25, 0.4
    // gives 0.5 and 1.2 gives 0.75. If strikeTime is 0, times from 0 on skip this division.
    if (time < strikeTime) return clip.Strike() * time / strikeTime;
    return Mix(clip.Strike(), 1.0f, InverseLerp(strikeTime, length, time));
}

std::optional<size_t> AnimationController::FindParameter(std::string_view name) const {
    const auto found = std::ranges::find(parameters, name);
    return found == parameters.end() ? std::nullopt : std::optional<size_t>(found - parameters.begin());
}

std::shared_ptr<const AnimationController> AnimationLibrary::Get(const std::string& name, const Json& states,
                                                                 const Json& clips) {
    // The key holds the contents of the overrides, so equal requests share one controller. If
    // reading throws, the entry stays null and the next call tries again.
    auto& known = m_Controllers[name + states.Dump() + clips.Dump()];
    if (known) return known;

    Json description = name.empty() ? Json() : Description(name, 0);
    LayOver(description, states, clips);
    auto controller = std::make_shared<AnimationController>();
    if (const Json* allStates = description.Find("states")) {
        detail::ReadMembers(*allStates, [&](const Json& text, const std::string& key) {
            controller->states.push_back(ReadState(key, text.AsString(), description["clips"], *controller));
        });
    }
    return known = controller;
}

const Json& AnimationLibrary::Description(const std::string& name, int depth) {
    if (const auto known = m_Descriptions.find(name); known != m_Descriptions.end()) return known->second;
    const std::string path = "clips/" + name + ".json";
    if (!Assets::Exists(path)) throw DataError("no controller \"" + name + "\"");
    try {
        // A file in a circle of "extends" is not yet in m_Descriptions, so this count is what ends
        // the recursion.
        if (depth > DEEPEST_EXTENDS) throw DataError("it extends itself");
        ControllerFile file;
        FromJson(Assets::ReadJson(path), file);
        // This copies the parent's description, so LayOver leaves the cached one as it was.
        Json description = file.extends.empty() ? Json() : Description(file.extends, depth + 1);
        LayOver(description, file.states, file.clips);
        // Reading its clips here finds a mistake in one that no state plays yet, and blames this file for it.
        std::vector<std::string> joints;
        if (!file.clips.IsNull()) {
            // Read against the merged clips, as a "with" may name an inherited one.
            for (const auto& clip : file.clips.Members()) AnimationClip(description["clips"], clip.key, joints);
        }
        return m_Descriptions[name] = std::move(description);
    } catch (const DataError& error) {
        throw error.InFile(Assets::Describe(path));
    }
}

}  // namespace qv
