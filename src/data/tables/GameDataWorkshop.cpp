/*
 * Loads the tables for gear, fusing and crafting, and answers what each step costs or is likely to
 * give. Gear costs and fuse rows are lists searched by level, or by rarity and rank. Crafting
 * works per material: EntryFor picks the table of its rarity and the entry of its rank, then
 * GetCraftingFee adds up the fees and BlendChances merges the weights. The chances and their UI
 * counterparts share this code but read separate tables, so the two sets can differ.
 */
#include "data/GameData.h"

#include "data/equipment/EquipmentItemData.h"
#include "data/loading/Lookup.h"
#include "data/loading/TableRow.h"

namespace qv {

namespace {

constexpr size_t RARITY_COUNT = 4;

/// One table for each rarity of material, common first.
template <class Table>
using ByRarity = std::array<Table*, RARITY_COUNT>;

using WeightTable = std::map<int, GameData::RarityWeights>;

/// The entry for a material's rarity and rank; null for a rarity outside the four.
template <class Entry>
const Entry* EntryFor(const EquipmentItemData& material, const ByRarity<const std::map<int, Entry>>& tables) {
    // A rarity of 0 wraps round to a huge unsigned number, so the single comparison below turns
    // away values at both ends.
    const size_t index = static_cast<size_t>(material.GetRarity()) - 1;
    return index < tables.size() ? &RequireRecord(*tables[index], material.rk, "crafting row for rank") : nullptr;
}

/// A row's place says which material it describes: five ranks of each rarity in turn.
void ReadCraftingWeights(const TextAsset& table, const ByRarity<WeightTable>& weights) {
    ReadRows(table, [&](const TableRow& row) {
        row.Int("Rank");
        // Row 7 gives 7 / 5 = 1, the rare table, and 7 % 5 + 1 = rank 3. The minimum keeps rows
        // from 20 on in the legend table instead of past the array's end.
        const size_t rarity = std::min<size_t>(row.Index() / EquipmentItemData::MAX_RANK, RARITY_COUNT - 1);
        AddRecord(*weights[rarity], row.Index() % EquipmentItemData::MAX_RANK + 1,
                  {row.Float("Common", 0), row.Float("Rare", 0), row.Float("Epic", 0), row.Float("Legend", 0)});
    });
}

// Adds the weights of the materials and scales them to per cent. Rows of {80, 20, 0, 0} and {40,
// 40, 20, 0} add up to {120, 60, 20, 0}, a total of 200, which gives 60, 30, 10 and 0.
GameData::RarityWeights BlendChances(const GameData::Materials& materials, const ByRarity<const WeightTable>& weights) {
    GameData::RarityWeights sums{};
    for (const auto& material : materials) {
        const GameData::RarityWeights* row = EntryFor(*material, weights);
        if (!row) continue;
        for (size_t result = 0; result < RARITY_COUNT; ++result) sums[result] += (*row)[result];
    }
    const float total = sums[0] + sums[1] + sums[2] + sums[3];
    // No materials, or none with a known rarity, would mean dividing by zero; the four zeros go
    // back as they are.
    if (total == 0) return sums;
    for (float& sum : sums) sum = sum / total * 100;
    return sums;
}

}  // namespace

void GameData::LoadGearConfig() {
    ReadRows(RequireAsset("GearStat"), [&](const TableRow& row) {
        std::vector<EquipmentType> kinds;
        for (int kind : row.IntList("EquipmentType", ',')) kinds.push_back(static_cast<EquipmentType>(kind));
        GearDataConfig gear;
        gear.Init(row.Int("ID"), row.Enum<StatType>("StatType", 0), std::move(kinds),
                  row.LevelValues(GearData::MAX_LEVEL), row.Int("DesID", 0), row.Int("RatePoint", 0));
        AddRecord(m_GearDataConfigs, gear.id, gear);
    });
}

void GameData::LoadGearCostConfig() {
    ReadRows(RequireAsset("GearCost"), [&](const TableRow& row) {
        GearCost cost;
        cost.init(row.Int("ID"), row.Int("Gold", 0), row.Int("CvGold", 0), row.Int("Dust", 0), row.Int("CvDust", 0),
                  row.Int("Gem", 0));
        // Rows are appended and GetGearCost takes the first match, so the list should be empty
        // beforehand: a level loaded twice keeps the cost of its first row.
        m_GearCosts.push_back(cost);
    });
}

void GameData::LoadFuseValue() {
    ReadRows(RequireAsset("Fuse"), [&](const TableRow& row) {
        row.Int("ID");
        FuseDataConfig worth;
        worth.Init(row.Enum<Rarity>("Rarity", 1), row.Int("Rank", 0), row.Int("RarityValue", 0),
                   row.Int("RankBonus", 0), row.Int("LevelBonus", 0));
        m_FuseDataConfigs.push_back(worth);
    });
}

void GameData::LoadFuseCost() {
    ReadRows(RequireAsset("FuseCost"), [&](const TableRow& row) {
        row.Int("ID");
        FuseCost cost;
        cost.Init(row.Enum<Rarity>("Rarity", 1), row.Int("Rank", 0), row.Int("Cost", 0));
        m_FuseCosts.push_back(cost);
    });
}

// Fees need an entry for each rank from 1 to 5, as EntryFor requires the record of the material's
// rank.
void GameData::SetupCraftingData() {
    m_FeeCommonByRank = {{1, 1000}, {2, 2000}, {3, 3000}, {4, 4000}, {5, 5000}};
    m_FeeRareByRank = {{1, 5000}, {2, 7500}, {3, 10000}, {4, 15000}, {5, 20000}};
    m_FeeEpicByRank = {{1, 25000}, {2, 35000}, {3, 50000}, {4, 70000}, {5, 100000}};
    m_FeeLegendByRank = {{1, 1000000}, {2, 2000000}, {3, 3000000}, {4, 4000000}, {5, 5000000}};
    ReadCraftingWeights(RequireAsset("Crafting"),
                        {&m_RarityCommonByRank, &m_RarityRareByRank, &m_RarityEpicByRank, &m_RarityLegendByRank});
}

void GameData::SetupCraftingDataUI() {
    ReadCraftingWeights(RequireAsset("CraftingUI"), {&m_RarityCommonByRankUI, &m_RarityRareByRankUI,
                                                     &m_RarityEpicByRankUI, &m_RarityLegendByRankUI});
}

const GearDataConfig* GameData::GetGearConfigData(int id) const {
    return m_GearDataConfigs.Find(id);
}

const GearDataConfig* GameData::GetRandomGear(EquipmentType type, const std::vector<int>& exceptIDs) const {
    ChanceTable<const GearDataConfig*> gears;
    for (const auto& [id, gear] : m_GearDataConfigs) {
        const bool isExcepted = std::ranges::find(exceptIDs, id) != exceptIDs.end();
        if (!isExcepted && gear.IsGoodForEquipmentType(type)) gears.AddItem(&gear, gear.ratePoint);
    }
    return gears.GetRandomItem();
}

// The bounds are inclusive: 5 is still COMMON, 6 and 10 are RARE, 15 is EPIC and 16 is LEGEND.
Rarity GameData::GetGearRarityByLevel(int level) {
    if (level <= 5) return Rarity::COMMON;
    if (level <= 10) return Rarity::RARE;
    return level <= 15 ? Rarity::EPIC : Rarity::LEGEND;
}

const GearCost* GameData::GetGearCost(int level) const {
    return FindFirst(m_GearCosts, [&](const GearCost& cost) { return cost.level == level; });
}

BigNumber GameData::GetConvertGearGoldCost(Rarity rarity) {
    switch (rarity) {
        case Rarity::RARE: return 5000;
        case Rarity::EPIC: return 20000;
        case Rarity::LEGEND: return 30000;
        default: return 1000;
    }
}

int GameData::GetConvertGearGadiumCost(Rarity rarity) {
    switch (rarity) {
        case Rarity::COMMON: return 200;
        case Rarity::RARE: return 500;
        case Rarity::LEGEND: return 2000;
        // EPIC lands here, along with values outside the enum, whereas in GetConvertGearGoldCost
        // it is COMMON that takes the default.
        default: return 1000;
    }
}

// The level plays no part in the search: one row serves a rarity and rank, and GetFuseValue hands
// it the level afterwards.
const FuseDataConfig* GameData::GetFuseDataConfig(Rarity rarity, int rank, int /*level*/) const {
    return FindFirst(m_FuseDataConfigs,
                     [&](const FuseDataConfig& worth) { return worth.rarity == rarity && worth.rank == rank; });
}

int GameData::GetFuseValue(Rarity rarity, int rank, int level) const {
    const FuseDataConfig* worth = GetFuseDataConfig(rarity, rank, level);
    return worth ? worth->GetFuseValue(level) : 0;
}

const FuseCost* GameData::GetFuseCostData(Rarity rarity, int rank) const {
    return FindFirst(m_FuseCosts, [&](const FuseCost& cost) { return cost.rarity == rarity && cost.rank == rank; });
}

// A missing row also gives 0; a caller that must tell it from a cost of 0 can test GetFuseCostData
// for null.
int GameData::GetFuseCost(Rarity rarity, int rank) const {
    const FuseCost* cost = GetFuseCostData(rarity, rank);
    return cost ? cost->cost : 0;
}

GameData::RarityWeights GameData::GetRarityDropRate(const Materials& materials) const {
    return BlendChances(materials,
                        {&m_RarityCommonByRank, &m_RarityRareByRank, &m_RarityEpicByRank, &m_RarityLegendByRank});
}

GameData::RarityWeights GameData::GetRarityDropRateUI(const Materials& materials) const {
    return BlendChances(
        materials, {&m_RarityCommonByRankUI, &m_RarityRareByRankUI, &m_RarityEpicByRankUI, &m_RarityLegendByRankUI});
}

// A common material of rank 3 and a rare one of rank 2 cost 3000 + 7500 = 10500. One outside the
// four rarities adds nothing.
BigNumber GameData::GetCraftingFee(const Materials& materials) const {
    const ByRarity<const FeeByRank> fees = {&m_FeeCommonByRank, &m_FeeRareByRank, &m_FeeEpicByRank, &m_FeeLegendByRank};
    BigNumber total;
    for (const auto& material : materials) {
        if (const int* fee = EntryFor(*material, fees)) total += *fee;
    }
    return total;
}

}  // namespace qv
