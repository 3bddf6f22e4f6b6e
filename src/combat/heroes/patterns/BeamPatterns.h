#pragma once

#include <optional>

#include "combat/heroes/patterns/ShootPattern.h"
#include "engine/world/Physics.h"

namespace qv {

/// One laser bullet, drawn as a line to the first obstacle.
class SPLaserShoot final : public ShootPattern {
public:
    void Describe(Fields& fields) override;
    void Shoot() override { StartRoutine(coOnShooting()); }

    float m_BulletDistance = 0.1f;
    float m_LaserLength = 8;
    LayerMask m_LayerMask;

private:
    Routine coOnShooting();
};

/// A beam between two points that hits in every frame until it is stopped. It raises no events.
class SPRaycast final : public ShootPattern {
public:
    void Describe(Fields& fields) override;
    void OnDisable() override { m_IsShoot = false; }
    void OnUpdate() override;
    /// Takes the weapon's damage as it stands, without the pattern's per cent.
    void Shoot() override;
    void StopShot() override;

    bool m_IsShoot = false;
    LayerMask m_LayerMask;
    Ref<Node> m_StartPos;
    Ref<Node> m_EndPos;
    std::optional<RayHit> m_RaycastHit;
};

}  // namespace qv
