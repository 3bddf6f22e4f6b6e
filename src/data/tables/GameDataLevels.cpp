/*
 * Fills the level, tower and world tables and answers questions about a player's progress from
 * them. Level and tower rewards come from data assets, while world names, world sizes and recipe
 * odds are written out here. Progress is one running count of passed levels, and the world methods
 * walk m_WorldLevelDic to turn that count into a world and a position in it, or back again. The
 * getters that read members need the matching loader to have run first; the equipment drop rules
 * depend only on their argument.
 */
#include "data/GameData.h"

#include "data/loading/Lookup.h"
#include "data/loading/TableRow.h"

namespace qv {

namespace {

// Answer of both world size getters for an id that their table does not cover.
constexpr int LEVELS_OF_UNKNOWN_WORLD = 10;

// The passed levels from which equipment drops get better.
constexpr int SECOND_DROP_TIER = 10;
constexpr int THIRD_DROP_TIER = 20;

}  // namespace

// The asset is mandatory here. A missing amount column counts as 0, and the row's ID becomes the
// level that the gold getters look up.
void GameData::LoadPassLevelRewards() {
    ReadRows(RequireAsset("PassLevel"), [&](const TableRow& row) {
        PassLevelReward reward;
        reward.init(row.Int("ID"), row.Big("Amount", 0), row.Big("GoldDrop", 0), row.Big("GoldAds", 0));
        AddRecord(m_PassedLevelRewards, reward.level, reward);
    });
}

// The tower table is optional, unlike PassLevel: without the asset the method leaves the map as it
// was.
void GameData::LoadPassTowerRewards() {
    const TextAsset* table = GetDataAssets("TowerRewardData");
    if (!table) return;
    ReadRows(*table, [&](const TableRow& row) {
        const int floor = row.Int("ID");
        TowerRewardData reward;
        // Each floor is given the same three entries in this order, zero amounts included.
        reward.Init({{ItemType::GEM, row.Int("Gem", 0)},
                     {ItemType::GOLD, row.Int("Gold", 0)},
                     {ItemType::GADIUM, row.Int("Gadium", 0)}});
        AddRecord(m_PassedTowerRewards, floor, reward);
    });
}

// Stores text ids, which GetWorldNameByID resolves on request. Worlds 2 and 3 count on their texts
// following FIRST_WORLD_NAME directly in the id sequence.
void GameData::LoadWorldName() {
    using namespace Text;
    m_WorldName = {{1, FIRST_WORLD_NAME},
                   {2, FIRST_WORLD_NAME + 1},
                   {3, FIRST_WORLD_NAME + 2},
                   {4, LAST_WORLD_NAME},
                   {5, COMING_SOON}};
}

void GameData::LoadWorldLevel() {
    m_WorldLevelDic = {{1, WORLD1_NUMBER_OF_LEVEL},
                       {2, WORLD2_NUMBER_OF_LEVEL},
                       {3, WORLD3_NUMBER_OF_LEVEL},
                       {4, WORLD4_NUMBER_OF_LEVEL},
                       {5, WORLD5_NUMBER_OF_LEVEL}};
}

void GameData::LoadRecipe() {
    // Cleared first, since AddItem would otherwise add a second set of entries on a reload. The
    // four weights add up to 100, so they read as percentages.
    m_RecipeChanceTable.ClearTable();
    m_RecipeChanceTable.AddItem(RecipeType::Weapon, 20);
    m_RecipeChanceTable.AddItem(RecipeType::Helmet, 40);
    m_RecipeChanceTable.AddItem(RecipeType::Armor, 35);
    m_RecipeChanceTable.AddItem(RecipeType::Wing, 5);
}

// Levels below 1 read row 1. There is no upper clamp, so the table needs a row for the level
// asked.
BigNumber GameData::GetPassedLevelGold(int level) const {
    return RequireRecord(m_PassedLevelRewards, std::max(level, 1), "reward for level").firstTimeGold;
}

BigNumber GameData::GetDroppingGold(int level) const {
    return RequireRecord(m_PassedLevelRewards, std::max(level, 1), "reward for level").droppingGold;
}

// The reference points into the loaded table, so don't keep it across a reload.
const std::vector<ItemPackage>& GameData::GetPassedTowerRewards(int floor) const {
    return RequireRecord(m_PassedTowerRewards, floor, "reward for tower floor").m_rewardPackage;
}

std::string GameData::GetWorldNameByID(int id) const {
    const int* name = FindRecord(m_WorldName, id);
    return GetGameTextByID(name ? *name : Text::COMING_SOON);
}

// Finds the first world whose cumulative size exceeds the count, which needs m_WorldLevelDic to
// iterate in world order. With worlds of 10 and 20 levels, 9 passed gives world 1 and 10 passed
// gives world 2, because world 1 is then complete.
int GameData::GetWorldByLevel(int passed) const {
    int total = 0;
    for (const auto& [world, levels] : m_WorldLevelDic) {
        total += levels;
        if (total > passed) return world;
    }
    // Reached when the passed levels cover all worlds in the table.
    return 0;
}

// An empty result means an unknown world, which has to stay distinct from the 0 that the first
// world yields.
std::optional<int> GameData::CountLevelsBefore(int world) const {
    int total = 0;
    for (const auto& [id, levels] : m_WorldLevelDic) {
        if (id == world) return total;
        total += levels;
    }
    return std::nullopt;
}

int GameData::GetCurrentLevelInWorld(int world, int passed) const {
    const std::optional<int> before = CountLevelsBefore(world);
    // Capped at the world's size: with worlds of 10 and 20 levels, world 2 gives 3 after 13 passed
    // levels and 20 after 45.
    return before ? std::min(passed - *before, GetWorldMaxLevel(world)) : 0;
}

int GameData::GetWorldMaxLevel(int world) const {
    const int* levels = FindRecord(m_WorldLevelDic, world);
    return levels ? *levels : LEVELS_OF_UNKNOWN_WORLD;
}

// Goes the other way, from a position in a world to the overall number: level 3 of world 2 becomes
// 13 when world 1 has 10 levels. An unknown world gives 1.
int GameData::GetConvertedLevel(int world, int levelInWorld) const {
    const std::optional<int> before = CountLevelsBefore(world);
    return before ? *before + levelInWorld : 1;
}

int GameData::GetWorldLevelMaxByID(int id) {
    constexpr int BY_WORLD[] = {WOLRD1_LEVEL_MAX, WOLRD2_LEVEL_MAX, WOLRD3_LEVEL_MAX, WOLRD4_LEVEL_MAX,
                                WOLRD5_LEVEL_MAX};
    // Ids start at 1 and the array at 0. std::ssize is signed, so the comparison with an int id
    // involves no unsigned conversion.
    return id >= 1 && id <= std::ssize(BY_WORLD) ? BY_WORLD[id - 1] : LEVELS_OF_UNKNOWN_WORLD;
}

RecipeType GameData::GetRandomRecipeType() const {
    return m_RecipeChanceTable.GetRandomItem();
}

ChanceTable<Rarity> GameData::GetDropEquipmentItemChance(int passed) {
    // 9 passed levels give no rare drops, 10 give 5 in 100 and 20 give 10 in 100. Common takes the
    // rest, so the weights keep adding up to 100.
    const int rareChance = passed >= THIRD_DROP_TIER ? 10 : passed >= SECOND_DROP_TIER ? 5 : 0;
    ChanceTable<Rarity> rarities;
    rarities.AddItem(Rarity::COMMON, 100 - rareChance);
    rarities.AddItem(Rarity::RARE, rareChance);
    return rarities;
}

int GameData::GetMaxDroppingEquipment(int passed) {
    return passed >= THIRD_DROP_TIER ? 5 : passed >= SECOND_DROP_TIER ? 4 : 3;
}

}  // namespace qv
