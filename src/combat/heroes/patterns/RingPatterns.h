#pragma once

#include "combat/heroes/patterns/ShootPattern.h"

namespace qv {

/// Rings of evenly spaced bullets.
class SPCircleShot : public ShootPattern {
public:
    void Describe(Fields& fields) override;
    void Shoot() override { StartRoutine(OnShooting()); }

    /// Rings in a shot.
    int m_WayNum = 1;
    bool m_IsRandomStartAngle = false;

protected:
    virtual Routine OnShooting();
};

/// Rings with a gap. The bullets count from the gap's first edge, so it is seldom centred exactly.
class SPHoleCircleShot final : public SPCircleShot {
public:
    void Describe(Fields& fields) override;

    float m_HoleCenterAngle = 0;
    float m_HoleSize = 20;

private:
    Routine OnShooting() override;
};

/// Arms round its own forward axis, which turn clockwise from volley to volley.
class SPSpiralMultiShoot final : public ShootPattern {
public:
    void Describe(Fields& fields) override;
    void Shoot() override { StartRoutine(OnSpiralLeftMultiShoot()); }

    int _SpiralWayNum = 3;
    float _StartAngle = 0;
    float _ShiftAngle = -5;
    int spiralWayIndex = 0;
    int _bulletNum = 20;

private:
    Routine OnSpiralLeftMultiShoot();
};

/// Fans that turn from volley to volley.
class SPSpiralNwayShot final : public ShootPattern {
public:
    void Describe(Fields& fields) override;
    void Shoot() override { StartRoutine(OnShooting()); }
    Vec3 GetFireDirection() override;

    int m_WayNum = 5;
    float m_StartAngle = 0;
    float m_ShiftAngle = 5;
    float m_BetweenAngle = 5;
    /// It aims at the hero, if there is one.
    bool m_IsLockOn = false;
    Ref<Node> m_TargetTransform;

private:
    Routine OnShooting();
};

}  // namespace qv
