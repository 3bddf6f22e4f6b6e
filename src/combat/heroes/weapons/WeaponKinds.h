#pragma once

#include "combat/heroes/weapons/Weapon.h"

namespace qv {

/// Fenrir's arm cannon, which swivels to its owner's target.
class WeaponCannon final : public Weapon {
public:
    void InitShootPattern() override;
    void OnRunning(float deltaTime) override;
    void ExecuteIngameLevel(int level) override;
};

/// Each in-match level sets its damage anew, from the base.
class WeaponRifle final : public Weapon {
public:
    void ExecuteIngameLevel(int level) override;
};

/// Four pellets, each with a share of the damage.
class WeaponShotgun final : public Weapon {
public:
    void InitShootPattern() override;
    void ExecuteIngameLevel(int level) override;
};

/// Fires more orbs with each rank.
class WeaponShotgunLightBall final : public Weapon {
public:
    void InitWeapon(const WeaponConfigData& config) override;
};

// These differ only in their templates.
class WeaponShotgun_1 final : public Weapon {};
class WeaponUzi final : public Weapon {};
class WeaponUzi1 final : public Weapon {};

/// A drone's gun, which fires at its own rate whatever its row says.
class FixedRateWeapon : public Weapon {
public:
    void InitWeapon(const WeaponConfigData& config) override;

private:
    virtual float FixedRate() const { return 0.5f; }
};

/// The slower of the drones' guns.
class WeaponDrone : public FixedRateWeapon {
    float FixedRate() const override { return 0.33f; }
};

class WeaponDrone2 final : public WeaponDrone {};
class WeaponDrone3 final : public WeaponDrone {};
class WeaponDroneFire final : public FixedRateWeapon {};
class WeaponDroneIce final : public FixedRateWeapon {};
class WeaponDroneSniper final : public FixedRateWeapon {};

}  // namespace qv
