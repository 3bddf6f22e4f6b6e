/*
 * Shoots along a ray in two ways. The laser casts once a shot, stretches one bullet from the
 * muzzle to the hit point, and closes the shot after a short wait. The beam's Shoot only stores
 * the damage and raises a flag; the update then casts and hits in each frame, until StopShot or
 * disabling drops the flag.
 */
#include "combat/heroes/patterns/BeamPatterns.h"

#include "combat/heroes/bullets/BulletLaser.h"
#include "core/registries/SoundManager.h"
#include "core/utility/Yielders.h"
#include "engine/scene/Time.h"

namespace qv {
namespace {

constexpr float LASER_PIERCING = 80;
constexpr float CLOSING_WAIT = 0.1f;

}  // namespace

REGISTER_COMPONENT(SPLaserShoot);
REGISTER_COMPONENT(SPRaycast);

void SPLaserShoot::Describe(Fields& fields) {
    ShootPattern::Describe(fields);
    fields("m_LaserLength", m_LaserLength);
    fields("m_LayerMask", m_LayerMask);
}

Routine SPLaserShoot::coOnShooting() {
    OnStartShoot();
    const Vec3 direction = Normalized(GetFireDirection());
    const Vec3 start = m_FirePos ? m_FirePos->Position() : GetFirePos();
    const auto hit = Physics::Raycast(start, direction, m_LaserLength, m_LayerMask);
    // When no laser can be had, the wait is skipped but the shot is still closed.
    if (const auto laser = TakeBullet("Bullet_Laser", GetFirePos()).As<BulletLaser>()) {
        laser->FireToward(direction, true);
        laser->SetupLine(start, hit ? hit->point : start + direction * m_LaserLength);
        laser->SetPiercing(LASER_PIERCING);
        OnBulletAppear();
        SoundManager::Instance()->Shoot(CharacterType::LARZ);
        co_await Yielders::Get(CLOSING_WAIT);
    }
    OnShotDone();
}

void SPRaycast::Describe(Fields& fields) {
    ShootPattern::Describe(fields);
    fields("m_LayerMask", m_LayerMask);
    fields("m_StartPos", m_StartPos);
    fields("m_EndPos", m_EndPos);
}

void SPRaycast::Shoot() {
    m_Damage = GetDamage();
    m_IsShoot = true;
}

void SPRaycast::StopShot() {
    ShootPattern::StopShot();
    m_IsShoot = false;
}

void SPRaycast::OnUpdate() {
    // A frame in which no time passes deals no hit.
    if (!m_IsShoot || Time::Delta() == 0) return;
    const Vec3 line = m_EndPos->Position() - m_StartPos->Position();
    // The reach is the gap between the two points, measured anew in each frame, so the beam
    // follows them as they move.
    m_RaycastHit = Physics::Raycast(m_StartPos->Position(), line, Length(line), m_LayerMask);
    if (!m_RaycastHit) return;
    if (const auto victim = m_RaycastHit->collider->GetComponent<ITakenDamage>()) {
        victim->OnHit(m_Damage, {}, DamageType2::BULLET);
    }
}

}  // namespace qv
