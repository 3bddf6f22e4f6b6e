/*
 * Fills gear definitions and price rows, and reads a gear's value and description at a given
 * level.
 */
#include "data/equipment/GearDataConfig.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/text/Format.h"
#include "data/GameData.h"
#include "data/equipment/GearData.h"

namespace qv {

void GearDataConfig::Init(int gearID, StatType stat, std::vector<EquipmentType> kinds, std::vector<float> levelValues,
                          int textID, int weight) {
    id = gearID;
    statType = stat;
    equipmentTypes = std::move(kinds);
    values = std::move(levelValues);
    descriptionID = textID;
    ratePoint = weight;
}

float GearDataConfig::GetGearValue(int level) const {
    // Level 1 is the first entry; with 20 values, level 25 reads index 19. Level 0 or an empty
    // list wraps the index to a huge number, so `at` throws.
    return values.at(static_cast<size_t>(std::min(level, static_cast<int>(values.size()))) - 1);
}

int GearDataConfig::GetMaxGearLevel() const {
    // The cap is the same for every gear and does not depend on how many values its row lists.
    return GearData::MAX_LEVEL;
}

std::string GearDataConfig::GetGearDescription(int level) const {
    return Format(GameData::Instance()->GetGameTextByID(descriptionID), GetGearValue(level));
}

std::string GearDataConfig::GetGearSpriteName() const {
    // Ids below 10 get a leading zero: 7 gives ico-gear-07.
    return fmt::format("ico-gear-{:02}", id);
}

bool GearDataConfig::IsGoodForEquipmentType(EquipmentType type) const {
    return std::ranges::find(equipmentTypes, type) != equipmentTypes.end();
}

void GearCost::init(int gearLevel, int upgradeGold, int conversionGold, int upgradeGadium, int conversionGadium,
                    int gems) {
    level = gearLevel;
    gold = upgradeGold;
    convertGold = conversionGold;
    gadium = upgradeGadium;
    convertGadium = conversionGadium;
    gem = gems;
}

}  // namespace qv
