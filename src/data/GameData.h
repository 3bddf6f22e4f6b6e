#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/BigNumber.h"
#include "core/collections/ChanceTable.h"
#include "core/collections/OrderedMap.h"
#include "core/managers/SingleInstance.h"
#include "data/Text.h"
#include "data/companions/CourierDataConfig.h"
#include "data/companions/DroneDataConfig.h"
#include "data/enemies/EnemyDataConfig.h"
#include "data/enemies/EnemyType.h"
#include "data/enemies/GoldDrop.h"
#include "data/equipment/EquipmentConfigData.h"
#include "data/equipment/GearDataConfig.h"
#include "data/equipment/UpgradePrices.h"
#include "data/heroes/CharacterDataConfig.h"
#include "data/heroes/SkillConfig.h"
#include "data/items/BoxType.h"
#include "data/modes/GameMode.h"
#include "data/rewards/RewardRecords.h"
#include "data/shop/AdsSalePackage.h"
#include "data/shop/IAPPackage.h"
#include "data/shop/TradingPackage.h"
#include "data/shop/VipRecords.h"
#include "data/texts/Descriptions.h"
#include "data/texts/LanguageInfo.h"
#include "engine/scene/Component.h"
#include "engine/scene/Stages.h"

namespace qv {

class EquipmentItemData;
enum class TutorialType;

struct ParsedTable;

/// One table as it lies in the assets.
struct TextAsset {
    std::string name;
    std::string text;
    /// The text already read as JSON, or null: the rows are then read from the text when the table is loaded.
    std::shared_ptr<const ParsedTable> parsed;
};

/// The single owner of the game's configuration. It loads every table when it is created and then answers look-ups.
///
/// A look-up that answers a pointer gives null for a key that its table lacks. One that answers a reference or a number
/// is meant for keys taken from loaded data and throws `std::out_of_range` for any other, unless it says otherwise.
/// Records keep their addresses for the whole run.
class GameData final : public Component, public SingleInstance<GameData> {
public:
    using WeaponList = std::vector<const WeaponConfigData*>;
    using HelmetList = std::vector<const HelmetConfigData*>;
    using ArmorList = std::vector<const ArmorConfigData*>;
    using WingList = std::vector<const WingConfigData*>;
    using PackList = std::vector<std::shared_ptr<IAPPackage>>;
    using CourierList = std::vector<std::shared_ptr<CourierDataConfig>>;
    using Materials = std::vector<std::shared_ptr<EquipmentItemData>>;
    /// For a common, rare, epic and legend result.
    using RarityWeights = std::array<float, 4>;

    static constexpr int LEGEND_BOX_KEY_PRICE = 20;
    static constexpr int WORLD_ENABLED = 1;
    static constexpr int LEVEL_REQUIRED_TUT_CRAFTING = 5;
    static constexpr int LEVEL_REQUIRED_TUT_UPGRADE = 1;
    static constexpr int COURIER_LEVEL_MAX = 10;
    static constexpr const char* PAID_MISSING_PRIORITY_CARD_DAY = "2020-09-15";
    static constexpr int ENDLESS_REQUIRE_UNLOCK = 100;
    static constexpr int BOSSMODE_REQUIRE_UNLOCK = 16;
    static constexpr int TOWER_REQUIRE_UNLOCK = 15;
    static constexpr int WORLD1_NUMBER_OF_LEVEL = 20;
    static constexpr int WORLD2_NUMBER_OF_LEVEL = 20;
    static constexpr int WORLD3_NUMBER_OF_LEVEL = 20;
    static constexpr int WORLD4_NUMBER_OF_LEVEL = 20;
    static constexpr int WORLD5_NUMBER_OF_LEVEL = 20;
    static constexpr int WOLRD1_LEVEL_MAX = 20;
    static constexpr int WOLRD2_LEVEL_MAX = 40;
    static constexpr int WOLRD3_LEVEL_MAX = 60;
    static constexpr int WOLRD4_LEVEL_MAX = 80;
    static constexpr int WOLRD5_LEVEL_MAX = 100;
    static constexpr int ENDLESS_BASE_LEVEL_NORMAL = 15;
    static constexpr int ENDLESS_BASE_LEVEL_HEROIC = 50;
    static constexpr int ENDLESS_LEVEL_PER_WORLD = 8;
    static constexpr int ENDLESS_GOLD_DROP_RATE = 2;
    static constexpr int ENDLESS_GADIUM_DROP_RATE = 1;
    static constexpr float ENDLESS_BASE_INCREASE_PERCENT = 1.05f;
    static constexpr float ENDLESS_BASE_INCREASE_GOLD_DROP_RATE = 1.05f;
    /// By `EnemyType`.
    static constexpr std::array<int, 5> ENDLESS_BASE_HP = {70, 150, 380, 0, 15000};
    static constexpr int TOWER_BASE_LEVEL_NORMAL = 10;
    static constexpr int TOWER_BASE_LEVEL_HARD = 20;
    /// By rarity, common first.
    static constexpr std::array<int, 4> CRAFTING_DUST_POINT = {1, 5, 10, 30};

