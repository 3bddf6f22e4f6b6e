#pragma once

#include "combat/heroes/patterns/ShootPattern.h"

namespace qv {

/// Fires its bullets one after another, with a wait after each.
class SequencePattern : public ShootPattern {
public:
    void Shoot() override { StartRoutine(OnShooting()); }

protected:
    virtual void Fire(Bullet& bullet, Vec3 fireDirection) = 0;

private:
    Routine OnShooting();
};

/// Lobs shells on to the point that its owner gives in place of a direction.
class SpCannonShot final : public SequencePattern {
public:
    void Describe(Fields& fields) override;

    float angle = 20;

private:
    void Fire(Bullet& bullet, Vec3 fireDirection) override;
};

/// Bullets that steer at the hero during a part of their flight.
class SpCharsingShot final : public SequencePattern {
public:
    void Describe(Fields& fields) override;

    float m_TimeCharseStart = 0;
    float m_TimeCharseEnd = 0;

private:
    void Fire(Bullet& bullet, Vec3 fireDirection) override;
};

/// Bullets in a straight line.
class SpLinearShot final : public SequencePattern {
public:
    void Describe(Fields& fields) override;

    bool IsResetDirectY = true;

private:
    void Fire(Bullet& bullet, Vec3 fireDirection) override;
};

/// Rockets that pick their own targets and splash.
class SPChasingRocket final : public SequencePattern {
    void Fire(Bullet& bullet, Vec3 fireDirection) override;
};

/// Volleys of shells that land in a row along world X, round the hero. Without a hero the shot ends.
class SpCannonRandomShot final : public ShootPattern {
public:
    void Describe(Fields& fields) override;
    void Shoot() override { StartRoutine(OnShooting()); }

    static float GetShiftedX(int wayIndex, float baseX, float betweenX);

    float angle = 20;
    /// How far a landing point may stray.
    float m_RoundX = 0;
    float m_RoundZ = 0;
    int m_WayNum = 5;
    float m_BetweenX = 1;

private:
    Routine OnShooting();
};

/// Volleys of bullets in a fan.
class SpNWayShot final : public ShootPattern {
public:
    void Describe(Fields& fields) override;
    void Shoot() override { StartRoutine(OnShooting()); }

    int m_WayNum = 5;
    float m_CenterAngle = 0;
    float m_BetweenAngle = 10;
    /// How far a bullet may stray.
    float m_RoundAngle = 0;
    /// Degrees that each bullet curves in a frame.
    float m_TurnAngle = 0;
    int m_BounceWallTime = 0;

private:
    Routine OnShooting();
};

}  // namespace qv
