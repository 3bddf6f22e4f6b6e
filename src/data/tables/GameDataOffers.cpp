/*
 * Builds the shop's advert offers and gem trades. Advert offers are lists of equal steps whose
 * amount comes from the reward table, a bracket table or a constant, and MakeAdvertSteps turns
 * such a list into packages. Gem trades multiply a few fixed prices by a rate per gem. The methods
 * based on m_PassedLevelRewards need LoadPassLevelRewards to have run.
 */
#include "data/GameData.h"

#include <span>

#include "data/loading/Lookup.h"

namespace qv {

namespace {

constexpr int STEPS_OF_AN_ADVERT_OFFER = 3;
// One entry per ten levels, read by AmountOfBracket; the last entry also serves all higher levels.
constexpr int ADVERT_GOLD_BY_BRACKET[] = {20000, 25000, 30000, 40000, 50000, 60000, 70000, 80000};
constexpr int ADVERT_FOOD_BY_BRACKET[] = {250, 300, 400, 450, 500, 550, 600, 650};
constexpr int ADVERT_GADIUM = 750;

constexpr int TRADE_PRICES[] = {100, 1000, 10000};
constexpr int GADIUM_PER_GEM = 10;
constexpr int FOOD_PER_GEM = 5;
/// What 100 gems buy at a level that has no row.
constexpr int DEFAULT_TRADE_GOLD = 10000;
constexpr float GOLD_TRADE_RATE_BY_PACK[] = {1, 1.10f, 1.15f, 1.20f, 1.25f, 1.30f};

std::vector<BigNumber> ForEveryStep(BigNumber amount) {
    return std::vector<BigNumber>(STEPS_OF_AN_ADVERT_OFFER, amount);
}

// Levels 1 to 10 use the first amount, 11 to 20 the second and so on: level 25 gives (25 - 1) / 10
// = 2, which is 30000 in the gold table. Raising the level to 1 first keeps a negative number out
// of the unsigned bracket. The amounts must not be empty, or size() - 1 would wrap around.
int AmountOfBracket(std::span<const int> amounts, int level) {
    constexpr int LEVELS_PER_BRACKET = 10;
    const size_t bracket = (std::max(level, 1) - 1) / LEVELS_PER_BRACKET;
    return amounts[std::min(bracket, amounts.size() - 1)];
}

std::vector<AdsSalePackage> MakeAdvertSteps(ItemType type, const std::vector<BigNumber>& amounts) {
    std::vector<AdsSalePackage> steps;
    for (BigNumber amount : amounts) steps.emplace_back().Init({type, amount.ToInt()}, 0, Currency::ADS);
    return steps;
}

// Makes one trade per price: at 10 per gem, 100 gems buy 1000 and 10000 gems buy 100000.
std::vector<TradingPackage> MakeTrades(ItemType type, int amountPerGem) {
    std::vector<TradingPackage> trades;
    for (int gems : TRADE_PRICES) trades.emplace_back().Setup(gems, {type, gems * amountPerGem});
    return trades;
}

}  // namespace

BigNumber GameData::GetAdsGold(int level) const {
    // Levels past the table reuse its last row, which relies on the map being sorted by level. An
    // empty table leads to a request for row 1, so RequireRecord deals with the missing data.
    const int lastRow = m_PassedLevelRewards.empty() ? 1 : m_PassedLevelRewards.rbegin()->first;
    return RequireRecord(m_PassedLevelRewards, std::max(std::min(level, lastRow), 1), "reward for level").adsGold;
}

// Takes its amount from the reward table, whereas GetAdsGoldList uses the fixed brackets.
std::vector<BigNumber> GameData::GetAdsGoldList2(int level) const {
    return ForEveryStep(GetAdsGold(level));
}

std::vector<BigNumber> GameData::GetAdsGoldList(int level) {
    return ForEveryStep(AmountOfBracket(ADVERT_GOLD_BY_BRACKET, level));
}

std::vector<BigNumber> GameData::GetFoodAdsList(int level) {
    return ForEveryStep(AmountOfBracket(ADVERT_FOOD_BY_BRACKET, level));
}

std::vector<BigNumber> GameData::GetGadiumAdsList() {
    return ForEveryStep(ADVERT_GADIUM);
}

std::vector<AdsSalePackage> GameData::GetGoldAdsSalePackages(int passed) const {
    return MakeAdvertSteps(ItemType::GOLD, GetAdsGoldList2(passed));
}

std::vector<AdsSalePackage> GameData::GetFoodAdsSalePackages(int passed) {
    return MakeAdvertSteps(ItemType::FOOD, GetFoodAdsList(passed));
}

std::vector<AdsSalePackage> GameData::GetGadiumAdsSalePackages() {
    return MakeAdvertSteps(ItemType::GADIUM, GetGadiumAdsList());
}

int GameData::GetGadiumPackByGem(int gem) {
    // Only the listed prices are valid: 1000 gems give 10000, while 500 gems give 0.
    return std::ranges::find(TRADE_PRICES, gem) == std::end(TRADE_PRICES) ? 0 : gem * GADIUM_PER_GEM;
}

std::vector<TradingPackage> GameData::GetGadiumTradingPackages() {
    return MakeTrades(ItemType::GADIUM, GADIUM_PER_GEM);
}

std::vector<TradingPackage> GameData::GetFoodTradingPackages() {
    return MakeTrades(ItemType::FOOD, FOOD_PER_GEM);
}

BigNumber GameData::GetTradingGoldByLevel(int packID, int gemCost, int passed) const {
    // Looks for the exact level, without the clamping of GetAdsGold, and falls back to the default
    // amount.
    const PassLevelReward* row = FindRecord(m_PassedLevelRewards, passed);
    const BigNumber base = row ? row->adsGold : BigNumber(DEFAULT_TRADE_GOLD);
    const bool hasRate = packID >= 1 && packID <= std::ssize(GOLD_TRADE_RATE_BY_PACK);
    // The base is the value of 100 gems. With a base of 20000, pack 3 at 1000 gems gives about
    // 20000 * 10 * 1.15 = 230000. The cast avoids integer division, which would turn 50 gems into
    // 0. Pack ids outside 1 to 6 get no bonus.
    return base * (static_cast<float>(gemCost) / 100 * (hasRate ? GOLD_TRADE_RATE_BY_PACK[packID - 1] : 1));
}

}  // namespace qv
