#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"
#include "engine/world/Shape.h"

namespace qv {

class Character;
class Collider;
class Node;

/// Plays a match with the joystick alone. Like a person, it looks ten times a second and judges where things are
/// going from where it last saw them; and as a person does, it reads a mark on the floor or a sudden rush only some
/// time after it shows.
class Bot {
public:
    /// The stick's tilt for this frame.
    Vec2 Steer();
    /// What it taps, as a query, while the match waits on a choice: the first drone that a pod offers.
    std::optional<std::string_view> Answer() const;

private:
    struct Threat {
        /// One of the two: what can hurt, or a mark of where a blow will land.
        Ref<Collider> collider;
        Ref<Node> mark;
        Shape shape;
        Vec2 velocity;
        /// How far clear of it the bot likes to stay, and how much it minds not to.
        float margin, weight;
        /// When it first saw the mark, or saw the thing break into a rush faster than it follows at a glance; none
        /// for a thing at a walk.
        std::optional<double> noticedAt;
        /// Whether it has taken the mark in yet. A thing is always in its mind, though a rush may not be yet.
        bool isRead = true;
    };

    void Look(const Character& hero, float sinceLastLook);
    void ReadMarks(const Character& hero, const std::vector<Threat>& before);
    void NoteProgress();
    /// Where it would go if nothing could hurt it: a direction, or zero to stand.
    Vec2 Wish(Character& hero);
    /// The way to the next corner of the route to a goal.
    Vec2 Towards(const Character& hero, Vec3 goal);
    std::optional<Vec3> Prize(const Character& hero, bool isRoomSafe) const;
    float Danger(Vec2 from, Vec2 direction, float speed, float room) const;
    Vec2 Choose(Character& hero);
    float SecondsStalled() const;

    /// All that it sees, read or not yet.
    std::vector<Threat> m_Threats;
    Vec2 m_Tilt;
    double m_LookedAt = 0;
    /// Where the hero stood then.
    Vec2 m_LookedFrom;
    /// The corner that it last made for, short of the goal itself.
    std::optional<Vec3> m_Heading;
    /// A figure that changes whenever the match moves on, and when it last did.
    double m_Progress = 0;
    double m_ProgressedAt = 0;
};

}  // namespace qv