    GameData();
    ~GameData() override;

    /// A table that is missing or is no array of rows stops the game. Made in a scene change, the tables are loaded
    /// a share a frame, and the managers after this one wait for them.
    void OnCreate() override;
    bool IsBeingMade() const override { return m_Making.IsGoingOn(); }
    void MakeMore() override { m_Making.Next(); }
    const TextAsset* GetDataAssets(std::string_view name) const;

    // Languages and texts
    /// Empty for an id without a text, which is logged once for each language.
    std::string GetGameTextByID(int id) const;
    static LANGUAGE_ID GetCurrentLanguage();
    static void SetCurrentLanguage(LANGUAGE_ID language);
    /// Switches to a language and announces it. A table with a bad row throws and changes nothing.
    void LoadGameText(LANGUAGE_ID language);
    const std::vector<LanguageInfo>& GetLanguageList() const { return m_LanguageInfoList; }
    const LanguageInfo* GetLanguageInfo(std::string_view deviceLanguage) const;
    std::string GetStatDescriptionFormat(StatType type) const;
    std::string GetRandomGameTip() const;
    std::string GetLevelDifficultyName(LevelDifficulty difficulty) const;

    // Heroes and skills
    const CharacterDataConfig& GetCharacterDataConfig(int id) const;
    const CharacterDataConfig& GetCharacterDataConfig(CharacterType hero) const;
    void SetCharacterDataConfig(int id, const CharacterDataConfig& config);
    const SpecialAbilityConfigs* GetSpecialAbilityConfig(int id) const;
    const UnlockCharacterCondition& GetUnlockCharacterCondition(CharacterType hero) const;
    const CharacterBaseEquipment& GetCharacterBaseEquipment(CharacterType hero) const;
    static ItemPackage GetUnlockPrice(CharacterType hero);
    static std::string GetCharacterName(CharacterType hero);
    int GetLevelRequireEXP(int level) const;
    /// The highest level that a hero can reach. The experience table has one more row, for the bar shown there.
    int GetTopHeroLevel() const;
    /// Throws a `MissingRowError` unless the hero has a row that gives him health at every level up to the top one.
    void RequireHeroHealth(CharacterType hero) const;
    const SkillConfig* GetSkillConfig(int id) const;
    const std::vector<SkillOnBoard>& GetCharacterSkill() const { return m_TalenSkillBoard; }
    const SkillOnBoard* GetCharacterSkill(int id) const;
    const TalentUpgradePrice* GetTalentUpgradePriceConfig(int level) const;
    /// -1 at the last level.
    BigNumber GetTalentUpgradePrice(int level) const;

