/*
 * Moves a point mass by its forces, gravity and drag, and keeps it out of solids and above the
 * floor. Advance first settles the velocity, then moves by it; SlideAlongSolids and MeetFloor
 * correct both the place and the velocity, so that the next step starts from what the collisions
 * left.
 */
#include "engine/world/Body.h"

#include <algorithm>

#include "engine/world/ColliderIndex.h"
#include "engine/world/Physics.h"

namespace qv {
namespace {

/// Slower than this, it stops dead.
constexpr float REST_SPEED = 0.01f;
/// A slower fall does not bounce.
constexpr float BOUNCE_SPEED = 2;
constexpr float FLOOR_FRICTION = 0.3f;
constexpr int MOST_SUBSTEPS = 16;
/// One solid can push it into another, as in a corner.
constexpr int MOST_PUSHES = 4;

}  // namespace

REGISTER_COMPONENT(Body);

void Body::Describe(Fields& fields) {
    fields("m_Mass", m_Mass);
    fields("m_Drag", m_Drag);
    fields("m_UseGravity", m_UseGravity);
    fields("m_Radius", m_Radius);
    fields("m_Bounce", m_Bounce);
    fields("m_RestHeight", m_RestHeight);
    fields("m_BlockedBy", m_BlockedBy);
    // Advance and AddImpulse divide by it.
    if (m_Mass <= 0) throw DataError("must be above 0").Under("m_Mass");
}

void Body::OnEnable() {
    Engine::Get<Physics>().m_Bodies.push_back(this);
}

void Body::OnDisable() {
    std::erase(Engine::Get<Physics>().m_Bodies, this);
    // Otherwise it would take up its old motion when enabled again.
    Stop();
}

void Body::Advance(float seconds) {
    if (IsResting() && !m_UseGravity && m_Force == Vec3(0)) return;
    m_Velocity += (m_Force / m_Mass + (m_UseGravity ? Physics::GRAVITY : Vec3(0))) * seconds;
    // With a drag of 3, a step of 0.02 s keeps 0.94 of the velocity. The clamp stops a strong drag
    // from reversing it.
    m_Velocity *= Clamp01(1 - m_Drag * seconds);
    m_Force = Vec3(0);

    const Vec3 start = Position();
    Vec3 end = m_Radius > 0 ? SlideAlongSolids(start, seconds) : start + m_Velocity * seconds;
    // The floor lies at height 0. Under gravity a body at rest falls a little and lands again in
    // each step, so MeetFloor also brakes its sliding.
    if (m_Radius > 0 && end.y <= m_RestHeight && m_Velocity.y < 0) {
        end.y = m_RestHeight;
        MeetFloor();
    }
    if (glm::length(m_Velocity) < REST_SPEED) m_Velocity = Vec3(0);
    if (end != start) Self().SetPosition(end);
}

Vec3 Body::SlideAlongSolids(Vec3 position, float seconds) {
    // Solids block only level motion; the vertical part is never tested against them.
    position.y += m_Velocity.y * seconds;
    Vec2 at = Flat(position), velocity = Flat(m_Velocity);
    if (velocity == Vec2(0)) return position;

    ColliderIndex& index = *Engine::Get<Physics>().m_Index;
    const LayerMask blockers{m_BlockedBy.bits & index.SolidLayers().bits};
    // The deepest goes first, so that the seam between two pieces of one wall does not catch it.
    const auto deepestPush = [&] {
        Vec2 deepest;
        const Shape outline{.center = {at.x, 0, at.y}, .radius = m_Radius};
        index.Search(blockers, ColliderIndex::BoundsOf(outline), [&](const ColliderIndex::Entry& entry) {
            if (!entry.isSolid || entry.collider->Self().IsWithin(Self())) return;
            const Vec2 push = WayOut(entry.shape, at, m_Radius);
            if (Length(push) > Length(deepest)) deepest = push;
        });
        return deepest;
    };

    // No substep is longer than the radius until the cap is reached: 0.2 of travel with a radius
    // of 0.08 takes 3. The division needs the radius above 0, which Advance has checked.
    const int substeps = std::clamp(CeilToInt(Length(velocity) * seconds / m_Radius), 1, MOST_SUBSTEPS);
    for (int substep = 0; substep < substeps; ++substep) {
        at += velocity * (seconds / substeps);
        for (int i = 0; i < MOST_PUSHES; ++i) {
            const Vec2 push = deepestPush();
            if (push == Vec2(0)) break;
            at += push;
            const Vec2 normal = Normalized(push);
            // Only the part heading into the solid is removed: with a normal of (0, 1), (3, -4)
            // becomes (3, 0).
            velocity -= normal * std::min(glm::dot(velocity, normal), 0.0f);
        }
    }
    m_Velocity = {velocity.x, m_Velocity.y, velocity.y};
    return {at.x, position.y, at.y};
}

void Body::MeetFloor() {
    const float fall = -m_Velocity.y;
    // A fall at 5 takes up to 1.5 off the level speed, and with a bounce of 0.5 it rises again at
    // 2.5.
    m_Velocity = MoveTowards(WithY(m_Velocity, 0), Vec3(0), FLOOR_FRICTION * fall);
    if (fall > BOUNCE_SPEED) m_Velocity.y = fall * m_Bounce;
}

}  // namespace qv
