#pragma once

#include <array>

#include "combat/heroes/bullets/Bullet.h"

namespace qv {

class TrailRenderer;

/// A bullet whose trail does not outlast its flight.
class BulletTrail : public Bullet {
public:
    void Describe(Fields& fields) override;
    void OnDisable() override;

    Ref<TrailRenderer> m_TrailRenderer;
};

/// Hovers for a while, then darts off. Only its life time ends it.
class Bullet13 final : public BulletTrail {
public:
    enum class Dart { AT_HERO = 0, UP = 1, LEFT = 2, RIGHT = 3 };

    void Describe(Fields& fields) override;
    void OnDisable() override;
    void FireToward(Vec3 direction, bool IsResetDirectY) override;
    void OnFiringToward() override;

    /// Call it after the launch, which clears it.
    void SetIdleTime(float time) { m_IdleTime = time; }
    void SetDirectionPlayer() { m_DirectionMove = Dart::AT_HERO; }
    void SetDirectionUp() { m_DirectionMove = Dart::UP; }
    void SetDirectionLeft() { m_DirectionMove = Dart::LEFT; }
    void SetDirectionRight() { m_DirectionMove = Dart::RIGHT; }

    float m_IdleTime = 0;
    Dart m_DirectionMove = Dart::AT_HERO;

private:
    Vec3 DartDirection() const;
};

/// A shell that bursts into three smaller ones where it lands.
class Bullet16 final : public BulletTrail {
public:
    void OnTriggerEnter(Collider& other) override;
    void OnExplode();

    /// Where the smaller shells land, in world axes.
    std::array<Vec3, 3> target2{Vec3{0, 0, -4}, Vec3{-4, 0, 4}, Vec3{4, 0, 4}};
};

/// Throws rings of bullets as it flies.
class BulletCircleExplode final : public Bullet {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override { m_CheckingTime = 0; }
    void OnUpdate() override;
    void SpawnExplodeBullet();

    int m_ExplodeAmount = 0;
    float m_ExplodeTime = 0;
    std::string m_BulletExplodeName;
    float m_CheckingTime = 0;
};

/// Crawls along its direction, swinging ever wider from side to side.
class BulletTornado final : public Bullet {
public:
    void Describe(Fields& fields) override;
    void OnTriggerEnter(Collider& other) override;
    void OnStartFireToward() override;
    void OnFiringToward() override;
    void Reset() override;

    Vec3 targetLookPos{0};
    /// Radians a second.
    float frequency = 20;
    float magnitude = 0.5f;
    /// It travels by this and not by `m_Speed`.
    float speed = 0.5f;
    Vec3 axis{0};
    /// The centre of its swing.
    Vec3 pos{0};
};

}  // namespace qv
