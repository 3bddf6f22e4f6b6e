#pragma once

#include "engine/scene/Layers.h"
#include "engine/scene/Node.h"

namespace qv {

/// A point mass that moves its node in each fixed step. It never turns.
class Body final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    void AddImpulse(Vec3 impulse) { m_Velocity += impulse / m_Mass; }
    /// Acts for the next step only.
    void AddForce(Vec3 force) { m_Force += force; }
    /// Drops its velocity and any pending force.
    void Stop() { m_Velocity = m_Force = Vec3(0); }
    bool IsResting() const { return m_Velocity == Vec3(0); }

    Vec3 m_Velocity;
    float m_Mass = 1;
    /// The share of its velocity that it loses in a second.
    float m_Drag = 0;
    bool m_UseGravity = false;
    /// With a radius it slides along solids and lands on the floor. Without one, nothing stops it.
    float m_Radius = 0;
    /// The share of its falling speed that the floor gives back.
    float m_Bounce = 0;
    /// How far above the floor it comes to lie.
    float m_RestHeight = 0;
    LayerMask m_BlockedBy;

private:
    friend class Physics;

    void Advance(float seconds);
    Vec3 SlideAlongSolids(Vec3 position, float seconds);
    void MeetFloor();

    Vec3 m_Force;
};

}  // namespace qv
