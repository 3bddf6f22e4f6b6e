/*
 * Turns a bullet into a beam that is drawn between two points and hurts only while its collider is
 * on. `InitBullet` starts it harmless, and the two exposed operations open and close the collider
 * by name.
 */
#include "combat/heroes/bullets/BulletLaser.h"

#include "engine/render/effects/Ribbons.h"
#include "engine/world/Collider.h"

namespace qv {

REGISTER_COMPONENT(BulletLaser);

void BulletLaser::Describe(Fields& fields) {
    Bullet::Describe(fields);
    fields("m_LineRenderer", m_LineRenderer);
    fields("m_ColliderTrans", m_ColliderTrans);
}

void BulletLaser::Expose(Operations& operations) {
    Bullet::Expose(operations);
    operations("ActiveCollider", [this] { ActiveCollider(); });
    operations("DeactiveCollider", [this] { DeactiveCollider(); });
}

void BulletLaser::InitBullet(BigNumber damage, IngameType targetType) {
    Bullet::InitBullet(damage, targetType);
    DeactiveCollider();
    // Walls, ground and hits then no longer end the beam.
    m_EnableDestroy = false;
}

void BulletLaser::SetupLine(Vec3 startPoint, Vec3 endPoint) {
    m_LineRenderer->SetPosition(0, startPoint);
    m_LineRenderer->SetPosition(1, endPoint);
    // Only the length is set here, so the node must already sit and point along the beam. A beam
    // of length 5 gets a z scale of 5.
    m_ColliderTrans->SetLocalScale({1, 1, Distance(startPoint, endPoint)});
}

void BulletLaser::ActiveCollider() {
    m_Collider->SetEnabled(true);
}

void BulletLaser::DeactiveCollider() {
    m_Collider->SetEnabled(false);
}

}  // namespace qv