    // Drones and couriers
    const DroneDataConfig* GetDroneConfigData(int id) const;
    const WeaponConfigData* GetDroneWeaponConfigData(int id) const;
    int GetUpgradePetPrice(int level) const;
    const OrderedMap<int, PriceData>& GetPetPriceBoard() const { return m_PetPrices; }
    /// Builds the list anew, with every courier locked and at level 1.
    CourierList GetAllCourierConfigData();
    /// The first courier when none has the id.
    std::shared_ptr<CourierDataConfig> GetCourierDataByID(int id) const;

    // Equipment
    static StatType GetStatTypeByName(std::string_view name);
    static int GetEquipItemMaxLevel(int rank);
    static std::string GetEquipmentItemSpriteName(int id, EquipmentType type);
    static Color GetRarityColor(Rarity rarity);
    const WeaponConfigData* GetWeaponConfigData(int id) const;
    const WeaponConfigData& GetWeaponDataConfig(int id) const;
    const HelmetConfigData* GetHelmetDataConfig(int id) const;
    const ArmorConfigData* GetArmorDataConfig(int id) const;
    const WingConfigData* GetWingDataConfig(int id) const;
    const EquipmentConfigData* GetEquipmentConfigData(int id, EquipmentType type) const;
    const EquipmentConfigData* GetEquipmentConfigData(int id, ItemType type) const;
    BigNumber GetEquipmentPrice(EquipmentType type, int id, int level, Rarity rarity) const;
    WeaponList GetLarz_WeaponDataConfig() const { return m_Larz_WeaponDataConfigs; }
    WeaponList GetHank_WeaponDataConfig() const { return m_Hank_WeaponDataConfigs; }
    WeaponList GetFenrir_WeaponDataConfig() const { return m_Fenrir_WeaponDataConfigs; }
    WeaponList GetAda_WeaponDataConfig() const { return m_Ada_WeaponDataConfigs; }
    WeaponList GetActiveLarz_WeaponDataConfig() const { return m_ActiveLarz_WeaponDataConfigs; }
    WeaponList GetActiveHank_WeaponDataConfig() const { return m_ActiveHank_WeaponDataConfigs; }
    WeaponList GetActiveFenrir_WeaponDataConfig() const { return m_ActiveFenrir_WeaponDataConfigs; }
    WeaponList GetActiveAda_WeaponDataConfig() const { return m_ActiveAda_WeaponDataConfigs; }
    HelmetList GetLarz_HelmetDataConfig() const { return m_Larz_HelmetDataConfigs; }
    HelmetList GetHank_HelmetDataConfig() const { return m_Hank_HelmetDataConfigs; }
    HelmetList GetFenrir_HelmetDataConfig() const { return m_Fenrir_HelmetDataConfigs; }
    HelmetList GetAda_HelmetDataConfig() const { return m_Ada_HelmetDataConfigs; }
    ArmorList GetLarz_ArmorDataConfig() const { return m_Larz_ArmorDataConfigs; }
    ArmorList GetHank_ArmorDataConfig() const { return m_Hank_ArmorDataConfigs; }
    ArmorList GetFenrir_ArmorDataConfig() const { return m_Fenrir_ArmorDataConfigs; }
    ArmorList GetAda_ArmorDataConfig() const { return m_Ada_ArmorDataConfigs; }
    WingList GetLarz_AccessoryDataConfig() const { return m_Larz_WingDataConfigs; }
    WingList GetHank_AccessoryDataConfig() const { return m_Hank_WingDataConfigs; }
    WingList GetFenrir_AccessoryDataConfig() const { return m_Fenrir_WingDataConfigs; }
    WingList GetAda_AccessoryDataConfig() const { return m_Ada_WingDataConfigs; }

