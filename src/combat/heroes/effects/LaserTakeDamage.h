#pragma once

#include "core/BigNumber.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace qv {

class LineRenderer;

/// A line along its forward axis, up to the first obstacle, which swells and fades over a second. It is only a look.
class LaserTakeDamage final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnDisable() override { StopFire(); }
    void OnUpdate() override;

    void Setup(BigNumber damage) { m_LaserDamage = damage * (m_DamagePercent / 100); }
    void Fire(Vec3 direction);
    void SetLaserLine(Vec3 start, Vec3 end);
    void SetLaserWidth(float width);
    void StopFire() { SetLaserWidth(0); }

    BigNumber m_LaserDamage;
    LayerMask m_LayerMask;
    float m_DamagePercent = 100;
    float m_LaserWidth = 0;
    float m_LaserLength = 0;
    Ref<LineRenderer> m_LineRenderer;
    Ref<Node> m_FirePos;
    /// Markers at the two ends.
    Ref<Node> m_StartPoint;
    Ref<Node> m_EndPoint;
    /// Seconds since it was fired.
    float m_CurrentTime = 0;
    float m_MaxTime = 2;
    bool IsFired = false;
    bool IsFiring = false;
    Vec3 m_Direction{0};

private:
    float CurrentWidth() const;
};

}  // namespace qv
