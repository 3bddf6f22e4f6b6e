/*
 * Opens loot boxes: GetRandomLootBoxReward combines gold that grows with the player's level, a
 * guaranteed piece for the better boxes, and weighted draws from the box's table. LoadLootBoxData
 * fills those tables, which must happen before a box is opened. Equipment is picked through the
 * random equipment getters, which may find nothing, so a box can hold fewer rewards than it has
 * draws. Opening the first video box also changes the player's profile.
 */
#include "data/GameData.h"

#include "data/loading/TableRow.h"
#include "engine/scene/Random.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"

namespace qv {

namespace {

constexpr int FIRST_VIDEO_BOX_GOLD = 5000;
constexpr int LEGEND_BOX_DRAWS = 4;

// Adds a small jitter around the level to a base and a share that grows per ten levels. Range
// excludes its upper bound, so level 11 with 1250 and 1000 gives 10 to 12 + 1250 + 1000, or 2260
// to 2262. The floor of 1 matters at level 1, where the jitter could be 0.
int RollLevelGold(int level, float perTenLevels, int base) {
    const int jitter = std::max(Random::Range(level - 1, level + 2), 1);
    return jitter + ToInt(static_cast<float>(level - 1) / 10 * perTenLevels) + base;
}

/// Adds nothing when the pick found no piece.
void AddPiece(std::vector<ItemPackage>& rewards, const EquipmentConfigData* piece, int amount) {
    if (!piece) return;
    // The item type tells only the kind of equipment; i2 carries the id of the exact piece.
    rewards.emplace_back(ToItemType(piece->equipmentType).value(), amount).i2 = piece->id;
}

// Rolls the kind first and then a piece of the fixed rarity. If the chosen kind has no piece of
// that rarity, nothing is added and no other kind is tried.
void AddGuaranteedPiece(const GameData& data, std::vector<ItemPackage>& rewards, Rarity rarity) {
    ChanceTable<EquipmentType> kinds;
    kinds.AddItem(EquipmentType::HELMET, 35);
    kinds.AddItem(EquipmentType::ARMOR, 35);
    kinds.AddItem(EquipmentType::WEAPON, 20);
    kinds.AddItem(EquipmentType::WING, 10);
    AddPiece(rewards, data.GetRandomEquipmentConfigData(kinds.GetRandomItem(), rarity), 1);
}

void AddDraws(const GameData& data, std::vector<ItemPackage>& rewards, const std::vector<LootBoxData>& table,
              int draws) {
    // Holds pointers into the caller's table, so the table must not change while the draws run.
    // Rows are not removed after a draw, and the same one can come up again.
    ChanceTable<const LootBoxData*> rows;
    for (const LootBoxData& row : table) rows.AddItem(&row, row.chance);

    for (int draw = 0; draw < draws; ++draw) {
        const LootBoxData* row = rows.GetRandomItem();
        // Without a row to pick, further draws would not help either, so the loop ends.
        if (!row) return;
        // An equipment row names only kind and rarity, so it is exchanged for a concrete piece and
        // never added as it stands.
        if (const auto kind = ToEquipmentType(row->type)) {
            AddPiece(rewards, data.GetRandomEquipmentConfigData(*kind, row->rarity), row->amount);
            continue;
        }
        ItemPackage& reward = rewards.emplace_back(row->type, row->amount);
        if (const auto recipe = ToRecipeType(row->type)) {
            reward.initRecipe(Recipe(*recipe, CharacterType::ALL, row->amount), row->amount);
        }
    }
}

}  // namespace

// Appends to data without clearing it, so the caller has to pass an empty list for a fresh load.
void GameData::LoadLootBoxData(std::string_view sheet, std::vector<LootBoxData>& data) const {
    ReadRows(RequireAsset(sheet), [&](const TableRow& row) {
        data.push_back({row.Int("ID"), row.Enum<ItemType>("ItemID", -1), row.Int("Amount", -1), row.Int("Chance", -1),
                        row.Enum<Rarity>("Rarity", 1)});
    });
}

std::vector<ItemPackage> GameData::GetRandomLootBoxReward(BoxType type) const {
    const auto profile = ProfileManager::MyProfile();
    const int level = std::max(profile->lv, 1);

    std::vector<ItemPackage> rewards;
    switch (type) {
        case BoxType::NORMAL:
            // Range(0, 2) yields 0 or 1, so a normal box contains gold half of the time.
            if (Random::Range(0, 2) == 1) rewards.emplace_back(ItemType::GOLD, GetFixedNormalBoxGold(level));
            AddDraws(*this, rewards, m_LootBoxNormal, 1);
            break;
        case BoxType::EPIC:
            rewards.emplace_back(ItemType::GOLD, GetFixedEpicBoxGold(level));
            FixedEpicBox(rewards);
            AddDraws(*this, rewards, m_LootBoxEpic, 1);
            break;
        case BoxType::LEGEND:
            FixedLegendBox(rewards);
            AddDraws(*this, rewards, m_LootBoxLegend, LEGEND_BOX_DRAWS);
            break;
        case BoxType::VIDEO:
            if (profile->IsFirstWatchVideo()) {
                // Marked as soon as the first box is opened, so that the next video box takes the
                // other branch.
                profile->MarkPassedFirstWatch();
                rewards.emplace_back(ItemType::GOLD, FIRST_VIDEO_BOX_GOLD);
                AddPiece(rewards, GetRandomLazrWeaponConfigDataByRarity(Rarity::RARE), 1);
            } else {
                rewards.emplace_back(ItemType::GOLD, GetFixedVideoBoxGold(level));
                AddDraws(*this, rewards, m_LootBoxVideo, 1);
            }
            break;
    }
    return rewards;
}

void GameData::FixedEpicBox(std::vector<ItemPackage>& rewards) const {
    AddGuaranteedPiece(*this, rewards, Rarity::RARE);
}

void GameData::FixedLegendBox(std::vector<ItemPackage>& rewards) const {
    AddGuaranteedPiece(*this, rewards, Rarity::LEGEND);
}

int GameData::GetFixedNormalBoxGold(int level) {
    return RollLevelGold(level, 1250, 1000);
}

int GameData::GetFixedEpicBoxGold(int level) {
    return RollLevelGold(level, 2500, 4000);
}

int GameData::GetFixedVideoBoxGold(int level) {
    return RollLevelGold(level, 6000, 1000);
}

}  // namespace qv