    // Random equipment: null when nothing of the rarity is there to pick
    const EquipmentConfigData* GetRandomEquipmentConfigByRarity(Rarity rarity) const;
    const EquipmentConfigData* GetRandomEquipmentConfigData(EquipmentType type, Rarity rarity) const;
    const WeaponConfigData* GetRandomWeaponConfigDataByRarity(Rarity rarity, bool isCheckPassedLevel) const;
    const HelmetConfigData* GetRandomHelmetConfigDataByRarity(Rarity rarity, bool isCheckPassedLevel) const;
    const ArmorConfigData* GetRandomArmorConfigDataByRarity(Rarity rarity, bool isCheckPassedLevel) const;
    const WingConfigData* GetRandomWingConfigDataByRarity(Rarity rarity, bool isCheckPassedLevel) const;
    const WeaponConfigData* GetRandomLazrWeaponConfigDataByRarity(Rarity rarity) const;
    const HelmetConfigData* GetRandomLazrHelmetConfigDataByRarity(Rarity rarity) const;
    const ArmorConfigData* GetRandomLazrArmorConfigDataByRarity(Rarity rarity) const;
    const WingConfigData* GetRandomLazrWingConfigDataByRarity(Rarity rarity) const;
    const WeaponConfigData* GetRandomHankWeaponConfigDataByRarity(Rarity rarity) const;
    const HelmetConfigData* GetRandomHankHelmetConfigDataByRarity(Rarity rarity) const;
    const ArmorConfigData* GetRandomHankArmorConfigDataByRarity(Rarity rarity) const;
    const WingConfigData* GetRandomHankWingConfigDataByRarity(Rarity rarity) const;
    const WeaponConfigData* GetRandomFenrirWeaponConfigDataByRarity(Rarity rarity) const;
    const HelmetConfigData* GetRandomFenrirHelmetConfigDataByRarity(Rarity rarity) const;
    const ArmorConfigData* GetRandomFenrirArmorConfigDataByRarity(Rarity rarity) const;
    const WingConfigData* GetRandomFenrirWingConfigDataByRarity(Rarity rarity) const;
    const WeaponConfigData* GetRandomAdaWeaponConfigDataByRarity(Rarity rarity) const;
    const HelmetConfigData* GetRandomAdaHelmetConfigDataByRarity(Rarity rarity) const;
    const ArmorConfigData* GetRandomAdaArmorConfigDataByRarity(Rarity rarity) const;
    const WingConfigData* GetRandomAdaWingConfigDataByRarity(Rarity rarity) const;

    // Gears, fusing and crafting
    const GearDataConfig* GetGearConfigData(int id) const;
    const GearDataConfig* GetRandomGear(EquipmentType type, const std::vector<int>& exceptIDs) const;
    static Rarity GetGearRarityByLevel(int level);
    const GearCost* GetGearCost(int level) const;
    static BigNumber GetConvertGearGoldCost(Rarity rarity);
    static int GetConvertGearGadiumCost(Rarity rarity);
    const FuseDataConfig* GetFuseDataConfig(Rarity rarity, int rank, int level) const;
    const FuseCost* GetFuseCostData(Rarity rarity, int rank) const;
    /// 0 without a row.
    int GetFuseValue(Rarity rarity, int rank, int level) const;
    /// 0 without a row.
    int GetFuseCost(Rarity rarity, int rank) const;
    /// In per cent.
    RarityWeights GetRarityDropRate(const Materials& materials) const;
    RarityWeights GetRarityDropRateUI(const Materials& materials) const;
    BigNumber GetCraftingFee(const Materials& materials) const;
    static const std::array<int, 4>& GetDustConfig() { return CRAFTING_DUST_POINT; }

    // Enemies
    const EnemyDataConfig* GetEnemyData(int id) const;
    const EnemyAttackDataConfig* GetEnemyAttackData(int id) const;
    /// The per cent of its first-level health that an enemy gains at a level.
    static float GetEnemyBonusValueByLevel(int level);
    static BigNumber GetEnemyBonusValueEachLevel(BigNumber base, int level);
    int GetGoldDropByEnemy(int goldClass, int world, int level = 0) const;
    static void SetupEndlessHP(EnemyDataConfig& config, EnemyType type);

