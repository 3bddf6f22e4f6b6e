#pragma once

#include <optional>

#include "engine/scene/Math.h"

namespace qv {

/// A collider's volume in the world: a circle or an oriented box on the ground plane, with an interval of heights.
struct Shape {
    static Shape Box(const Mat4& toWorld, Vec3 center, Vec3 size);

    /// Half the size of the axis-aligned rectangle round it.
    Vec2 Reach() const { return glm::abs(axis) * half.x + glm::abs(Across()) * half.y + radius; }
    Vec2 Across() const { return {-axis.y, axis.x}; }

    Vec3 center{0};
    float halfHeight = 0;
    /// Zero for a box.
    float radius = 0;
    /// A box's half sizes along `axis` and across it; zero for a circle.
    Vec2 half{0};
    Vec2 axis{1, 0};
    bool isBox = false;
};

struct ShapeHit {
    float distance;
    Vec3 normal;
};

inline Vec2 Flat(Vec3 point) {
    return {point.x, point.z};
}

bool Overlap(const Shape& a, const Shape& b);

/// Whether `a`, which came to where it is by `travel` relative to `b`, touched `b` at any point of that way.
bool TouchedOnTheWay(const Shape& a, Vec3 travel, const Shape& b);

/// For shapes that did touch on the way: how far along it, from 0 to 1.
float TimeOfTouch(const Shape& a, Vec3 travel, const Shape& b);

/// A ray that starts inside hits at distance 0, with the normal of the face it would have come in by.
std::optional<ShapeHit> CastRay(const Shape& shape, Vec3 origin, Vec3 unitDirection, float length);

/// The shortest move that takes a circle clear of the shape, whatever their heights; zero when it is clear.
Vec2 WayOut(const Shape& shape, Vec2 center, float radius);

}  // namespace qv
