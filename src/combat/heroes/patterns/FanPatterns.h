#pragma once

#include "combat/heroes/patterns/ShootPattern.h"

namespace qv {

/// Launches all the bullets of a shot in one frame, a fixed angle apart.
class FanPattern : public ShootPattern {
public:
    void Shoot() override { StartRoutine(OnShooting()); }

protected:
    enum class Opening { BOTH_SIDES, ONE_SIDE };

    FanPattern(float stepDegrees, Opening opening) : m_StepDegrees(stepDegrees), m_Opening(opening) {}
    /// After the bullet of that index has left.
    virtual void PlaySound(int index) {}

private:
    Routine OnShooting();

    float m_StepDegrees;
    Opening m_Opening;
};

/// A swipe that opens to one side.
class ShootPattern_SmallMelee final : public FanPattern {
public:
    ShootPattern_SmallMelee() : FanPattern(30, Opening::ONE_SIDE) {}
};

/// A wide fan that opens to one side.
class SPSpiderShoot final : public FanPattern {
public:
    SPSpiderShoot() : FanPattern(30, Opening::ONE_SIDE) {}
};

/// A tight fan with one bang.
class SPWeapon_Shotgun final : public FanPattern {
public:
    SPWeapon_Shotgun() : FanPattern(10, Opening::BOTH_SIDES) {}

private:
    void PlaySound(int index) override;
};

/// A tight, silent fan.
class SPWeapon_Shotgun_LightBall final : public FanPattern {
public:
    SPWeapon_Shotgun_LightBall() : FanPattern(10, Opening::BOTH_SIDES) {}
};

/// A fan of middling width.
class SPHankConeShoot final : public FanPattern {
public:
    SPHankConeShoot() : FanPattern(20, Opening::BOTH_SIDES) {}
};

/// The wide fan that the cone-shot gear adds to a weapon.
class SPConeShoot final : public FanPattern {
public:
    SPConeShoot() : FanPattern(30, Opening::BOTH_SIDES) {}
};

/// All its bullets on one line, each with a bang.
class SPWeapon_Uzi final : public FanPattern {
public:
    SPWeapon_Uzi() : FanPattern(0, Opening::BOTH_SIDES) {}

private:
    void PlaySound(int index) override;
};

}  // namespace qv