    // Worlds and levels; `passed` is the number of campaign levels passed
    std::string GetWorldNameByID(int id) const;
    /// 0 once every level is passed.
    int GetWorldByLevel(int passed) const;
    int GetCurrentLevelInWorld(int world, int passed) const;
    int GetWorldMaxLevel(int world) const;
    int GetConvertedLevel(int world, int levelInWorld) const;
    static int GetWorldLevelMaxByID(int id);
    BigNumber GetPassedLevelGold(int level) const;
    BigNumber GetDroppingGold(int level) const;
    const std::vector<ItemPackage>& GetPassedTowerRewards(int floor) const;
    RecipeType GetRandomRecipeType() const;
    static ChanceTable<Rarity> GetDropEquipmentItemChance(int passed);
    static int GetMaxDroppingEquipment(int passed);

    // Loot boxes
    /// Rolls the contents of one box without granting them.
    std::vector<ItemPackage> GetRandomLootBoxReward(BoxType type) const;
    void FixedEpicBox(std::vector<ItemPackage>& rewards) const;
    void FixedLegendBox(std::vector<ItemPackage>& rewards) const;
    static int GetFixedNormalBoxGold(int level);
    static int GetFixedEpicBoxGold(int level);
    static int GetFixedVideoBoxGold(int level);

    // Rewards
    void LoadDailyGiftPack(int month);
    const std::vector<std::shared_ptr<DailyGiftPack>>& GetDailyGiftPack() const { return m_DailyGiftPacks; }
    const std::vector<DescriptionInfo>& GetAchievementInfos() const { return m_AchievementInfos; }
    const std::vector<StarRewardConfig>& GetStarRewardData() const { return m_StarRewardData; }
    const std::vector<OnlineRewardPackage>& GetOnlineRewardPackages() const { return m_OnlineRewardPackages; }
    /// `pack` counts from 1 to 10.
    const std::vector<ItemPackage>* GetEndlessItemPackage(EndlessDifficulty difficulty, int pack) const;
    const std::vector<ItemPackage>& GetDailyQuestBonusStreaks() const { return m_DailyQuestStreakRewards; }
    /// `number` counts from 1.
    const ItemPackage& GetDailyQuestBonusStreak(int number) const;
    const std::vector<TutorialType>& GetDefaultTutorialProcess() const { return m_TutorialProcess; }

    // Shop catalogue
    void AddIAPPackage(std::shared_ptr<IAPPackage> pack);
    const PackList& GetIAPPackages() const { return m_IAPPackages; }
    const PackList& GetRecipePackages() const { return m_RecipePackages; }
    PackList GetSalePackages() const { return m_SalePacks; }
    PackList GetStarterPackages() const { return m_StarterPacks; }
    PackList GetEquipmentIAPPackages() const { return m_EquipmentPackages; }
    std::shared_ptr<IAPPackage> GetEquipmentIAPPackage(CharacterType hero) const;
    std::shared_ptr<IAPPackage> GetIAPPackByID(int packID) const;
    std::shared_ptr<IAPPackage> GetIAPPackageByProductID(std::string_view productID) const;
    std::shared_ptr<IAPPackage> GetSalePackByProductID(std::string_view productID) const;
    std::shared_ptr<IAPPackage> GetSuperSalePackByProductID(std::string_view productID) const;
    std::shared_ptr<IAPPackage> GetStarterPackByProductID(std::string_view productID) const;
    /// The last starter pack follows itself.
    std::shared_ptr<IAPPackage> GetNextStarterPackByProductID(std::string_view productID) const;
    std::string GetPrimeIdByJudgeSaleID(std::string_view productID) const;
    std::string GetPrimeIdBySuperSaleID(std::string_view productID) const;
    /// 0 for any other pack.
    int GetIndexInStarterPack(std::string_view productID) const;
    /// Despite its name, true for a starter pack.
    bool IsInvalidStarterPack(std::string_view productID) const;

