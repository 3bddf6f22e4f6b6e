/*
 * Works out contacts, rays and push-outs for circles and oriented boxes with an interval of
 * heights. Heights and the ground plane are handled apart: a Span holds the part of a path or ray
 * within reach, narrowed bound by bound until it is found empty or a hit remains. Two circles are
 * solved as a quadratic equation, while a pair with a box goes to Box2D's distance routine as
 * hulls. Overlap and TimeOfTouch both rest on TouchedOnTheWay, so touching means the same in all
 * three.
 */
#include "engine/world/Shape.h"

#include <box2d/b2_distance.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace qv {
namespace {

constexpr float TINY = 1e-6f;
/// Shapes this close count as touching, so that a ray along the floor meets what stands on it.
constexpr float SKIN = 1e-3f;

/// The part of a line that lies within some bounds, narrowed one bound at a time.
struct Span {
    /// Keeps the part where `start + t * step` is within `reach` of zero.
    bool Clip(float start, float step, float reach, Vec3 axis = {}) {
        // Along a bound the line never crosses it: it is wholly inside or wholly outside, and the
        // span stays as it was.
        if (std::abs(step) < TINY) return std::abs(start) <= reach;
        // Picks the face that is met first. Start -5, step 2 and reach 1 give side -1, so t runs
        // from (-1 + 5) / 2 = 2 to (1 + 5) / 2 = 3 and the normal is -axis.
        const float side = step > 0 ? -1.0f : 1.0f;
        return Clip((side * reach - start) / step, (-side * reach - start) / step, axis * side);
    }

    bool Clip(float enters, float leaves, Vec3 entryNormal) {
        // The latest entry is where the line is finally inside all bounds so far, so its face
        // gives the normal.
        if (enters > from) {
            from = enters;
            normal = entryNormal;
        }
        to = std::min(to, leaves);
        return from <= to;
    }

    float from;
    float to;
    Vec3 normal{0};
};

/// The convex hull of a shape at one or more places, as the distance routines take it.
class Hull {
public:
    explicit Hull(const Shape& shape) : m_Shape(shape) {}

    // Adds the outline at one place. Two calls for a box make eight points and fill m_Points, so
    // there must be no third.
    Hull& At(Vec3 center) {
        const Vec2 middle = Flat(center);
        if (!m_Shape.isBox) {
            Add(middle);
            return *this;
        }
        const Vec2 along = m_Shape.axis * m_Shape.half.x;
        const Vec2 across = m_Shape.Across() * m_Shape.half.y;
        for (const Vec2& corner : {along + across, across - along, -along - across, along - across}) {
            Add(middle + corner);
        }
        return *this;
    }

    // The proxy keeps a pointer to the points, not a copy, so the hull must outlive it. A circle
    // is a single point with a radius.
    void Fill(b2DistanceProxy& proxy) const { proxy.Set(m_Points.data(), m_Count, m_Shape.radius); }

private:
    void Add(Vec2 point) { m_Points[m_Count++].Set(point.x, point.y); }

    const Shape& m_Shape;
    std::array<b2Vec2, 8> m_Points;
    int m_Count = 0;
};

bool HullsTouch(const Hull& a, const Hull& b) {
    b2DistanceInput input;
    a.Fill(input.proxyA);
    b.Fill(input.proxyB);
    // The points are already in world coordinates, so neither hull needs moving. The radii count,
    // which makes a circle more than its centre.
    input.transformA.SetIdentity();
    input.transformB.SetIdentity();
    input.useRadii = true;
    b2SimplexCache cache{};
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return output.distance < SKIN;
}

Vec3 Raised(Vec2 flat) {
    return {flat.x, 0, flat.y};
}

// Solves |start + t * step| = radius for t. Start (-5, 0), step (10, 0) and radius 1 give a = 100,
// b = -50, c = 24 and a root of 10, so t runs from 0.4 to 0.6 with the normal (-1, 0).
bool ClipToCircle(Span& span, Vec2 start, Vec2 step, float radius) {
    const float a = glm::dot(step, step);
    const float b = glm::dot(start, step);
    const float c = glm::dot(start, start) - radius * radius;
    if (a < TINY * TINY) return c <= 0;
    const float discriminant = b * b - a * c;
    if (discriminant < 0) return false;
    const float root = std::sqrt(discriminant);
    const float enters = (-b - root) / a;
    return span.Clip(enters, (-b + root) / a, Raised((start + step * enters) / std::max(radius, TINY)));
}

}  // namespace

