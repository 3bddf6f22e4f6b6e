/*
 * Tests straight lines for obstacles and picks random destinations. Navigation traces tell where a
 * walk over the ground is stopped, while physics rays tell which collider is met. The pickers that
 * respect obstacles share one loop, which draws a point, lets the caller's function shorten the
 * way to it and accepts the first result that is far enough.
 */
#include "core/utility/Utilss.h"

#include <algorithm>

#include "engine/scene/Layers.h"
#include "engine/scene/Node.h"
#include "engine/world/Collider.h"
#include "engine/world/Navigation.h"
#include "engine/world/Physics.h"
#include "match/IngameManager.h"

namespace qv::Utilss {
namespace {

constexpr int DESTINATION_ATTEMPTS = 30;
constexpr float RING_WIDTH = 1;
constexpr float BORDER_MARGIN = 1;

Vec3 PointAround(Vec3 centre, float radius) {
    // For a radius of 5 the point lies 4 to 5 units away, at the height of the centre.
    return centre + ToXZ(GetPointOnRing(radius - RING_WIDTH, radius));
}

/// The first point of the ring that is still far enough once `cutShort` has stopped it at what lies between.
template <class CutShort>
Vec3 RandomDestination(Vec3 start, float radius, float minDistance, const CutShort& cutShort) {
    for (int attempt = 0; attempt < DESTINATION_ATTEMPTS; ++attempt) {
        const Vec3 destination = cutShort(PointAround(start, radius));
        // The distance is measured after the shortening, so a point cut off by a near wall is
        // dropped and another drawn. The limit on attempts ends the search for an actor that is
        // closed in.
        if (Distance(start, destination) >= minDistance) return WithY(destination, start.y);
    }
    return start;
}

}  // namespace

bool IsHitWall(Vec3 start, Vec3 end) {
    return Navigation::Trace(start, end).has_value();
}

Vec3 GetHitPointWall(Vec3 start, Vec3 end) {
    return WithY(Navigation::Trace(start, end).value_or(start), start.y);
}

bool IsHitWallTrigger(Vec3 start, Vec3 end) {
    const auto hit = Physics::Raycast(start, end - start);
    // The ray has no mask, so a nearer collider on another layer hides a low wall behind it and
    // makes this false.
    return hit && LayerMask::Of({"WallTrigger", "Water"}).Has(hit->collider->Self().Layer());
}

Vec3 GetHitMapBorder(Vec3 start, Vec3 end) {
    return Physics::Raycast(start, end - start, Distance(start, end), LayerMask::Of({"Default"})) ? start : end;
}

Vec3 ClaimPositionByBorder(Vec3 position) {
    const IngameManager& match = *IngameManager::Instance();
    // If the map is narrower than both margins together, the upper limit wins for x and the lower
    // one for z.
    position.x = std::min(std::max(position.x, match.m_MapMinX + BORDER_MARGIN), match.m_MapMaxX - BORDER_MARGIN);
    position.z = std::max(std::min(position.z, match.m_MapTopY - BORDER_MARGIN), match.m_MapBottomY + BORDER_MARGIN);
    return position;
}

bool HasPath(Vec3 from, Vec3 to) {
    return Navigation::HasPath(from, to);
}

Vec2 GetPointOnRing(float minRadius, float maxRadius) {
    const Vec2 point = Random::InsideUnitCircle();
    // A point at half the unit circle's radius lands halfway across the ring: between 4 and 5, at
    // 4.5.
    return Normalized(point) * minRadius + point * (maxRadius - minRadius);
}

Vec3 AIRandomLocation(const Node& actor, float radius) {
    return PointAround(actor.Position(), radius);
}

Vec3 AIRandomNavmeshLocation(const Node& actor, float radius, float mindistance) {
    return AIRandomNavmeshLocation(actor.Position(), radius, mindistance);
}

Vec3 AIRandomNavmeshLocation(Vec3 posSave, float radius, float mindistance) {
    return RandomDestination(posSave, radius, mindistance, [posSave](Vec3 wanted) {
        // `GetHitPointWall` would not do here: it answers the start for a free walk, which would
        // then count as no distance at all.
        return WithY(Navigation::Trace(posSave, wanted).value_or(wanted), posSave.y);
    });
}

Vec3 AIFlyRandomNavmeshLocation(const Node& actor, float radius, float mindistance) {
    const Vec3 start = actor.Position();
    return ClaimPositionByBorder(RandomDestination(start, radius, mindistance, [start](Vec3 wanted) {
        // A border in the way turns the end into the start, so any positive minimum distance
        // rejects the point.
        const Vec3 end = GetHitMapBorder(start, wanted);
        // A stop on the ground counts only if the first collider that way is neither a low wall
        // nor water.
        return IsHitWall(start, end) && !IsHitWallTrigger(start, end) ? GetHitPointWall(start, end) : end;
    }));
}

}  // namespace qv::Utilss