    // VIP ranks and privilege cards; bounds and bonuses are 0 outside their ranks
    int GetVipRank(int vipPoint) const;
    int GetVipPoint(int rank) const;
    int GetVIPUpperBound(int rank) const;
    int GetVIPLowerBound(int rank) const;
    static int GetBonusGoldByVip(int vip);
    static int GetBonusReduceCostByVip(int vip);
    static int GetBonusEXPByVip(int vip);
    const VIPClass* GetVIPdata(int rank) const;
    const RewardPackage& GetPrivilegeInstantlyPack() const { return m_PrivilegeInstantlyPack; }
    const RewardPackage& GetPrivilegeDailyPack() const { return m_PrivilegePack; }
    const RewardPackage& GetSeniorPrivilegeInstantlyPack() const { return m_SPrivilegeInstantlyPack; }
    const RewardPackage* GetSeniorPrivilegeDailyPack(int vip) const;

    // Advert and trading offers; a level past the last row or bracket uses the last
    BigNumber GetAdsGold(int level) const;
    std::vector<BigNumber> GetAdsGoldList2(int level) const;
    static std::vector<BigNumber> GetAdsGoldList(int level);
    static std::vector<BigNumber> GetFoodAdsList(int level);
    static std::vector<BigNumber> GetGadiumAdsList();
    std::vector<AdsSalePackage> GetGoldAdsSalePackages(int passed) const;
    static std::vector<AdsSalePackage> GetFoodAdsSalePackages(int passed);
    static std::vector<AdsSalePackage> GetGadiumAdsSalePackages();
    static int GetGadiumPackByGem(int gem);
    static std::vector<TradingPackage> GetGadiumTradingPackages();
    static std::vector<TradingPackage> GetFoodTradingPackages();
    BigNumber GetTradingGoldByLevel(int packID, int gemCost, int passed) const;

    /// Left empty, it is filled from `assets/tables` and `assets/texts` at creation.
    std::vector<TextAsset> m_DataText;
    /// The loading of the tables, while it goes on over frames.
    Making m_Making;
    std::vector<LanguageInfo> m_LanguageInfoList;
    std::vector<SkillOnBoard> m_TalenSkillBoard;
    std::vector<StarRewardConfig> m_StarRewardData;
    std::vector<int> m_EndlessStages = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
    PackList m_RecipePackages;
    int m_GoldFixedForEpicBox = 1000;

private:
    using Prices = std::map<int, PriceData>;
    using FeeByRank = std::map<int, int>;
    using WeightsByRank = std::map<int, RarityWeights>;

    Stages Make();
    Stages LoadAll();
    /// Throws, naming the table, when it is missing.
    const TextAsset& RequireAsset(std::string_view name) const;

