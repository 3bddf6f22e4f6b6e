/*
 * Fills the reward records from values that are already built, and grants a daily gift through the
 * player's profile.
 */
#include "data/rewards/RewardRecords.h"

#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"

namespace qv {

void PassLevelReward::init(int campaignLevel, BigNumber forWinning, BigNumber dropping, BigNumber forAdverts) {
    level = campaignLevel;
    firstTimeGold = forWinning;
    droppingGold = dropping;
    adsGold = forAdverts;
}

void TowerRewardData::Init(std::vector<ItemPackage> rewards) {
    m_rewardPackage = std::move(rewards);
}

void DailyGiftPack::Init(int day, Rarity rarity, ItemPackage item) {
    m_DayIndex = day;
    m_Rarity = rarity;
    m_ItemPack = std::move(item);
}

void DailyGiftPack::OnClaim() const {
    // A claim may start the next month, which replaces this record.
    const ItemPackage gift = m_ItemPack;
    // The day is marked before the gift is granted, so an exception from this call leaves the
    // player without the items.
    ProfileManager::MyProfile()->ClaimDailyGift(m_DayIndex);
    ProfileManager::ProcessItemPack(gift);
}

void OnlineRewardPackage::AddItemPackage(const ItemPackage& it, int amount) {
    // A second call replaces the item.
    item = ItemPackage(it.GetItemType(), amount);
}

}  // namespace qv
