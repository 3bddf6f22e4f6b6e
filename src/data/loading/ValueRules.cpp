#include "data/loading/ValueRules.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/loading/TableRow.h"

namespace qv {
namespace {

struct Columns {
    std::vector<std::string_view> tables, columns;
};

const Columns NEVER_NEGATIVE[] = {
    {{"WeaponPrice", "HelmetPrice", "ArmorPrice", "WingPrice", "PetPrice"}, {"Price"}},
    {{"GearCost"}, {"Gold", "CvGold", "Dust", "CvDust", "Gem"}},
    {{"FuseCost"}, {"Cost"}},
    {{"TalentTreeUpgradeCost"}, {"Gold", "Point"}},
    {{"NormalBox", "VideoBox", "EpicBox", "LegendBox"}, {"Amount", "Chance"}},
    {{"DG_Month_1", "DG_Month_2"}, {"Amount"}},
    {{"PassLevel"}, {"Amount", "GoldDrop", "GoldAds"}},
    {{"TowerRewardData"}, {"Gem", "Gold", "Gadium"}},
    {{"GoldDrop"}, {"1", "2", "3", "4", "5", "6", "7"}},
    {{"Crafting", "CraftingUI"}, {"Common", "Rare", "Epic", "Legend"}},
    {{"Fuse"}, {"RarityValue", "RankBonus", "LevelBonus"}},
    {{"Enemy"}, {"Health", "IncreaseHealth", "EXP"}},
    {{"Character"}, {"HP", "IncHP"}},
    {{"Experience"}, {"EXP"}},
};

const Columns* RulesOf(std::string_view table) {
    const auto found = std::ranges::find_if(NEVER_NEGATIVE, [&](const Columns& rule) {
        return std::ranges::find(rule.tables, table) != rule.tables.end();
    });
    return found == std::end(NEVER_NEGATIVE) ? nullptr : &*found;
}

}  // namespace

bool HasValueRules(std::string_view table) {
    return RulesOf(table) != nullptr;
}

std::vector<std::string> NegativeValues(std::string_view table, const TableRow& row) {
    std::vector<std::string> breaches;
    const Columns* rule = RulesOf(table);
    if (!rule) return breaches;
    for (const std::string_view column : rule->columns) {
        if (row.Big(column, 0) < 0) {
            breaches.push_back(
                fmt::format("{}, row {}, {}: {} is below 0", table, row.Index(), column, row.Text(column)));
        }
    }
    return breaches;
}

}  // namespace qv
