#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/world/AnimationClip.h"

namespace qv {

/// A clip with its timing, its events, and the rules by which it starts and ends. See docs/world.md.
struct AnimationState {
    enum class Kind { ACTION, HOLD, WEAK, FINAL, LOOP, POSE };

    struct Condition {
        size_t parameter;
        float value;
        bool mustEqual;
    };

    struct Event {
        std::string operation;
        float time;
    };

    bool IsBase() const { return kind == Kind::LOOP || kind == Kind::POSE; }
    /// Where its clip stands, bent so that the clip's strike falls on `strikeTime`.
    float PhaseAt(float time) const;

    std::string name;
    AnimationClip clip;
    Kind kind = Kind::ACTION;
    float length = 0;
    float strikeTime = 0;
    std::vector<Condition> conditions;
    /// In order of time.
    std::vector<Event> events;
};

/// The states that one kind of animator plays.
struct AnimationController {
    static constexpr size_t SPEED_PARAMETER = 0;

    std::optional<size_t> FindParameter(std::string_view name) const;

    std::vector<std::string> parameters{"Speed"};
    std::vector<std::string> joints;
    std::vector<AnimationState> states;
};

/// Reads each controller once, however many animators play it.
class AnimationLibrary {
public:
    /// The file of that name in assets/clips, if one is named, with more states and clips laid over it.
    /// Throws a DataError.
    std::shared_ptr<const AnimationController> Get(const std::string& name, const Json& states, const Json& clips);

private:
    const Json& Description(const std::string& name, int depth);

    std::map<std::string, Json> m_Descriptions;
    std::map<std::string, std::shared_ptr<const AnimationController>> m_Controllers;
};

}  // namespace qv