    void LoadLanguageInfo();
    void LoadStatDescription();
    void LoadGameTips();
    void LoadUnlockCharacterCondition();
    void LoadCharacter();
    void LoadSpecialAbilityConfig();
    void LoadCharacterBaseEquipment();
    void LoadTalentUpgradeCost();
    void LoadEXPRequirement();
    void LoadSkillTree();
    void LoadDrone();
    void LoadPetPrice();
    void LoadDroneWeapon();
    void LoadCourierConfig();
    void LoadWeapon();
    void LoadHelmet();
    void LoadArmor();
    void LoadWing();
    void LoadPrice();
    void LoadWeaponBasePrice();
    void LoadHelmetBasePrice();
    void LoadArmorBasePrice();
    void LoadWingBasePrice();
    void LoadGearConfig();
    void LoadGearCostConfig();
    void LoadFuseValue();
    void LoadFuseCost();
    void SetupCraftingData();
    void SetupCraftingDataUI();
    void LoadEnemy();
    void LoadEnemyAttackDataConfig();
    void LoadGoldDropConfig();
    void LoadPassLevelRewards();
    void LoadPassTowerRewards();
    void LoadWorldName();
    void LoadWorldLevel();
    void LoadRecipe();
    void LoadAchievementData();
    void LoadOnlinePackage();
    void LoadDailyQuestStreakBonus();
    void LoadStarRewardData();
    void LoadEndlessReward();
    void LoadTutorialDefaultProcess();
    void LoadIAPPack();
    void LoadGemPackage();
    void LoadStarterPack();
    void LoadPrivillegePackage();
    void LoadSalePack();
    void LoadRecipeIAPPackage();
    void LoadGadiumPackage();
    void LoadSuperSalePack();
    void LoadSubscriptions();
    void LoadFoodPackages();
    void LoadEquipmentPackage();
    void LoadVipPointBoard();
    void LoadVipConfig();
    void LoadVIPRewardPacks();
    void LoadPrivilegePack();
    /// The benefit lines of the VIP ranks in the language just loaded.
    void RewordVipBenefits();
    void LoadSkillTreeData(std::string_view assetName, std::vector<SkillOnBoard>& board) const;
    void LoadLootBoxData(std::string_view sheet, std::vector<LootBoxData>& data) const;
    void LoadWeapon(std::string_view fileName, bool isActive);
    void LoadHelmet(std::string_view fileName);
    void LoadArmor(std::string_view fileName);
    void AddDroppingWeapon(const WeaponConfigData* itemConfig);
    void AddDroppingHelmet(const HelmetConfigData* itemConfig);
    void AddDroppingArmor(const ArmorConfigData* itemConfig);
    void AddDroppingWing(const WingConfigData* itemConfig);
    void AddToFamily(PackList& family, std::shared_ptr<IAPPackage> pack);
    /// The number of levels in the worlds before this one; none for an unknown world.
    std::optional<int> CountLevelsBefore(int world) const;

    std::map<int, std::string> m_GameTexts;
    /// The text table that `m_GameTexts` came from, and the ids it was asked for in vain.
    std::string m_GameTextFile;
    mutable std::set<int> m_MissingTexts;
    std::map<StatType, StatDescription> m_StatDecriptionConfigs;
    std::vector<GameTip> m_GameTips;

    std::map<int, CharacterDataConfig> m_CharacterDataConfigs;
    /// The index of each hero's row in "Character", for the lines that name it.
    std::map<int, int> m_CharacterRows;
    std::map<int, SpecialAbilityConfigs> m_SpecialAbilityConfigs;
    std::map<CharacterType, UnlockCharacterCondition> m_UnlockCharacterConditions;
    std::map<CharacterType, CharacterBaseEquipment> m_CharacterBaseEquipmentConfig;
    std::map<int, LevelRequirement> m_LevelEXPRequirements;
    std::vector<SkillConfig> m_SkillTreeConfig;
    std::map<int, TalentUpgradePrice> m_TalentUpgradePrice;

    std::map<int, DroneDataConfig> m_DroneDataConfigs;
    std::map<int, WeaponConfigData> m_DroneWeaponDataConfigs;
    OrderedMap<int, PriceData> m_PetPrices;
    CourierList m_CourierDataConfig;

