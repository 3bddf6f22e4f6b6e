/*
 * Sets up the rewards outside normal levels, along with achievement texts and the tutorial order.
 * Achievements and daily gifts are read from assets, while the rest is copied from constants in
 * the code. Each loader fills its own member and can run independently of the others. The two
 * getters at the end take numbers that start at 1 and need their loader to have run.
 */
#include "data/GameData.h"

#include "data/loading/Lookup.h"
#include "data/loading/TableRow.h"
#include "profile/tutorial/TutorialType.h"

namespace qv {

namespace {

using enum ItemType;

// Keeps both difficulties of one pack side by side, so the two reward maps get the same pack
// numbers.
struct EndlessRewardRow {
    int normalGold, normalGadium, heroicGold, heroicGadium;
};

// A row's position decides its pack number, so inserting a row renumbers all packs after it.
constexpr EndlessRewardRow ENDLESS_REWARDS[] = {
    {10000, 200, 100000, 500},   {15000, 250, 150000, 700},     {20000, 300, 200000, 900},  {30000, 400, 300000, 1200},
    {40000, 500, 400000, 1500},  {50000, 650, 500000, 2000},    {60000, 800, 600000, 2500}, {70000, 1000, 700000, 3200},
    {80000, 1200, 800000, 4000}, {100000, 1500, 1000000, 5000},
};

struct OnlineRewardRow {
    int seconds, gold;
};

// Position matters here too: LoadOnlinePackage numbers the rewards in this order.
constexpr OnlineRewardRow ONLINE_REWARDS[] = {{600, 10}, {1200, 20}, {1800, 30}, {2700, 40}, {3600, 50}};

}  // namespace

// Adds to the existing list without clearing it, unlike the daily gift loader. A missing
// description becomes -1.
void GameData::LoadAchievementData() {
    ReadRows(RequireAsset("Achievement"), [&](const TableRow& row) {
        DescriptionInfo info;
        info.Init(row.Int("ID"), row.Int("DesID", -1));
        m_AchievementInfos.push_back(info);
    });
}

void GameData::LoadDailyGiftPack(int month) {
    // A new month replaces the old gifts. Code that still holds a shared pointer to one of them
    // keeps that gift alive.
    m_DailyGiftPacks.clear();
    // Two calendars alternate by parity: month 4 reads DG_Month_2 and month 7 reads DG_Month_1.
    ReadRows(RequireAsset(month % 2 == 0 ? "DG_Month_2" : "DG_Month_1"), [&](const TableRow& row) {
        ItemPackage item(row.Enum<ItemType>("Item", -1), row.Int("Amount", -1));
        // Second id for items whose type alone does not identify them; 0 when the column has no
        // value.
        item.i2 = row.Int("ID2", 0);
        auto gift = std::make_shared<DailyGiftPack>();
        gift->Init(row.Int("Day", -1), row.Enum<Rarity>("Rarity", 0), item);
        m_DailyGiftPacks.push_back(std::move(gift));
    });
}

void GameData::LoadOnlinePackage() {
    m_OnlineRewardPackages.clear();
    for (const auto& [seconds, gold] : ONLINE_REWARDS) {
        OnlineRewardPackage& reward = m_OnlineRewardPackages.emplace_back();
        // Taken after the new entry was added, so ids run from 1 to 5 and not from 0.
        reward.id = static_cast<int>(m_OnlineRewardPackages.size());
        reward.requiredTime = seconds;
        reward.AddItemPackage({GOLD, 1}, gold);
    }
}

void GameData::LoadStarRewardData() {
    // The second number is five times the first, from 5 for entry 1 to 50 for entry 10. Assigning
    // the whole list makes a reload harmless.
    m_StarRewardData = {
        {1, 5, {{GEM, 100}}},
        {2, 10, {{NORMAL_BOX, 5}}},
        {3, 15, {{GADIUM, 1000}, {EPIC_BOX, 1}}},
        {4, 20, {{GEM, 100}, {GADIUM, 1000}}},
        {5, 25, {{GEM, 250}, {EPIC_BOX, 1}}},
        {6, 30, {{GEM, 250}, {GADIUM, 2000}}},
        {7, 35, {{GEM, 300}, {EPIC_BOX, 2}}},
        {8, 40, {{GEM, 300}, {LEGEND_KEY, 1}}},
        {9, 45, {{GEM, 300}, {EPIC_BOX, 2}}},
        {10, 50, {{GEM, 300}, {EPIC_BOX, 2}}},
    };
}

void GameData::LoadEndlessReward() {
    m_EndlessNormalReward.clear();
    m_EndlessHeroicReward.clear();
    int number = 0;
    for (const EndlessRewardRow& row : ENDLESS_REWARDS) {
        // Raised before use, so the first row becomes pack 1. Pack 3 on heroic then holds 200000
        // gold and 900 gadium.
        ++number;
        m_EndlessNormalReward[number] = {{GOLD, row.normalGold}, {GADIUM, row.normalGadium}};
        m_EndlessHeroicReward[number] = {{GOLD, row.heroicGold}, {GADIUM, row.heroicGadium}};
    }
}

void GameData::LoadDailyQuestStreakBonus() {
    m_DailyQuestStreakRewards = {{GADIUM, 250}, {GADIUM, 500}, {EPIC_BOX, 1}, {LEGEND_KEY, 1}};
}

void GameData::LoadTutorialDefaultProcess() {
    using enum TutorialType;
    m_TutorialProcess = {
        Battle,         BattleSelectLevel,   BattleEnter,      CraftTab,          CraftRecipe,       InventoryTab,
        InventoryEquip, InventoryFuse,       InventoryUpgrade, FuseSelect,        FuseStart,         BoxOpen,
        VIPOpen,        InventoryPreUpgrade, DashBoard,        InventoryPreEquip, FirstOpenVideoBox, WinNext,
        CloseDetails,   OpenConvert,         Convert,          UnlockSkill};
}

// Gives null for a pack outside 1 to 10. The pointer leads into the map, and LoadEndlessReward
// clears that map, so don't hold it across a reload.
const std::vector<ItemPackage>* GameData::GetEndlessItemPackage(EndlessDifficulty difficulty, int pack) const {
    switch (difficulty) {
        case EndlessDifficulty::NORMAL: return FindRecord(m_EndlessNormalReward, pack);
        case EndlessDifficulty::HEROIC: return FindRecord(m_EndlessHeroicReward, pack);
    }
    return nullptr;
}

// The first streak bonus is number 1, so number 3 gives the epic box. A number outside 1 to 4
// makes at() throw instead of returning a default.
const ItemPackage& GameData::GetDailyQuestBonusStreak(int number) const {
    return m_DailyQuestStreakRewards.at(number - 1);
}

}  // namespace qv
