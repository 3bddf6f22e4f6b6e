#include "data/GameData.h"

#include <algorithm>
#include <filesystem>

#include "data/equipment/EquipmentItemData.h"
#include "data/loading/Lookup.h"
#include "data/loading/TableRow.h"
#include "data/loading/TableTexts.h"
#include "data/loading/ValueRules.h"
#include "engine/platform/Device.h"
#include "engine/platform/Log.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Engine.h"

namespace qv {

REGISTER_COMPONENT(GameData);

namespace {

template <class Table>
std::vector<int> KeysOf(const Table& table) {
    std::vector<int> keys;
    keys.reserve(table.size());
    for (const auto& [key, record] : table) keys.push_back(key);
    std::ranges::sort(keys);
    return keys;
}

void ReportGap(std::string_view table, std::string_view what, int first, int last) {
    if (first == last) Log::Error("table \"{}\": there is no row for {} {}", table, what, first);
    if (first < last) Log::Error("table \"{}\": there is no row for {} {} to {}", table, what, first, last);
}

/// Code asks the table for every `what` from 1 on, up to `last` where the game sets an end, and a gap would only show
/// when a player reached it.
void ReportMissingRows(std::string_view table, std::string_view what, const std::vector<int>& keys, int last = 0) {
    if (keys.empty()) return Log::Error("table \"{}\": there are no rows", table);
    int next = 1;
    for (int key : keys) {
        ReportGap(table, what, next, key - 1);
        next = std::max(next, key + 1);
    }
    ReportGap(table, what, next, last);
}

/// The loaders take these values, so they are only named here; the content test fails on them.
void ReportNegativeValues(const std::vector<TextAsset>& tables) {
    for (const TextAsset& table : tables) {
        if (!HasValueRules(table.name)) continue;
        ReadRowsUnguarded(table, [&](const TableRow& row) {
            try {
                for (const std::string& breach : NegativeValues(table.name, row)) Log::Error("{}", breach);
            } catch (const DataError&) {
                // Its loader has reported the cell.
            }
        });
    }
}

}  // namespace

GameData::GameData() = default;
GameData::~GameData() = default;

void GameData::OnCreate() {
    if (!ClaimInstance()) return;
    m_Making.Begin(MayTakeFrames(), Make());
}

Stages GameData::Make() {
    try {
        if (m_DataText.empty()) m_DataText = Engine::Get<TableTexts>().Take();
        co_await LoadAll();
        // The tables that are loaded again later are read from their texts then, as the first time without help. The
        // languages' texts are kept as read: the profile's language step and the settings load them again.
        for (TextAsset& asset : m_DataText) {
            if (!std::ranges::count(m_LanguageInfoList, asset.name, &LanguageInfo::fileName)) asset.parsed = nullptr;
        }
    } catch (const std::exception& error) {
        // Without an instance, no profile can be loaded against half of the tables and then saved.
        m_Instance = nullptr;
        Engine::Get<Device>().Abort(std::string("The game cannot start: ") + error.what());
    }
}

// Texts come before the VIP lines, abilities before equipment, and courier prices before the courier. A frame may end
// at the pause, between two shares that cost about the same: each frame that the tables take lengthens the launch.
Stages GameData::LoadAll() {
    LoadLanguageInfo();
    LoadGameText(GetCurrentLanguage());
    LoadStatDescription();

    LoadUnlockCharacterCondition();
    LoadCharacter();
    LoadSpecialAbilityConfig();
    LoadCharacterBaseEquipment();
    LoadWeapon();
    LoadHelmet();
    LoadArmor();
    LoadWing();
    LoadDrone();
    LoadPetPrice();
    LoadDroneWeapon();
    LoadGearConfig();
    LoadGearCostConfig();
    LoadGoldDropConfig();
    LoadFuseValue();
    LoadFuseCost();
    LoadTalentUpgradeCost();
    LoadEXPRequirement();
    LoadEnemy();
    LoadEnemyAttackDataConfig();
    co_yield Stages::PAUSE;
    LoadOnlinePackage();
    LoadPrice();
    LoadPassLevelRewards();
    LoadPassTowerRewards();
    SetupCraftingData();
    SetupCraftingDataUI();
    LoadSkillTree();
    LoadLootBoxData("NormalBox", m_LootBoxNormal);
    LoadLootBoxData("VideoBox", m_LootBoxVideo);
    LoadLootBoxData("EpicBox", m_LootBoxEpic);
    LoadLootBoxData("LegendBox", m_LootBoxLegend);
    LoadAchievementData();

    LoadIAPPack();
    LoadFoodPackages();
    LoadEquipmentPackage();
    LoadVipPointBoard();
    LoadVipConfig();
    LoadDailyQuestStreakBonus();
    LoadStarRewardData();
    LoadVIPRewardPacks();
    LoadTutorialDefaultProcess();
    LoadPrivilegePack();
    LoadWorldName();
    LoadWorldLevel();
    LoadGameTips();
    LoadRecipe();
    LoadCourierConfig();
    LoadEndlessReward();

    ReportMissingRows("Experience", "level", KeysOf(m_LevelEXPRequirements));
    ReportMissingRows("TalentTreeUpgradeCost", "level", KeysOf(m_TalentUpgradePrice));
    ReportMissingRows("PetPrice", "level", KeysOf(m_PetPrices));
    const int topPieceLevel = GetEquipItemMaxLevel(EquipmentItemData::MAX_RANK);
    ReportMissingRows("WeaponPrice", "level", KeysOf(m_WeaponPrice), topPieceLevel);
    ReportMissingRows("HelmetPrice", "level", KeysOf(m_HelmetPrice), topPieceLevel);
    ReportMissingRows("ArmorPrice", "level", KeysOf(m_ArmorPrice), topPieceLevel);
    ReportMissingRows("WingPrice", "level", KeysOf(m_WingPrice), topPieceLevel);
    ReportMissingRows("PassLevel", "level", KeysOf(m_PassedLevelRewards));
    ReportMissingRows("GoldDrop", "world", KeysOf(m_GoldDropConfigs));
    if (GetDataAssets("TowerRewardData")) ReportMissingRows("TowerRewardData", "floor", KeysOf(m_PassedTowerRewards));

    // The profile picks its month later; a broken gift table must not wait until then to show.
    for (int month : {1, 2}) LoadDailyGiftPack(month);
    m_DailyGiftPacks.clear();
    ReportNegativeValues(m_DataText);
}

const TextAsset* GameData::GetDataAssets(std::string_view name) const {
    return FindFirst(m_DataText, [&](const TextAsset& asset) { return asset.name == name; });
}

const TextAsset& GameData::RequireAsset(std::string_view name) const {
    if (const TextAsset* asset = GetDataAssets(name)) return *asset;
    throw DataError("table \"" + std::string(name) + "\" is missing");
}

}  // namespace qv
