/*
 * Implements bullets with unusual flights or bursts, most of them tied to where the hero is or to
 * a timer. Some override the flight handlers that the state machine calls, others the contact or
 * update handlers. Those that throw further bullets spawn them and then set damage, speed and
 * launch in that order, because a launch can read the speed.
 */
#include "combat/heroes/bullets/EnemyBullets.h"

#include <cmath>

#include "combat/heroes/CurrentHero.h"
#include "engine/platform/Log.h"
#include "engine/render/effects/Ribbons.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "engine/world/Collider.h"

namespace qv {
namespace {

constexpr const char* BURST_SHELL = "BulletEnemy_13";
constexpr Vec3 BURST_LIFT{0, 0.4f, 0};
constexpr float BURST_SPEED_SHARE = 0.8f;
constexpr float BURST_ANGLE = 30;

constexpr float TORNADO_LIFE_TIME = 10;
constexpr float TORNADO_SIGHT = 100;
constexpr float TORNADO_GROWTH = 0.5f;

}  // namespace

REGISTER_COMPONENT(BulletTrail);
REGISTER_COMPONENT(Bullet13);
REGISTER_COMPONENT(Bullet16);
REGISTER_COMPONENT(BulletCircleExplode);
REGISTER_COMPONENT(BulletTornado);

void BulletTrail::Describe(Fields& fields) {
    Bullet::Describe(fields);
    fields("m_TrailRenderer", m_TrailRenderer);
}

void BulletTrail::OnDisable() {
    // A pooled bullet would otherwise draw a streak from its old place to its new one.
    if (m_TrailRenderer) m_TrailRenderer->Clear();
}

void Bullet13::Describe(Fields& fields) {
    BulletTrail::Describe(fields);
    fields("m_DirectionMove", m_DirectionMove);
}

void Bullet13::OnDisable() {
    m_IdleTime = 0;
    BulletTrail::OnDisable();
}

void Bullet13::FireToward(Vec3 direction, bool IsResetDirectY) {
    Bullet::FireToward(direction, IsResetDirectY);
    m_IdleTime = 0;
}

void Bullet13::OnFiringToward() {
    if (m_IdleTime <= 0) {
        // The distance is not added up, so the flying limit does not apply here.
        StepForward();
        Curve();
        return;
    }
    m_IdleTime -= Time::Delta();
    if (m_IdleTime > 0) return;
    // The direction is chosen once, when the wait ends, so a dart at the hero goes to where he
    // stood then. The movement starts with the next step.
    m_Direction = DartDirection();
    Self().LookAt(Position() + m_Direction);
}

Vec3 Bullet13::DartDirection() const {
    switch (m_DirectionMove) {
        case Dart::UP: return Axis::FORWARD;
        case Dart::LEFT: return -Axis::RIGHT;
        case Dart::RIGHT: return Axis::RIGHT;
        case Dart::AT_HERO:
            if (const Ref<Node> hero = CurrentHeroNode()) return WithY(hero->Position() - Position(), 0);
    }
    // Reached when there is no hero to aim at; the bullet keeps its launch direction.
    return m_Direction;
}

void Bullet16::OnTriggerEnter(Collider& other) {
    if (IsExecuted) return;
    if (IsGround(other) && m_EnableDestroy) {
        // Runs before `Shatter` ends the shell, because the burst reads its position, damage and
        // speed.
        OnExplode();
        Shatter();
    } else if (IsHeroTarget(other)) {
        // A hero who takes no damage leaves the shell unspent.
        IsExecuted = Strike(other, m_StatConfigs, DamageType::CRITICAL);
        PutEffectImpact(m_EndEffectName, Position());
    }
}

void Bullet16::OnExplode() {
    const Vec3 origin = Position() + BURST_LIFT;
    for (const Vec3& offset : target2) {
        const auto shell = Spawn(BURST_SHELL, origin);
        if (!shell) return;
        shell->InitBullet(GetDamage(), m_TargetType);
        // In a lobbed flight the speed is only the rate of the clock, so a smaller share makes the
        // shells slower but not shorter in reach.
        shell->InitSpeed(m_Speed * BURST_SPEED_SHARE, m_MaxSpeed, m_MinSpeed, m_Accel);
        // A burst at x 10, z 5 sends its first shell to x 10, z 1, at floor height.
        shell->FireCannonSetup(WithY(origin + offset, 0), BURST_ANGLE, false);
    }
}

void BulletCircleExplode::Describe(Fields& fields) {
    Bullet::Describe(fields);
    fields("m_ExplodeAmount", m_ExplodeAmount);
    fields("m_ExplodeTime", m_ExplodeTime);
    fields("m_BulletExplodeName", m_BulletExplodeName);
}

void BulletCircleExplode::OnUpdate() {
    Bullet::OnUpdate();
    // While time stands still, an `m_ExplodeTime` of 0 would otherwise throw a ring on every
    // update.
    if (IsDeactive() || Time::Delta() == 0) return;
    m_CheckingTime += Time::Delta();
    if (m_CheckingTime < m_ExplodeTime) return;
    // Any excess time is dropped, so an update throws at most one ring.
    m_CheckingTime = 0;
    SpawnExplodeBullet();
}

void BulletCircleExplode::SpawnExplodeBullet() {
    if (m_ExplodeAmount <= 0) return;
    const float start = Random::Range(0.f, 360.f);
    for (int i = 0; i < m_ExplodeAmount; ++i) {
        const auto child = Spawn(m_BulletExplodeName, Position());
        if (!child) return;
        child->InitBullet(GetDamage() / 2, m_TargetType);
        child->InitSpeed(m_Speed, m_MaxSpeed, m_MinSpeed, m_Accel);
        // Spreads the ring evenly from a random start: 8 bullets starting at 10 degrees leave at
        // 10, 55, 100 and so on.
        child->FireToward(TurnedByYaw(m_Direction, start + 360.f / m_ExplodeAmount * i), true);
    }
}

void BulletTornado::Describe(Fields& fields) {
    Bullet::Describe(fields);
    fields("frequency", frequency);
    fields("speed", speed);
}

void BulletTornado::OnStartFireToward() {
    pos = Position();
    axis = Self().Forward();
    magnitude = 1;
    if (m_Direction == Vec3(0)) m_Direction = Axis::FORWARD;
    targetLookPos = pos + m_Direction * TORNADO_SIGHT;
    Self().LookAt(targetLookPos);
    // The quarter turn makes the node's forward axis point across the path, and the swing follows
    // that axis.
    Self().Rotate({0, -90, 0});
}

void BulletTornado::OnFiringToward() {
    axis = Self().Forward();
    // From 1 at launch, the swing reaches 3 to each side after 4 seconds.
    magnitude += TORNADO_GROWTH * Time::Delta();
    pos += m_Direction * (Time::Delta() * speed);
    // Placed from the centre line each time, so the swings do not add up to a drift.
    Self().SetPosition(pos + axis * (static_cast<float>(std::sin(Time::Now() * frequency)) * magnitude));
}

void BulletTornado::OnTriggerEnter(Collider& other) {
    Log::Info("{}", other.Self().Name());
    if (IsWall(other)) {
        Destroy();
    } else if (IsHeroTarget(other) || IsEnemyTarget(other)) {
        if (Strike(other, {})) Destroy();
        PutEffectImpact("", other.Position());
    }
}

void BulletTornado::Reset() {
    m_LifeTime = TORNADO_LIFE_TIME;
    m_Buffes.clear();
}

}  // namespace qv
