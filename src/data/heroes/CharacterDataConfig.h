#pragma once

#include <memory>
#include <string>

#include "core/BigNumber.h"
#include "core/kinds/CharacterType.h"
#include "core/kinds/EquipmentType.h"

namespace qv {

class WeaponData;

/// A hero's base stats and their growth by level.
struct CharacterDataConfig {
    void Init(int heroID, int hp, int incHP, int shield, int incShield, int energy, float rechargeRate, float range);
    void InitAttack(int baseAttack, int incAttack);
    void InitMovement(float move, float min, float max, float accel);

    BigNumber GetHP(int level) const;
    BigNumber GetAttack(int level) const;

    int id = 0;
    int baseHealthPoint = 0;
    int baseShieldPoint = 0;
    int baseEnergyPoint = 0;
    int increaseHP = 0;
    int increaseShield = 0;
    int attack = 0;
    int increaseAttack = 0;
    float detectRange = 0;
    float moveSpeed = 0;
    float minSpeed = 0;
    float maxSpeed = 0;
    float accelSpeed = 0;
    float rechargeShieldRate = 0;
    std::string name;
    CharacterType characterType = CharacterType::NONE;
};

/// How a hero is unlocked.
struct UnlockCharacterCondition {
    /// The values of `unlockType`.
    static constexpr int GOLD_AT_LEVEL_OR_GEMS = 0;
    static constexpr int GEMS_ONLY = 1;
    static constexpr int FREE_AT_LEVEL = 2;

    CharacterType characterType = CharacterType::NONE;
    int requiredLevel = 0;  ///< Campaign levels passed.
    int requiredGold = 0;
    int requiredGem = 0;
    int unlockType = GOLD_AT_LEVEL_OR_GEMS;
    bool isActive = false;  ///< False shows the hero as coming soon.
};

/// The configuration ids of the equipment that a hero starts with.
struct CharacterBaseEquipment {
    CharacterType characterType = CharacterType::NONE;
    int weapon = 0;
    int helmet = 0;
    int armor = 0;
};

/// The ids of what a hero has equipped.
struct CharEquipmentData {
    void Clear();
    /// Only a weapon is taken.
    void EquipItem(std::shared_ptr<WeaponData> item, EquipmentType type);

    int cid = 0;
    int wp = 0;
    int hmt = 0;
    int amr = 0;
    int acs = 0;
    std::shared_ptr<WeaponData> weapon;
};

/// The experience that a hero needs to reach a level from the one below.
struct LevelRequirement {
    int level = 0;
    int experience = 0;
};

}  // namespace qv
