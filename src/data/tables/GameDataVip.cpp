/*
 * Keeps the VIP ranks and what comes with them: point thresholds, bonuses, one-time rewards,
 * benefit lines and the contents of the privilege cards. Most numbers come from RANKS, where rank
 * 1 sits at index 0. The Load methods turn those rows into the members that the getters read,
 * while bonuses are read straight from RANKS. Benefit lines and card names copy the current
 * language's words, so the texts have to be loaded before them, and both are built again when the
 * language changes.
 */
#include "data/GameData.h"

#include "core/text/Format.h"
#include "data/loading/Lookup.h"

namespace qv {

namespace {

/// How many recipes of each of `RECIPE_ORDER` a reward holds.
using RecipeCounts = std::array<int, 4>;
// The place in this list is the index into recipes and cardRecipes: {2, 1} means two Weapon
// recipes, one Armor and none of the others.
constexpr std::array RECIPE_ORDER = {RecipeType::Weapon, RecipeType::Armor, RecipeType::Helmet, RecipeType::Wing};

struct RankRow {
    int points;
    // In per cent.
    int goldBonus, costReduction, expBonus;
    // The one-time reward.
    int gems;
    RecipeCounts recipes;
    // What the rank adds to the senior card's daily reward.
    int cardGems;
    RecipeCounts cardRecipes;
};

// Points must rise from row to row, because GetVipRank stops at the first threshold out of reach.
constexpr RankRow RANKS[] = {
    {100, 20, 0, 0, 50, {}, 0, {}},
    {500, 20, 0, 10, 75, {}, 100, {}},
    {2000, 20, 10, 15, 100, {}, 150, {}},
    {10000, 25, 10, 20, 125, {1}, 200, {1}},
    {30000, 35, 15, 25, 150, {2, 1}, 250, {2, 1}},
    {50000, 45, 15, 30, 175, {2, 2, 1}, 300, {2, 2, 1}},
    {100000, 55, 20, 35, 200, {2, 2, 2, 1}, 350, {2, 2, 2, 1}},
    {200000, 65, 20, 40, 225, {2, 2, 2, 2}, 400, {2, 2, 2, 2}},
    {500000, 75, 25, 45, 250, {2, 2, 2, 2}, 450, {3, 3, 3, 2}},
    {1000000, 100, 25, 50, 300, {2, 2, 2, 2}, 450, {3, 3, 3, 3}},
};
constexpr int RANK_COUNT = std::ssize(RANKS);

constexpr std::array BENEFIT_TEXTS = {
    Text::VIP_BENEFIT_GOLD,    Text::VIP_BENEFIT_EXP,  Text::VIP_BENEFIT_UPGRADE_COST, Text::BONUS_REWARDS,
    Text::VIP_BENEFIT_RECIPES, Text::VIP_BENEFIT_GEMS, Text::VIP_BENEFIT_ENERGY};
/// A line that is shown without a number.
constexpr int PLAIN = -1;
/// For each rank, the number handed to each of `BENEFIT_TEXTS`; 0 leaves the line out. These are not the real bonuses.
constexpr std::array<int, BENEFIT_TEXTS.size()> BENEFIT_NUMBERS[RANK_COUNT] = {
    {25, 0, 0, 0, 0, 0, 20},
    {25, 15, 0, 0, 0, 0, 20},
    {35, 20, 10, 0, 0, 0, 20},
    {50, 25, 10},
    {65, 30, 20},
    {80, 35, 20, 2},
    {100, 40, 20, 2, PLAIN},
    {120, 45, 20, 2, PLAIN, PLAIN},
    {150, 50, 20, 2, 20, 20},
    {200, 60, 20, 2, PLAIN, PLAIN},
};

bool IsRank(int vip) {
    return vip >= 1 && vip <= RANK_COUNT;
}

// The member pointer picks the column, so one range check serves the three bonuses: for goldBonus,
// rank 4 reads RANKS[3] and gives 25, while ranks 0 and 11 give 0.
int BonusOf(int vip, int RankRow::* bonus) {
    return IsRank(vip) ? RANKS[vip - 1].*bonus : 0;
}

std::vector<ItemPackage> MakeRankReward(const RankRow& rank) {
    std::vector<ItemPackage> items = {{ItemType::GEM, rank.gems}};
    for (size_t i = 0; i < RECIPE_ORDER.size(); ++i) {
        if (rank.recipes[i] > 0) items.emplace_back(ToItemType(RECIPE_ORDER[i]).value(), rank.recipes[i]);
    }
    return items;
}

// The rank must be from 1 to 10, as it indexes the table unchecked. Rank 4 gets three lines, with
// 50, 25 and 10; rank 7 gets five, the last without a number.
std::vector<std::string> MakeBenefitLines(const GameData& data, int vip) {
    std::vector<std::string> lines;
    for (size_t i = 0; i < BENEFIT_TEXTS.size(); ++i) {
        const int number = BENEFIT_NUMBERS[vip - 1][i];
        if (number == 0) continue;
        const std::string text = data.GetGameTextByID(BENEFIT_TEXTS[i]);
        lines.push_back(number == PLAIN ? text : Format(text, number));
    }
    return lines;
}

std::vector<ItemPackage> MakeSeniorDailyItems(int vip) {
    constexpr int BASE_GEMS = 1000;
    constexpr int RANK_WITH_EXTRA_GEMS_FIRST = 3;
    const RankRow& rank = RANKS[vip - 1];

    std::vector<ItemPackage> items = {{ItemType::GEM, BASE_GEMS}};
    if (rank.cardGems > 0) {
        // The rank's gems stay an entry of their own. Rank 3 lists 150 before the base 1000, rank
        // 4 lists 1000 before 200, and rank 1 has only the 1000.
        items.emplace(vip == RANK_WITH_EXTRA_GEMS_FIRST ? items.begin() : items.end(), ItemType::GEM, rank.cardGems);
    }
    for (size_t i = 0; i < RECIPE_ORDER.size(); ++i) {
        const int count = rank.cardRecipes[i];
        if (count > 0) items.emplace_back().initRecipe(Recipe(RECIPE_ORDER[i], CharacterType::ALL, count), count);
    }
    return items;
}

RewardPackage MakeCardReward(const GameData& data, int name, std::vector<ItemPackage> items) {
    const std::string text = data.GetGameTextByID(name);
    return {text, text, std::move(items)};
}

}  // namespace

void GameData::LoadVipPointBoard() {
    m_VipPointBoard.clear();
    for (int vip = 1; vip <= RANK_COUNT; ++vip) m_VipPointBoard[vip] = RANKS[vip - 1].points;
}

void GameData::LoadVipConfig() {
    // The benefit lines live in m_VIPData, so no rank has a configuration of its own.
    m_VipConfigs.clear();
}

void GameData::LoadVIPRewardPacks() {
    m_VIPData.clear();
    // Ranks go in ascending without gaps, since GetVIPdata takes rank - 1 as the index.
    for (int vip = 1; vip <= RANK_COUNT; ++vip) {
        m_VIPData.push_back({vip, MakeRankReward(RANKS[vip - 1]), MakeBenefitLines(*this, vip)});
    }
}

// Only the lines are made again, as the rewards hold no words. Before LoadVIPRewardPacks has run,
// the list is empty and nothing happens.
void GameData::RewordVipBenefits() {
    // In place, so that a screen that holds a rank keeps it.
    for (VIPClass& rank : m_VIPData) rank.m_listInfors = MakeBenefitLines(*this, rank.VIP);
}

void GameData::LoadPrivilegePack() {
    m_PrivilegeInstantlyPack = MakeCardReward(*this, Text::PRIORITY_CARD_REWARD, {{ItemType::GEM, 750}});
    m_PrivilegePack = MakeCardReward(*this, Text::PRIORITY_CARD_DAILY_REWARD, {{ItemType::GEM, 375}});
    m_SPrivilegeInstantlyPack = MakeCardReward(*this, Text::SUPER_PRIORITY_CARD_REWARD, {{ItemType::GEM, 2000}});
    // The senior list is emptied and refilled, so a pointer from GetSeniorPrivilegeDailyPack must
    // be fetched again after a change of language.
    m_SeniorPrivilegeData.clear();
    for (int vip = 1; vip <= RANK_COUNT; ++vip) {
        m_SeniorPrivilegeData.push_back(
            {vip, MakeCardReward(*this, Text::SUPER_PRIORITY_CARD_DAILY_REWARD, MakeSeniorDailyItems(vip))});
    }
}

// A threshold counts as reached when it is met exactly: 499 points give rank 1 and 500 give rank
// 2. Below 100 the rank is 0, and from 1000000 on it stays 10.
int GameData::GetVipRank(int vipPoint) const {
    int reached = 0;
    for (const auto& [rank, points] : m_VipPointBoard) {
        if (points > vipPoint) break;
        reached = rank;
    }
    return reached;
}

int GameData::GetVipPoint(int rank) const {
    return RequireRecord(m_VipPointBoard, rank, "VIP rank");
}

int GameData::GetVIPUpperBound(int rank) const {
    return GetVIPLowerBound(rank == 0 ? 1 : rank);
}

int GameData::GetVIPLowerBound(int rank) const {
    return IsRank(rank) ? GetVipPoint(rank) : 0;
}

int GameData::GetBonusGoldByVip(int vip) {
    return BonusOf(vip, &RankRow::goldBonus);
}

int GameData::GetBonusReduceCostByVip(int vip) {
    return BonusOf(vip, &RankRow::costReduction);
}

int GameData::GetBonusEXPByVip(int vip) {
    return BonusOf(vip, &RankRow::expBonus);
}

const VIPClass* GameData::GetVIPdata(int rank) const {
    return IsRank(rank) ? &m_VIPData.at(rank - 1) : nullptr;
}

const RewardPackage* GameData::GetSeniorPrivilegeDailyPack(int vip) const {
    const PrivilegeData* found =
        FindFirst(m_SeniorPrivilegeData, [&](const PrivilegeData& daily) { return daily.VIP == vip; });
    return found ? &found->m_rewardPackage : nullptr;
}

}  // namespace qv
