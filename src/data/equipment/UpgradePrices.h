#pragma once

#include <map>

#include "core/kinds/Rarity.h"

namespace qv {

/// The price of one level of a piece of equipment or of a courier.
struct PriceData {
    int level = 0;
    int price = 0;
};

/// The level prices of one piece of equipment.
struct EquipmentPriceData {
    void Init(int equipmentID);
    /// Fails for a level that is already priced.
    void AddPrice(int level, PriceData price);

    int id = 0;
    std::map<int, PriceData> priceDic;
};

/// The fuse points that a piece of one rarity and rank is worth as material.
struct FuseDataConfig {
    void Init(Rarity itemRarity, int itemRank, int forRarity, int forRank, int forEachLevel);
    int GetFuseValue(int level) const { return rarityValue + rankBonus + (level - 1) * levelBonus; }

    Rarity rarity = Rarity::COMMON;
    int rank = 0;
    int rarityValue = 0;
    int rankBonus = 0;
    int levelBonus = 0;
};

/// The fuse points that a piece of one rarity needs to reach a rank.
struct FuseCost {
    void Init(Rarity itemRarity, int reachedRank, int points);

    Rarity rarity = Rarity::COMMON;
    int rank = 0;
    int cost = 0;
};

}  // namespace qv