    // The map of each kind owns its records; the lists point into it in the order of loading.
    std::map<int, WeaponConfigData> m_AllWeaponDataConfigs;
    WeaponList m_Larz_WeaponDataConfigs, m_Hank_WeaponDataConfigs, m_Fenrir_WeaponDataConfigs, m_Ada_WeaponDataConfigs;
    WeaponList m_ActiveLarz_WeaponDataConfigs, m_ActiveHank_WeaponDataConfigs, m_ActiveFenrir_WeaponDataConfigs,
        m_ActiveAda_WeaponDataConfigs;
    WeaponList m_ActiveWeaponDataConfigs, m_DroppingWeaponUnder10, m_DroppingWeaponUnder20;
    std::map<int, HelmetConfigData> m_AllHelmetDataConfigs;
    HelmetList m_Larz_HelmetDataConfigs, m_Hank_HelmetDataConfigs, m_Fenrir_HelmetDataConfigs, m_Ada_HelmetDataConfigs;
    HelmetList m_ActiveLarz_HelmetDataConfigs, m_ActiveHank_HelmetDataConfigs, m_ActiveFenrir_HelmetDataConfigs,
        m_ActiveAda_HelmetDataConfigs;
    HelmetList m_ActiveHelmetDataConfigs, m_DroppingHelmetUnder10, m_DroppingHelmetUnder20;
    std::map<int, ArmorConfigData> m_AllArmorDataConfigs;
    ArmorList m_Larz_ArmorDataConfigs, m_Hank_ArmorDataConfigs, m_Fenrir_ArmorDataConfigs, m_Ada_ArmorDataConfigs;
    ArmorList m_ActiveLarz_ArmorDataConfigs, m_ActiveHank_ArmorDataConfigs, m_ActiveFenrir_ArmorDataConfigs,
        m_ActiveAda_ArmorDataConfigs;
    ArmorList m_ActiveArmorDataConfigs, m_DroppingArmorUnder10, m_DroppingArmorUnder20;
    std::map<int, WingConfigData> m_AllWingDataConfigs;
    WingList m_Larz_WingDataConfigs, m_Hank_WingDataConfigs, m_Fenrir_WingDataConfigs, m_Ada_WingDataConfigs;
    WingList m_ActiveWingDataConfigs, m_DroppingWingUnder10, m_DroppingWingUnder20;
    Prices m_WeaponPrice, m_HelmetPrice, m_ArmorPrice, m_WingPrice;

    OrderedMap<int, GearDataConfig> m_GearDataConfigs;
    std::vector<GearCost> m_GearCosts;
    std::vector<FuseDataConfig> m_FuseDataConfigs;
    std::vector<FuseCost> m_FuseCosts;
    FeeByRank m_FeeCommonByRank, m_FeeRareByRank, m_FeeEpicByRank, m_FeeLegendByRank;
    WeightsByRank m_RarityCommonByRank, m_RarityRareByRank, m_RarityEpicByRank, m_RarityLegendByRank;
    WeightsByRank m_RarityCommonByRankUI, m_RarityRareByRankUI, m_RarityEpicByRankUI, m_RarityLegendByRankUI;

    std::map<int, EnemyDataConfig> m_EnemyDataConfigs;
    std::map<int, EnemyAttackDataConfig> m_EnemyAttackDataConfigs;
    std::map<int, GoldDrop> m_GoldDropConfigs;

    /// Text ids, by world.
    std::map<int, int> m_WorldName;
    std::map<int, int> m_WorldLevelDic;
    std::map<int, PassLevelReward> m_PassedLevelRewards;
    std::map<int, TowerRewardData> m_PassedTowerRewards;
    ChanceTable<RecipeType> m_RecipeChanceTable;
    std::vector<LootBoxData> m_LootBoxNormal, m_LootBoxVideo, m_LootBoxEpic, m_LootBoxLegend;

    std::vector<DescriptionInfo> m_AchievementInfos;
    std::vector<std::shared_ptr<DailyGiftPack>> m_DailyGiftPacks;
    std::vector<OnlineRewardPackage> m_OnlineRewardPackages;
    std::map<int, std::vector<ItemPackage>> m_EndlessNormalReward, m_EndlessHeroicReward;
    std::vector<ItemPackage> m_DailyQuestStreakRewards;
    std::vector<TutorialType> m_TutorialProcess;

    PackList m_IAPPackages, m_StarterPacks, m_SalePacks, m_SuperSalePacks, m_FoodPackages, m_EquipmentPackages;
    std::map<int, int> m_VipPointBoard;
    std::map<int, VipConfig> m_VipConfigs;
    std::vector<VIPClass> m_VIPData;
    RewardPackage m_PrivilegeInstantlyPack, m_PrivilegePack, m_SPrivilegeInstantlyPack;
    std::vector<PrivilegeData> m_SeniorPrivilegeData;
};

}  // namespace qv
