/*
 * Implements bullets that do their harm at or near the floor: a bomb, a falling fireball, a
 * burning puddle, a lasting hazard and a blast. They hurt by switching or resizing a collider at
 * set moments, read from the life that is left or from a timer of their own. As they are reused,
 * `OnEnable` and `Reset` must undo whatever the last use changed, such as gravity, radius and
 * visible parts.
 */
#include "combat/heroes/bullets/GroundBullets.h"

#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Time.h"
#include "engine/world/Body.h"
#include "engine/world/Collider.h"

namespace qv {
namespace {

constexpr float BOMB_FLIGHT_TIME = 10;
constexpr float BOMB_HEIGHT = 0.4f;
// These three are the life that is left.
constexpr float BOMB_LANDS_WITH = 3;
// A landed bomb has 3 seconds, so it warns for 2, can hurt for 0.7 and lets its effect fade for
// the last 0.3.
constexpr float BOMB_BLASTS_AT = 1;
constexpr float BOMB_IS_SPENT_AT = 0.3f;

constexpr Vec3 FIREBALL_START{0, 3, 3};
constexpr float FIREBALL_HEIGHT = 1;
// The time for which the floor mark warns before the ball starts to fall.
constexpr float FIREBALL_WAIT = 1.8f;
constexpr float FIREBALL_HITS_WITHIN = 1.2f;

constexpr float PUDDLE_HEIGHT = 0.2f;

constexpr float HAZARD_LIFE_TIME = 3;
constexpr float HAZARD_IS_SPENT_AT = 0.5f;

}  // namespace

REGISTER_COMPONENT(BulletBomb);
REGISTER_COMPONENT(BulletFireBall);
REGISTER_COMPONENT(BulletFireBurn);
REGISTER_COMPONENT(BulletMiniBoss14);
REGISTER_COMPONENT(BulletEarthBlast);

void BulletBomb::Describe(Fields& fields) {
    Bullet::Describe(fields);
    fields("m_GroundAlert", m_GroundAlert);
    fields("m_BulletEffect", m_BulletEffect);
    fields("m_ExplodeEffect", m_ExplodeEffect);
    fields("m_SphereCollider", m_SphereCollider);
    fields("m_RadiusShoot", m_RadiusShoot);
    fields("m_RadiusExplode", m_RadiusExplode);
}

void BulletBomb::OnEnable() {
    IsGrounded = IsExploded = false;
    m_LifeTime = BOMB_FLIGHT_TIME;
    m_BulletEffect->Self().SetActive(true);
    m_BulletEffect->Play();
    m_ExplodeEffect->Self().SetActive(false);
    m_SphereCollider->SetEnabled(true);
    m_SphereCollider->SetRadius(m_RadiusShoot);
    m_GroundAlert->SetActive(false);
}

void BulletBomb::OnTriggerEnter(Collider& other) {
    // Until the blast, only the ground matters: touching the flying or waiting bomb does no harm.
    if (IsExploded) {
        if (other.HasTag("Player")) Strike(other, m_StatConfigs);
    } else if (IsGround(other)) {
        Settle(BOMB_HEIGHT);
        // Replaces what is left of the flight time, so the fuse is equally long however far the
        // bomb flew.
        m_LifeTime = BOMB_LANDS_WITH;
        IsGrounded = true;
        m_GroundAlert->SetActive(true);
    }
}

void BulletBomb::OnRunning() {
    Bullet::OnRunning();
    // A bomb still in the air must not blast when its flight time runs low.
    if (!IsGrounded) return;
    if (m_LifeTime <= BOMB_BLASTS_AT && !IsExploded) {
        IsExploded = true;
        // Switched off and on, so that a hero who stands right on the bomb enters the blast too.
        m_SphereCollider->SetEnabled(false);
        m_SphereCollider->SetRadius(m_RadiusExplode);
        m_SphereCollider->SetEnabled(true);
        m_ExplodeEffect->Self().SetActive(true);
        m_BulletEffect->Self().SetActive(false);
        m_GroundAlert->SetActive(false);
    }
    if (m_LifeTime <= BOMB_IS_SPENT_AT) {
        // The effect may still be playing, but nobody who walks in now is hit.
        m_SphereCollider->SetRadius(0);
        m_SphereCollider->SetEnabled(false);
    }
}

void BulletBomb::Reset() {
    Bullet::Reset();
    // Landing turned gravity off, and without this a reused bomb would hang in the air.
    m_Rigidbody->m_UseGravity = true;
}

void BulletFireBall::Describe(Fields& fields) {
    Bullet::Describe(fields);
    fields("m_ProjectileObj", m_ProjectileObj);
    fields("m_GroundAlertObj", m_GroundAlertObj);
}

void BulletFireBall::OnEnable() {
    m_ProjectileObj->SetLocalPosition(FIREBALL_START);
    Self().SetPosition(WithY(Position(), FIREBALL_HEIGHT));
    // The ball is harmless until it has nearly reached its mark.
    m_Collider->SetEnabled(false);
}

void BulletFireBall::OnUpdate() {
    Bullet::OnUpdate();
    if (IsDeactive()) return;
    // Patterns place it at heights of their own.
    m_GroundAlertObj->SetPosition(WithY(Position(), 0));
    if (m_WaitFallTime > 0) {
        m_WaitFallTime -= Time::Delta();
        return;
    }
    const Vec3 mark = m_GroundAlertObj->Position();
    // With the node at height 1, unturned and unscaled, the ball starts 4 above the mark and 3 to
    // the side. That is a path of 5, or half a second at speed 10.
    const Vec3 ball = MoveTowards(m_ProjectileObj->Position(), mark, m_Speed * Time::Delta());
    m_ProjectileObj->SetPosition(ball);
    // The exact comparison works because the last step is cut to end on the mark itself.
    if (ball == mark) {
        PutEffectImpact("", Position());
        Destroy();
    } else if (Distance(ball, mark) <= FIREBALL_HITS_WITHIN) {
        m_Collider->SetEnabled(true);
    }
}

void BulletFireBall::Reset() {
    Bullet::Reset();
    m_Collider->SetEnabled(false);
    m_WaitFallTime = FIREBALL_WAIT;
    m_GroundAlertObj->SetActive(true);
}

void BulletFireBurn::Describe(Fields& fields) {
    BulletTrail::Describe(fields);
    fields("m_ShootObject", m_ShootObject);
    fields("m_FireBurnEffect", m_FireBurnEffect);
    fields("m_SphereCollider", m_SphereCollider);
    fields("m_RadiusShoot", m_RadiusShoot);
    fields("m_RadiusBurning", m_RadiusBurning);
    fields("m_BurningTime", m_BurningTime);
}

void BulletFireBurn::OnEnable() {
    m_ShootObject->SetActive(true);
    m_FireBurnEffect->Self().SetActive(false);
    m_SphereCollider->SetRadius(m_RadiusShoot);
}

void BulletFireBurn::OnTriggerEnter(Collider& other) {
    if (!IsGround(other) && !IsWall(other)) return;
    // Keeps its place on the floor plan, so a shot that meets a wall burns on the floor below that
    // point.
    Settle(PUDDLE_HEIGHT);
    m_ShootObject->SetActive(false);
    m_SphereCollider->SetRadius(m_RadiusBurning);
    // The burning time starts at the landing and replaces the rest of the flight's life.
    m_LifeTime = m_BurningTime;
    m_FireBurnEffect->Self().SetActive(true);
}

void BulletFireBurn::OnTriggerStay(Collider& other) {
    // Strikes again on each call for as long as the hero stays inside, since `IsExecuted` is not
    // consulted.
    if (IsHeroTarget(other)) Strike(other, m_StatConfigs);
}

void BulletFireBurn::Reset() {
    Bullet::Reset();
    m_Rigidbody->m_UseGravity = true;
}

void BulletMiniBoss14::OnEnable() {
    m_LifeTime = HAZARD_LIFE_TIME;
    m_Collider->SetEnabled(true);
}

void BulletMiniBoss14::OnTriggerStay(Collider& other) {
    if (IsHeroTarget(other)) Strike(other, m_StatConfigs);
}

void BulletMiniBoss14::OnRunning() {
    Bullet::OnRunning();
    // Out of a life of 3 seconds, the hazard hurts for the first 2.5.
    if (m_LifeTime <= HAZARD_IS_SPENT_AT) m_Collider->SetEnabled(false);
}

void BulletEarthBlast::Describe(Fields& fields) {
    Bullet::Describe(fields);
    fields("m_TimeOffCollider", m_TimeOffCollider);
    fields("m_TimeOnCollider", m_TimeOnCollider);
    fields("m_SplashPercent", m_SplashPercent);
}

void BulletEarthBlast::OnEnable() {
    m_DeltaTime = 0;
    m_Collider->SetEnabled(false);
    // The blast outlives its hits and ends with its life time.
    m_EnableDestroy = false;
    IsExecuted = false;
    // Unless it pierces or ricochets, only the first enemy takes the direct hit; this share lets
    // the splash reach those around the blast.
    SetExplosive(m_SplashPercent);
}

void BulletEarthBlast::OnRunning() {
    Bullet::OnRunning();
    m_DeltaTime += Time::Delta();
    // The collider is on from the first time up to but not including the second. With 0.1 and 0.3
    // it is open for 0.2 seconds, and if the off time is not the later one it never opens.
    m_Collider->SetEnabled(m_DeltaTime >= m_TimeOnCollider && m_DeltaTime < m_TimeOffCollider);
}

}  // namespace qv
