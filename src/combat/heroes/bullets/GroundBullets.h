#pragma once

#include "combat/heroes/bullets/EnemyBullets.h"

namespace qv {

class ParticleSystem;

/// Lands, lies for two seconds, then blasts.
class BulletBomb final : public Bullet {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnRunning() override;
    void Reset() override;

    Ref<Node> m_GroundAlert;
    Ref<ParticleSystem> m_BulletEffect;
    Ref<ParticleSystem> m_ExplodeEffect;
    Ref<Collider> m_SphereCollider;
    float m_RadiusShoot = 0.25f;
    float m_RadiusExplode = 1.2f;
    bool IsGrounded = false;
    bool IsExploded = false;
};

/// Marks the ground, then drops a ball of fire on the mark.
class BulletFireBall final : public Bullet {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnUpdate() override;
    void Reset() override;

    Ref<Node> m_ProjectileObj;
    Ref<Node> m_GroundAlertObj;
    float m_WaitFallTime = 1.5f;
};

/// Lands as a burning puddle, which hurts the hero for as long as he stands in it.
class BulletFireBurn final : public BulletTrail {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void Reset() override;

    Ref<Node> m_ShootObject;
    Ref<ParticleSystem> m_FireBurnEffect;
    Ref<Collider> m_SphereCollider;
    float m_RadiusShoot = 0.25f;
    float m_RadiusBurning = 1;
    float m_BurningTime = 3;
};

/// A hazard of three seconds that hurts the hero for as long as he touches it, but for its last half second.
class BulletMiniBoss14 final : public Bullet {
public:
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override {}
    void OnTriggerStay(Collider& other) override;
    void OnRunning() override;
};

/// A standing blast that can hit for half a second.
class BulletEarthBlast final : public Bullet {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnRunning() override;

    float m_TimeOffCollider = 0.7f;
    float m_TimeOnCollider = 0.2f;
    float m_DeltaTime = 0;
    /// The per cent of its damage that all enemies near its hit take. No pattern sets a blast up.
    float m_SplashPercent = 0;
};

}  // namespace qv
