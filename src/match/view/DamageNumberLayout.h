#pragma once

#include <utility>
#include <vector>

#include "engine/render/flat/Rect.h"
#include "engine/scene/Ref.h"

namespace qv {

class Camera;
class Label;
class Node;

/// Finds each new damage number a place of its own inside the play area, where it can rise for its whole life. A
/// number that would cover one still on show, now or later while both climb, climbs above it, steps down under it, or
/// moves to a column beside it, a few lines at most from its spot; when a heap of hits leaves no room there, the
/// oldest give way to the new one.
class DamageNumberLayout {
public:
    /// How far the label climbs in its life: the template's.
    static constexpr float RISE = 1.3f;
    static constexpr float READABLE_SECONDS = 0.8f;

    /// How far a label of scale 1 has climbed at an age, in metres. The template's clip climbs fast to its first key
    /// and slowly on to its last, easing in and out at each key, so a young number soon overtakes an older one.
    static float RiseAt(float age);
    /// Over the time that a new number and one of that age can both be read: how far the new one climbs beyond the
    /// other at the least and at the most, in metres. Each climbs as far as its scale grows it.
    static std::pair<float, float> DriftAgainst(float age, float ownScale, float otherScale);

    /// Moves `number`, whose `label` already shows the hit, to where it stays readable. `playArea` is the part of
    /// the picture, from 0 to 1 from its bottom left, that the interface leaves clear. Answers the numbers that
    /// must give way, which the caller takes off the screen.
    std::vector<Ref<Node>> Place(Node& number, Label& label, const Camera& camera, const Rect& playArea);

private:
    struct Shown {
        Ref<Node> number;
        Ref<Label> label;
        double placedAt = 0;
    };
    /// Where a label is on the picture, from 0 to 1, and half its size there.
    struct Box {
        Vec2 center;
        Vec2 half;

        bool Covers(const Box& other) const;
    };

    static Box BoxOf(const Camera& camera, const Label& label, Vec3 at, float scale);

    std::vector<Shown> m_Shown;
};

}  // namespace qv
