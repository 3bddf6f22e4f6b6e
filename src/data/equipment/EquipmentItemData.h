#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/BigNumber.h"
#include "core/kinds/CharacterType.h"
#include "core/kinds/EquipmentType.h"
#include "core/kinds/Rarity.h"
#include "data/equipment/GearData.h"
#include "data/equipment/StatConfig.h"

namespace qv {

/// Anything that has a place in the inventory.
class InventoryItemData {
public:
    virtual ~InventoryItemData() = default;

    int id = 0;  ///< Inventory id, unique in the profile.
};

/// One owned piece of equipment as it is saved. The kinds in `OwnedEquipment.h` bind it to its configuration.
class EquipmentItemData : public InventoryItemData {
public:
    static constexpr int MAX_RANK = 5;

    void Describe(Fields& fields);

    virtual void init(int configID, int level, int rank);
    virtual void LoadConfigData() {}
    virtual int GetCharacterID() const { return -1; }
    virtual CharacterType GetCharacterType() const { return CharacterType::NONE; }
    virtual Rarity GetRarity() const { return Rarity::COMMON; }
    virtual BigNumber GetShieldPoint() const;
    virtual BigNumber GetHP() const;
    virtual int GetMaxLevel() const;
    /// The rank lines that the piece has reached.
    virtual std::vector<StatConfig> GetStatConfigByRank() const { return {}; }

    int GetEquipmentID() const { return did; }
    int GetInventoryID() const { return id; }
    void SetInventoryID(int inventoryID) { id = inventoryID; }
    EquipmentType GetEquipmentType() const { return dvt; }
    void SetEquipmentType(EquipmentType type) { dvt = type; }
    bool IsUsing() const { return us == 1; }
    void Use(bool isUse) { us = isUse ? 1 : 0; }
    bool IsLockCombine() const { return lc == 1; }
    void SetLockCombine(bool isLock) { lc = isLock ? 1 : 0; }

    /// Brings a saved rank and level back under their maxima.
    void FixLevel();
    int GetLevel() const { return lv; }
    int GetRank() const { return rk; }
    void LevelUp(int amount) { lv += amount; }
    void RankUp(int amount) { rk += amount; }
    bool IsMaxLevel() const { return lv == GetMaxLevel(); }
    bool IsMaxRank() const { return rk == MAX_RANK; }
    float GetLevelProgress() const;
    std::string GetLevelProgressString() const;

    // Gear slots count from 1.
    std::vector<std::shared_ptr<GearData>> GetGearDatas() const { return gs; }
    std::shared_ptr<GearData> GetGearData(int slotID) const;
    void ApplyGear(std::shared_ptr<GearData> gear, int slotID);
    /// The value of the first gear of that stat; 0 when there is none.
    float GetGearValue(StatType statType) const;
    bool IsGoodToUnlockGearSlot(int slotID) const;

    void AddRankValue(int amount) { rv += amount; }
    void SetRankValue(int amount) { rv = amount; }
    int GetFuseWorth() const;
    int GetMaxRankValue() const;
    float GetNextRankAmount(int rank) const;

    EquipmentType dvt = EquipmentType::WEAPON;
    int did = 0;  ///< Configuration id.
    int lv = 0;
    int rk = 0;
    int rv = 0;  ///< Fuse points collected towards the next rank.
    int us = 0;  ///< 1 while a hero wears the piece.
    int lc = 0;  ///< 1 while it is locked against being spent as material.
    std::vector<std::shared_ptr<GearData>> gs;

private:
    mutable int m_FuseWorth = 0;
};

/// Just enough of a piece to dress a model in it.
struct EquipmentMiniData {
    int id = 0;  ///< Configuration id.
    int rank = 0;
};

}  // namespace qv
