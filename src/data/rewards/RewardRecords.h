#pragma once

#include <vector>

#include "core/BigNumber.h"
#include "data/items/ItemPackage.h"

namespace qv {

/// The gold of one campaign level.
struct PassLevelReward {
    void init(int campaignLevel, BigNumber forWinning, BigNumber dropping, BigNumber forAdverts);

    int level = 0;
    BigNumber firstTimeGold;
    BigNumber droppingGold;
    BigNumber adsGold;
};

/// The gems, gold and gadium of one tower floor.
struct TowerRewardData {
    void Init(std::vector<ItemPackage> rewards);

    std::vector<ItemPackage> m_rewardPackage;
};

/// The login gift of one day.
struct DailyGiftPack {
    void Init(int day, Rarity rarity, ItemPackage item);
    /// Marks the day as claimed in the profile and grants the gift.
    void OnClaim() const;

    int m_DayIndex = 0;
    Rarity m_Rarity{};
    ItemPackage m_ItemPack;
};

/// The reward for a total of campaign stars.
struct StarRewardConfig {
    int m_Id = 0;
    int m_StarRequired = 0;
    std::vector<ItemPackage> m_Reward;
};

/// The reward for a time spent online in one day.
struct OnlineRewardPackage {
    /// Takes only the item type of `it`.
    void AddItemPackage(const ItemPackage& it, int amount);

    int id = 0;
    double requiredTime = 0;  ///< Seconds.
    ItemPackage item;
};

/// The items of one weekly reward of endless mode.
struct EndlessRewardData {
    std::vector<ItemPackage> m_rewardPackage;
};

/// The items of a gift code.
struct ItemGiftPackage {
    std::vector<ItemPackage> listItem;
};

/// One possible reward of a loot box, with its weight in the draw.
struct LootBoxData {
    int id = 0;
    ItemType type = ItemType::GOLD;
    int amount = 0;
    int chance = 0;
    Rarity rarity = Rarity::COMMON;
};

}  // namespace qv
