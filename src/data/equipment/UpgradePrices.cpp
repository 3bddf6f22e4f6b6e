/*
 * Fills the records for level prices, fuse worth and fuse cost with plain assignments.
 */
#include "data/equipment/UpgradePrices.h"

#include "data/loading/Lookup.h"

namespace qv {

void EquipmentPriceData::Init(int equipmentID) {
    id = equipmentID;
    // Reusing the record drops its old prices, so this must run before `AddPrice`, which accepts a
    // level only once.
    priceDic.clear();
}

void EquipmentPriceData::AddPrice(int level, PriceData price) {
    AddRecord(priceDic, level, price);
}

void FuseDataConfig::Init(Rarity itemRarity, int itemRank, int forRarity, int forRank, int forEachLevel) {
    rarity = itemRarity;
    rank = itemRank;
    rarityValue = forRarity;
    rankBonus = forRank;
    levelBonus = forEachLevel;
}

void FuseCost::Init(Rarity itemRarity, int reachedRank, int points) {
    rarity = itemRarity;
    rank = reachedRank;
    cost = points;
}

}  // namespace qv
