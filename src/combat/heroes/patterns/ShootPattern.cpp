/*
 * Takes bullets, fills them from the shared BulletInfo record and sends them off, so that a
 * concrete pattern only has to decide when and where to shoot. Launch and LaunchAtFireTarget both
 * get their bullet from TakeBullet, which runs ConfigBullet on it, and both raise OnBulletAppear
 * once the bullet is on its way. The record must be set before the first bullet is taken, since
 * ConfigBullet reads it without a check.
 */
#include "combat/heroes/patterns/ShootPattern.h"

#include <cmath>

#include "combat/heroes/bullets/Bullet.h"
#include "combat/heroes/weapons/Weapon.h"
#include "core/utility/Utilss.h"
#include "engine/scene/Node.h"
#include "engine/scene/Random.h"

namespace qv {
namespace {

constexpr float LEAST_DAMAGE_FACTOR = 0.95f;
constexpr float MOST_DAMAGE_FACTOR = 1.05f;
constexpr float AIMED_SPEED = 30;

// Drops the listeners of others too, such as the muzzle effect and the shot-done relay that
// Weapon::PreparePattern adds.
void Replace(Signal<>& listeners, Action callback) {
    listeners.Clear();
    listeners.Add(std::move(callback));
}

}  // namespace

REGISTER_COMPONENT(ShootPattern);

void ShootPattern::Describe(Fields& fields) {
    fields("m_FirePos", m_FirePos);
    fields("m_FireDirect", m_FireDirect);
    fields("m_BulletAmount", m_BulletAmount);
    fields("m_DamagePercent", m_DamagePercent);
    fields("m_FireRate", m_FireRate);
}

void ShootPattern::SetShotDoneCallback(Action callback) {
    Replace(onShotDoneCallback, std::move(callback));
}

void ShootPattern::SetStartShootCallback(Action callback) {
    Replace(onStartShootCallback, std::move(callback));
}

void ShootPattern::SetBulletAppearCallback(Action callback) {
    Replace(onBulletAppearCallback, std::move(callback));
}

void ShootPattern::ClearAllEvent() {
    onShotDoneCallback.Clear();
    onStartShootCallback.Clear();
    onBulletAppearCallback.Clear();
}

Vec3 ShootPattern::GetFirePos() {
    if (m_Weapon && m_Weapon->m_FirePos) return m_Weapon->m_FirePos->Position();
    return m_FirePos ? m_FirePos->Position() : Position();
}

// m_FireDirect outranks the delegate, and whoever sets it must set m_FirePos as well.
Vec3 ShootPattern::GetFireDirection() {
    if (m_FireDirect) return m_FireDirect->Position() - m_FirePos->Position();
    return m_GetFireDirection ? m_GetFireDirection() : Self().Forward();
}

void ShootPattern::ConfigBullet(Ref<Bullet> bullet) {
    const BulletInfo& info = *m_BulletInfo;
    // Rolled once per bullet, so the bullets of one volley differ a little: damage 200 at 55 per
    // cent is 110, which ends up between 104.5 and 115.5.
    const BigNumber damage =
        GetDamage() * (m_DamagePercent / 100) * Random::Range(LEAST_DAMAGE_FACTOR, MOST_DAMAGE_FACTOR);
    bullet->InitBullet(damage, info.targetType);
    bullet->InitSpeed(info.speed, info.maxSpeed, info.minSpeed, info.accel);
    bullet->AddStatConfig(StatType::CRITICAL, info.criticalChance);
    bullet->AddStatConfig(StatType::CRITICAL_DAMAGE, info.criticalDamage);
    bullet->AddStatConfig(StatType::DAMAGE_TO_BOSS, info.boss);
    bullet->AddStatConfig(StatType::GROUND_DAMAGE, info.ground);
    bullet->AddStatConfig(StatType::AIR_DAMAGE, info.flying);
    bullet->AddStatConfig(StatType::PIERCING, info.piercing);
    bullet->AddStatConfig(StatType::PUSH_BACK, info.pushBack);
    // Only whole ricochets count: 2.7 becomes 2.
    bullet->AddStatConfig(StatType::RICOCHET_SHOT, std::trunc(info.ricochet));
    bullet->AddStatConfig(StatType::DEATH_TOUCH, info.deadTouch);
    bullet->m_EndEffectName = info.endEffectName;
    bullet->SetDamage(damage);
    for (const auto& buff : info.buffes) bullet->ApplyBuff(buff);
}

// With an even number of ways none lies on the centre, so the base moves back half a spacing: 4
// ways 10 apart about 90 are laid out from 85, 3 ways from 90 itself.
float ShootPattern::FanPosition(int way, int ways, float center, float spacing) {
    return Utilss::GetShiftedAngle(way, ways % 2 == 0 ? center - spacing / 2 : center, spacing);
}

Ref<Bullet> ShootPattern::TakeBullet(const std::string& name, Vec3 position) {
    const auto bullet = Bullet::Spawn(name, position);
    if (bullet) ConfigBullet(bullet);
    return bullet;
}

bool ShootPattern::Launch(const std::string& name, Vec3 position, Vec3 direction) {
    const auto bullet = TakeBullet(name, position);
    if (!bullet) return false;
    bullet->FireToward(direction, true);
    OnBulletAppear();
    return true;
}

bool ShootPattern::HasFireTarget() const {
    return m_Weapon && m_Weapon->m_FireTarget;
}

bool ShootPattern::LaunchAtFireTarget(const std::string& name) {
    const Vec3 position = GetFirePos();
    const auto bullet = TakeBullet(name, position);
    if (!bullet) return false;
    // Has to follow TakeBullet, whose ConfigBullet has just set the speeds of the record.
    bullet->InitSpeed(AIMED_SPEED, AIMED_SPEED, AIMED_SPEED, AIMED_SPEED);
    bullet->SetFirePos(position);
    // The height difference is dropped, so the shot flies level even at a higher or lower target.
    bullet->FireToward(Normalized(WithY(m_Weapon->m_FireTarget->Position() - position, 0)), true);
    OnBulletAppear();
    return true;
}

}  // namespace qv
