#pragma once

#include "combat/heroes/bullets/Bullet.h"

namespace qv {

class LineRenderer;

/// A beam, best fired at speed 0. Its clip switches its collider on and off, and ends it.
class BulletLaser final : public Bullet {
public:
    void Describe(Fields& fields) override;
    void Expose(Operations& operations) override;
    void InitBullet(BigNumber damage, IngameType targetType) override;

    void SetupLine(Vec3 startPoint, Vec3 endPoint);
    void ActiveCollider();
    void DeactiveCollider();

    Ref<LineRenderer> m_LineRenderer;
    /// Carries the collider, and is stretched along the beam.
    Ref<Node> m_ColliderTrans;
};

}  // namespace qv
