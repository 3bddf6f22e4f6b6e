#pragma once

#include "combat/heroes/patterns/ShootPattern.h"

namespace qv {

class BossLaser;
class ParticleSystem;

/// Rings of bullets at scattered speeds, after a glowing wind-up.
class MiniBoss21Sp3 final : public ShootPattern {
public:
    static constexpr float WIND_UP_SECONDS = 0.8f;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void Shoot() override { StartRoutine(OnShooting()); }
    void StopShot() override;

    Ref<ParticleSystem> FreFireEffect;
    /// Rings in a shot.
    int m_WayNum = 1;
    bool m_IsRandomStartAngle = false;

private:
    Routine OnShooting();
    void PlayWindUp(bool isOn) const;
};

/// Two boss beams: thin while they aim, then burning for a while at the pattern's damage.
class MiniBoss21Sp4 final : public ShootPattern {
public:
    static constexpr float AIM_SECONDS = 1.5f;
    static constexpr float BURN_SECONDS = 3.2f;
    static constexpr float AIM_WIDTH = 1;
    static constexpr float BURN_WIDTH = 4;

    void Describe(Fields& fields) override;
    void OnEnable() override { ResetLaser(); }
    void Shoot() override { StartRoutine(OnShooting()); }
    /// The beams go out with the shot.
    void StopShot() override;

    void ResetLaser() const;
    void PreFireLaser() const;
    void FireLaser();

    Ref<BossLaser> Laser1;
    Ref<BossLaser> Laser2;

private:
    Routine OnShooting();
};

/// Fans that go out one bullet at a time, whose side bullets curve outwards. `m_BulletAmount` counts every bullet of
/// the shot, so the last fan may be short.
class MiniBoss22Sp3 final : public ShootPattern {
public:
    void Describe(Fields& fields) override;
    void Shoot() override { StartRoutine(OnShooting()); }

    int m_WayNum = 5;
    float m_CenterAngle = 0;
    float m_BetweenAngle = 10;
    /// Degrees of yaw a frame, given to the bullets either side of the middle one.
    float m_TurnAngle = 0;

private:
    Routine OnShooting();
};

/// Drops bullets on the ground round the hero, one after another. They act where they lie.
class MiniBoss22Sp2 final : public ShootPattern {
public:
    void Shoot() override { StartRoutine(OnShooting()); }

private:
    Routine OnShooting();
};

/// Drops bullets on the ground near the hero, scattered wider across than along.
class MiniBoss8Sp3 final : public ShootPattern {
public:
    void Shoot() override { StartRoutine(OnShooting()); }
    /// The hero's place at the pattern's own height.
    virtual Vec3 GetTargetPlayer() const;

private:
    Routine OnShooting();
};

/// Darts that appear round the pattern one after another, hover a while and then fly at the hero.
class MiniBoss7Sp2 : public ShootPattern {
public:
    static constexpr int LEAST_RADIUS = 4;
    static constexpr int MOST_RADIUS = 14;
    static constexpr float LEAST_DISTANCE = 3;

    void Shoot() override { StartRoutine(OnShooting()); }

private:
    Routine OnShooting();
};

/// The same darts as `MiniBoss7Sp2`.
class MiniBoss14Sp2 final : public MiniBoss7Sp2 {};

/// Darts that appear all at once along three edges of the arena and cross it.
class MiniBoss7Sp3 final : public ShootPattern {
public:
    /// The arena's edges: x from -9 to 9, z from -10.
    static constexpr int EDGE_LOW = -9;
    static constexpr int EDGE_HIGH = 8;
    static constexpr float NEAR_EDGE_Z = -10;
    static constexpr float LEFT_EDGE_X = -9;
    static constexpr float RIGHT_EDGE_X = 9;

    void Shoot() override;
};

/// Six bullets placed round it at once, each facing its own way. The bullet's kind moves it.
class MiniBoss14Sp1 final : public ShootPattern {
public:
    static constexpr int WAYS = 6;
    /// Where its beams burn, from their place outwards, as their template draws them.
    static constexpr float BEAM_NEAR = 1, BEAM_FAR = 9, BEAM_WIDTH = 0.9f;

    void Shoot() override;
    /// Marks on the floor the lanes that the beams of a shot fired now would burn, for that long.
    void ShowLanes(float seconds);
    void StopShot() override { ShootPattern::StopShot(); }
    Vec3 GetFirePos() override { return ShootPattern::GetFirePos(); }
    Vec3 GetFireDirection() override { return ShootPattern::GetFireDirection(); }
};

}  // namespace qv
