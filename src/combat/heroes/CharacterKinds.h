#pragma once

#include "combat/heroes/Character.h"

namespace qv {

/// The rifleman.
class Character_Larz final : public Character {};

/// The miner with the shotgun.
class Character_Hank final : public Character {
public:
    void SetIngameLevel(int point) override;
};

/// The wolf, whose two cannons fire in turn and wait for no animation.
class Character_Fenrir final : public Character {
public:
    void InitWeapon(const Template& weaponPrefab, std::shared_ptr<WeaponData> weaponData,
                    const WeaponConfigData& config) override;
    void Fire() override { FireReadyWeapons(true); }
    void SetIngameLevel(int point) override;
};

/// The pilot, with a pistol in each hand.
class Character_Ada final : public Character {
public:
    void InitCharacter(int level, const CharacterDataConfig& characterData) override;
    void InitWeapon(const Template& weaponPrefab, std::shared_ptr<WeaponData> weaponData,
                    const WeaponConfigData& config) override;
};

}  // namespace qv
