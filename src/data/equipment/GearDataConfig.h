#pragma once

#include <string>
#include <vector>

#include "core/kinds/EquipmentType.h"
#include "core/kinds/StatType.h"

namespace qv {

/// The definition of a gear: its stat, its value at each level and where it can be drawn.
struct GearDataConfig {
    void Init(int gearID, StatType stat, std::vector<EquipmentType> kinds, std::vector<float> levelValues, int textID,
              int weight);

    /// A level past the last gives the last value; one below 1 fails.
    float GetGearValue(int level) const;
    int GetMaxGearLevel() const;
    std::string GetGearDescription(int level) const;
    std::string GetGearSpriteName() const;
    bool IsGoodForEquipmentType(EquipmentType type) const;

    int id = 0;
    StatType statType = StatType::NONE;
    std::vector<EquipmentType> equipmentTypes;
    std::vector<float> values;
    int descriptionID = 0;
    int ratePoint = 0;
};

/// The prices of raising a gear to one level.
struct GearCost {
    void init(int gearLevel, int upgradeGold, int conversionGold, int upgradeGadium, int conversionGadium, int gems);
    int GetConvertGoldCost() const { return convertGold; }

    int level = 0;
    int gold = 0;
    int gadium = 0;
    int gem = 0;
    int convertGold = 0;
    int convertGadium = 0;
};

}  // namespace qv
