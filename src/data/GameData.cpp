#include "data/GameData.h"

#include "data/loading/Lookup.h"
#include "data/loading/TableTexts.h"
#include "engine/platform/Device.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Engine.h"

namespace qv {

REGISTER_COMPONENT(GameData);

GameData::GameData() = default;
GameData::~GameData() = default;

void GameData::OnCreate() {
    if (!ClaimInstance()) return;
    try {
        if (m_DataText.empty()) m_DataText = Engine::Get<TableTexts>().Take();
        LoadAll();
        // The tables that are loaded again later are read from their texts then, as the first time without help.
        for (TextAsset& asset : m_DataText) asset.parsed = nullptr;
    } catch (const std::exception& error) {
        // Without an instance, no profile can be loaded against half of the tables and then saved.
        m_Instance = nullptr;
        Engine::Get<Device>().Abort(std::string("The game cannot start: ") + error.what());
    }
}

// Texts come before the VIP lines, abilities before equipment, and courier prices before the courier.
void GameData::LoadAll() {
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

    // The profile picks its month later; a broken gift table must not wait until then to show.
    for (int month : {1, 2}) LoadDailyGiftPack(month);
    m_DailyGiftPacks.clear();
}

const TextAsset* GameData::GetDataAssets(std::string_view name) const {
    return FindFirst(m_DataText, [&](const TextAsset& asset) { return asset.name == name; });
}

const TextAsset& GameData::RequireAsset(std::string_view name) const {
    if (const TextAsset* asset = GetDataAssets(name)) return *asset;
    throw DataError("table \"" + std::string(name) + "\" is missing");
}

}  // namespace qv
