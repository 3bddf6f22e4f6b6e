#pragma once

#include <string>
#include <vector>

#include "core/kinds/CharacterType.h"
#include "core/kinds/EquipmentType.h"
#include "core/kinds/Rarity.h"
#include "data/equipment/StatConfig.h"

namespace qv {

/// The named ability that sets a piece of equipment apart.
struct SpecialAbilityConfigs {
    std::string GetName() const;
    std::string GetDescription() const;

    int id = 0;
    std::string spriteName;
    int nameID = 0;
    int desID = 0;
};

/// The design of a piece of equipment: one row of its table, owned by `GameData`.
class EquipmentConfigData {
public:
    virtual ~EquipmentConfigData() = default;

    void Init(int configID, CharacterType characterID, EquipmentType deviceType, Rarity itemRarity);
    void InitSpecialAbility(int specID);

    /// Null for a piece without one.
    const SpecialAbilityConfigs* GetSpecialAbility() const { return specialAbilityConfig; }
    Rarity GetRarity() const { return rarity; }
    EquipmentType GetEquipmentType() const { return equipmentType; }
    CharacterType GetCharacterType() const { return characterType; }
    const std::string& GetItemName() const { return name; }
    std::string GetSpriteName() const;
    /// The line unlocked at a rank from 1 to 5.
    virtual StatConfig GetStatConfigByRank(int rank) const;
    int GetMaxAbilitySlot() const;
    int GetMaxGearSlot() const { return GetMaxAbilitySlot(); }

    int id = 0;
    CharacterType characterType = CharacterType::NONE;
    EquipmentType equipmentType = EquipmentType::WEAPON;
    Rarity rarity{};
    std::string name;
    int specialAbilityID = 0;
    std::vector<StatConfig> stats;  ///< One line a rank; empty for a weapon.

private:
    const SpecialAbilityConfigs* specialAbilityConfig = nullptr;
};

/// The stat lines of one weapon rank.
using WeaponRankStats = std::vector<StatConfig>;

/// The design of a hero's weapon, a sub-weapon or a drone's gun.
class WeaponConfigData final : public EquipmentConfigData {
public:
    void InitBullet(float range, int baseDamage, float incDamage, int spread, float rof, float incROF);
    void InitBulletSpeed(float speed, float maxSpeed, float minSpeed, float accel);
    void InitSprite(std::string prefabName, std::string spriteName, std::string endEffectName);
    void InitRankStats(const std::vector<WeaponRankStats>& ranks);
    void InitSubWeaponID(const std::vector<int>& ids);

    /// Shots a second.
    float GetRateOfFire(int level) const;
    /// Seconds between shots.
    float GetAttackSpeed(int level) const;
    float GetBaseAttackDamage(int level) const;
    /// With the attack bonus of the ranks reached, which counts only as the first line of its rank.
    float GetAttackDamage(int level, int rank) const;
    std::vector<WeaponRankStats> GetWeaponRankStats() const;
    StatConfig GetStatConfigByRank(int rank) const override;
    float GetAttackRange() const { return attackRange; }
    const std::string& GetName() const { return name; }
    const std::string& GetDescription() const { return description; }

    int damage = 0;
    float increaseDamage = 0;
    int spreadAmount = 0;
    float rateOfFire = 0;
    float increaseROF = 0;
    float bulletSpeed = 0;
    float bulletMaxSpeed = 0;
    float bulletMinSpeed = 0;
    float bulletAccel = 0;
    float attackRange = 0;
    std::string bulletPrefabName;  ///< This and the next two are empty when the row has none.
    std::string bulletSpriteName;
    std::string bulletEndEffectName;
    std::string description;
    std::vector<int> subWeaponIDs;
    WeaponRankStats rankStat1;
    WeaponRankStats rankStat2;
    WeaponRankStats rankStat3;
    WeaponRankStats rankStat4;
    WeaponRankStats rankStat5;
};

/// The design of something worn for its HP and shield.
class OutfitConfigData : public EquipmentConfigData {
public:
    void InitHP(int baseHP, float incHP);
    void InitShield(int baseShield, float incShield);

    int GetBaseHP(int level) const;
    int GetBaseShield(int level) const;
    // Rank lines are applied by the wearer, so the rank does not enter these two.
    int GetHp(int level, int /*rank*/) const { return GetBaseHP(level); }
    int GetShield(int level, int /*rank*/) const { return GetBaseShield(level); }

    int hp = 0;
    float increaseHp = 0;
    int shield = 0;
    float increaseShield = 0;
};

class HelmetConfigData final : public OutfitConfigData {};

class ArmorConfigData final : public OutfitConfigData {};

class WingConfigData final : public OutfitConfigData {
public:
    void InitAttack(int baseAttack, float increase);

    int attack = 0;
    float incAttack = 0;
};

}  // namespace qv
