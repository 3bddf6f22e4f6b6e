#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/world/NavMesh.h"

namespace qv {

/// Walks its node to a destination round obstacles, facing the way it goes, and never changes its height.
/// Others may move the node meanwhile. Switch it with SetEnabled; switching it off forgets the destination.
class NavAgent final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    /// It goes as near as the surface allows. Cheap enough to call in every frame.
    void SetDestination(Vec3 destination);
    /// Its own position while it has none.
    Vec3 Destination() const;
    Vec3 Velocity() const { return {m_Velocity.x, 0, m_Velocity.y}; }
    /// A shove: it makes its next move at this velocity, then steers again.
    void SetVelocity(Vec3 velocity);

    float m_Speed = 3.5f;
    /// Degrees a second; 0 leaves the facing to others.
    float m_AngularSpeed = 500;
    float m_Acceleration = 1000;
    float m_StoppingDistance = 0;
    /// Walking agents make room for each other within their radii.
    float m_Radius = 0.45f;
    bool m_IsStopped = false;

private:
    friend class Navigation;

    bool IsWalking() const { return m_Destination && !m_IsStopped; }
    void Advance(const NavMesh* mesh, Vec2 crowding, float seconds);
    void Locate(const NavMesh& mesh, Vec2 position);
    void Plan(const NavMesh* mesh);
    Vec2 Steer(Vec2 position, float seconds);
    void Face(float seconds);
    void ForgetSurface();

    std::optional<Vec3> m_Destination;
    Vec2 m_Velocity;
    bool m_IsShoved = false;
    /// The surface's nearest point to it, and where it was itself when that was so.
    std::optional<NavMesh::Spot> m_Spot;
    Vec2 m_LastPosition;
    std::vector<Vec2> m_Corners;
    Vec2 m_PlannedFor;
    float m_PlanLife = 0;
};

}  // namespace qv