Shape Shape::Box(const Mat4& toWorld, Vec3 center, Vec3 size) {
    Shape box{.center = toWorld * Vec4(center, 1), .isBox = true};
    const Vec2 right = Flat(toWorld[0]), forward = Flat(toWorld[2]);
    // A box whose X edge points straight up has no direction from it on the plane, so its Z edge
    // serves. If that fails too, the default axis stays.
    if (glm::length(right) > TINY) {
        box.axis = glm::normalize(right);
    } else if (glm::length(forward) > TINY) {
        box.axis = glm::normalize(forward);
    }
    // A tilted box becomes the upright one round it.
    for (int i = 0; i < 3; ++i) {
        const Vec3 edge = Vec3(toWorld[i]) * (size[i] / 2);
        // Each half edge adds its projection. Size (4, 2, 6) unturned gives half (2, 3) and
        // halfHeight 1; rolled 45 degrees about Z, half.x and halfHeight both become 1.41 + 0.71 =
        // 2.12.
        box.half += glm::abs(Vec2(glm::dot(Flat(edge), box.axis), glm::dot(Flat(edge), box.Across())));
        box.halfHeight += std::abs(edge.y);
    }
    return box;
}

bool Overlap(const Shape& a, const Shape& b) {
    return TouchedOnTheWay(a, Vec3(0), b);
}

bool TouchedOnTheWay(const Shape& a, Vec3 travel, const Shape& b) {
    const Vec3 start = a.center - travel;
    Span span{0, 1};
    // Leaves only the part of the way where the heights meet, so a shape that passes over `b` and
    // comes down behind it does not touch it.
    if (!span.Clip(start.y - b.center.y, travel.y, a.halfHeight + b.halfHeight + SKIN)) return false;
    if (!a.isBox && !b.isBox) return ClipToCircle(span, Flat(start - b.center), Flat(travel), a.radius + b.radius);
    // The hull of a convex outline at both ends of a straight move is exactly the area it sweeps.
    return HullsTouch(Hull(a).At(start + travel * span.from).At(start + travel * span.to), Hull(b).At(b.center));
}

float TimeOfTouch(const Shape& a, Vec3 travel, const Shape& b) {
    // It only orders the contacts of one step, so a few halvings are exact enough.
    constexpr int HALVINGS = 6;
    float early = 0, late = 1;
    Shape partWay = a;
    for (int i = 0; i < HALVINGS; ++i) {
        // Asks whether the first `middle` of the way already touches, which stays true once it is
        // true, so halving works. A touch at 0.3 comes out as 20/64 = 0.3125, never early.
        const float middle = (early + late) / 2;
        partWay.center = a.center - travel * (1 - middle);
        (TouchedOnTheWay(partWay, travel * middle, b) ? late : early) = middle;
    }
    return late;
}

std::optional<ShapeHit> CastRay(const Shape& shape, Vec3 origin, Vec3 unitDirection, float length) {
    const Vec3 start = origin - shape.center;
    const Vec2 from = Flat(start), step = Flat(unitDirection);
    // Begins far behind the origin instead of at 0, so that a ray starting inside still learns
    // which face it would have come in by.
    Span span{std::numeric_limits<float>::lowest(), length};
    const auto clipAlong = [&](Vec2 axis, float reach) {
        return span.Clip(glm::dot(from, axis), glm::dot(step, axis), reach, Raised(axis));
    };
    const bool crossesOutline = shape.isBox
                                    ? clipAlong(shape.axis, shape.half.x) && clipAlong(shape.Across(), shape.half.y)
                                    : ClipToCircle(span, from, step, shape.radius);
    if (!crossesOutline || !span.Clip(start.y, unitDirection.y, shape.halfHeight + SKIN, Vec3(0, 1, 0)) ||
        span.to < 0) {
        return std::nullopt;
    }
    // A negative entry means that the origin is inside, which counts as distance 0.
    return ShapeHit{std::max(span.from, 0.0f), span.normal};
}

Vec2 WayOut(const Shape& shape, Vec2 center, float radius) {
    const Vec2 offset = center - Flat(shape.center);
    const Vec2 local{glm::dot(offset, shape.axis), glm::dot(offset, shape.Across())};
    // What is left after clamping points from the nearest place on the box to the centre. For a
    // circle `half` is zero, so it is the whole offset.
    const Vec2 outside = local - glm::clamp(local, -shape.half, shape.half);
    const float clearance = radius + shape.radius;
    const float distance = glm::length(outside);
    if (distance >= clearance) return Vec2(0);

    Vec2 move{0};
    if (distance > TINY) {
        move = outside * (clearance / distance - 1);
    } else {
        // The centre is inside, so it leaves through the nearer side. Half (2, 1), local (1.5, 0)
        // and clearance 0.5 give depth (1, 1.5): a move of 1 along the axis ends at 2.5, just
        // clear.
        const Vec2 depth = shape.half - glm::abs(local) + clearance;
        const int nearestSide = depth.x <= depth.y ? 0 : 1;
        move[nearestSide] = std::copysign(depth[nearestSide], local[nearestSide]);
    }
    return shape.axis * move.x + shape.Across() * move.y;
}

}  // namespace qv
