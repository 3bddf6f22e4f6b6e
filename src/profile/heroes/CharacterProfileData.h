#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/BigNumber.h"
#include "core/kinds/CharacterType.h"
#include "core/kinds/EquipmentType.h"
#include "core/kinds/StatType.h"

namespace qv {

class ArmorData;
class Fields;
class GearData;
class HelmetData;
class WeaponData;
class WingData;
struct CharacterDataConfig;

/// One unlocked hero: its level, its experience and what it wears from the inventory of the profile in use.
class CharacterProfileData {
public:
    /// The inventory id of an empty slot.
    static constexpr int NOTHING_WORN = -1;

    void Describe(Fields& fields);

    void Init(CharacterType id) { cid = id; }
    /// Remembers the level and experience as the previous ones, and applies the level-ups that are due.
    void Load();

    CharacterType GetCharacterType() const { return cid; }
    const CharacterDataConfig& GetCharacterDataConfig() const;
    std::string GetCharacterName() const;

    // Experience. The last row of the experience table is the top level, where the bar fills and stays full.
    int GetLevel() const { return lv; }
    int GetEXP() const { return exp; }
    int GetPreviousLevel() const { return m_PreviousLevel; }
    int GetPreviousEXP() const { return m_PreviousEXP; }
    void AddEXP(int amount);
    void ConsumeEXP(int amount) { exp -= amount; }
    /// Also gives the player a skill point.
    void LevelUp();
    float GetPreviousEXPProgress() const;
    float GetCurrentEXPProgress() const;
    std::string GetCurrentEXPProgressString() const;
    /// The full bar of the level just reached.
    std::string GetCurrentEXPProgressString2() const;

    // Worn pieces. The profile's own equip operations also mark the new piece as worn.
    void EquipWeapon(int inventoryID) { Equip(EquipmentType::WEAPON, inventoryID); }
    void EquipHelmet(int inventoryID) { Equip(EquipmentType::HELMET, inventoryID); }
    void EquipArmor(int inventoryID) { Equip(EquipmentType::ARMOR, inventoryID); }
    void EquipWing(int inventoryID) { Equip(EquipmentType::WING, inventoryID); }
    void Equip(EquipmentType et, int inventoryID);
    /// Marks the piece as not worn; its id stays until another is equipped.
    void UnEquip(EquipmentType et);
    bool IsGoodToUnlockWingSlot() const;
    int GetEquippedInventoryID(EquipmentType et) const;
    int GetEquippedWeaponInventoryID() const { return wp; }
    int GetEquippedHelmetInventoryID() const { return hlm; }
    int GetEquippedArmorInventoryID() const { return arm; }
    int GetEquippedWingInventoryID() const { return wg; }
    std::shared_ptr<WeaponData> GetEquippedWeaponData() const;
    std::shared_ptr<HelmetData> GetEquippedHelmetData() const;
    std::shared_ptr<ArmorData> GetEquippedArmorData() const;
    std::shared_ptr<WingData> GetEquippedWingData() const;
    // Configuration ids, -1 for an empty slot.
    int GetEquippedWeaponID() const;
    int GetEquippedHelmetID() const;
    int GetEquippedArmorID() const;
    int GetEquippedWingID() const;

    /// The gears of the worn weapon, helmet, armour and wing, in that order.
    std::vector<std::shared_ptr<GearData>> GetGearDatas() const;
    void UpdateGearData() const;
    float GetStatValueFromItemGear(StatType statType) const;

    BigNumber GetTotalAttackFromItem() const;
    BigNumber GetTotalHPFromItem() const;
    BigNumber GetTotalShieldFromItem() const;
    BigNumber GetTotalAttack() const;
    BigNumber GetTotalHP() const;
    BigNumber GetTotalShield() const;
    float GetRateOfFire() const;

    // Percentages from gears and skills together.
    float GetCriticalChance() const { return GetBonus(StatType::CRITICAL); }
    float GetCriticalDamage() const { return GetBonus(StatType::CRITICAL_DAMAGE); }
    float GetBonusBossDamage() const { return GetBonus(StatType::DAMAGE_TO_BOSS); }
    float GetBonusReduceImpactDamage() const { return GetBonus(StatType::IMPACT_DAMAGE_REDUCE); }
    float GetBonusReduceBulletDamage() const { return GetBonus(StatType::BULLET_DAMAGE_REDUCE); }
    float GetBonusReduceAllDamage() const { return GetBonus(StatType::ALL_DAMAGE_REDUCE); }
    float GetBonusEvade() const { return GetBonus(StatType::EVADE); }
    float GetBonusShieldRegenRate() const { return GetBonus(StatType::REGEN_SHIELD); }
    float GetBonusAttackSpeed() const { return GetBonus(StatType::RATE_OF_FIRE); }

    CharacterType cid = CharacterType::LARZ;
    int lv = 1;
    int exp = 0;  ///< Towards the next level.
    int wp = NOTHING_WORN;
    int arm = NOTHING_WORN;
    int hlm = NOTHING_WORN;
    int wg = NOTHING_WORN;

    int m_PreviousEXP = 0;
    int m_PreviousLevel = 0;

private:
    void ApplyLevelUps();
    float GetBonus(StatType statType) const;

    int m_TargetEXP = 0;
    mutable std::vector<std::shared_ptr<GearData>> m_GearDatas;
};

/// `value` raised by a percentage of itself.
BigNumber RaisedByPercent(const BigNumber& value, float percent);

}  // namespace qv
