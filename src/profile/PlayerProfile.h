#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/BigNumber.h"
#include "core/kinds/MissionTargetID.h"
#include "core/time/MiniTimeRefill.h"
#include "core/time/TimeRefillUnit.h"
#include "core/time/WeeklyTimeHandler.h"
#include "data/equipment/OwnedEquipment.h"
#include "data/items/ItemPackage.h"
#include "engine/platform/DateTime.h"
#include "engine/scene/Json.h"
#include "engine/scene/Stages.h"
#include "profile/couriers/CourierData.h"
#include "profile/heroes/CharacterProfileData.h"
#include "profile/inventory/CharacterEquipmentGroup.h"
#include "profile/match/MatchData.h"
#include "profile/modes/TowerHandler.h"
#include "profile/tutorial/TutorialType.h"

namespace qv {

class Achievement;
class AchievementManager;
class AdsPackage;
class AdsQuest;
class CourierDataConfig;
class DailyQuest;
class DailyQuestManager;
class EndlessQuest;
class EndlessQuestManager;
class Mail;
struct SkillData;
struct StarRewardConfig;
enum class PrivilegeRewardType;

enum class PremiumMember { NONE = 0, WEEK = 1, MONTH = 2, QUARTER = 3 };

/// The player's whole saved state and every operation on it; the one in use is `ProfileManager::MyProfile()`.
/// An operation changes memory only, unless it says that it saves. The sources are in `player/`, by topic.
class PlayerProfile {
public:
    template <class T>
    using SharedList = std::vector<std::shared_ptr<T>>;
    /// The relative chances of the four rarities, common first.
    using RarityRates = std::span<const float>;

    /// The values of `fbid`, `cce` and `SID` that name no account, courier or pack.
    static constexpr std::string_view NO_ACCOUNT = "-1";
    static constexpr int NO_COURIER = -1;
    static constexpr std::string_view SALE_BOUGHT = "bought";
    static constexpr int DAILY_WINNING_BOXES = 5;

    PlayerProfile();
    ~PlayerProfile();
    PlayerProfile(const PlayerProfile&) = delete;
    PlayerProfile& operator=(const PlayerProfile&) = delete;

    // The saved form.
    void Describe(Fields& fields);
    std::string ToJsonString();
    /// Throws when the text is not a profile. The result is not usable before `LoadLocalProfile`.
    static std::shared_ptr<PlayerProfile> FromJsonString(const std::string& text);
    /// The device's own text, parsed and mended but not yet read into a profile.
    struct SavedText {
        Json json;
        std::vector<Json::MendedPlace> mended;
        /// The owned pieces, the longest list of a profile, already read where their member could be read whole.
        std::optional<std::vector<std::shared_ptr<EquipmentItemData>>> eqi;
    };
    /// Touches nothing of the engine, so it may run on any thread.
    static SavedText ParseSavedText(std::string_view text);
    /// Gives each piece of a kind that is worn its kind's own class, as the typed lists hold it, but not yet its row of
    /// the tables. Touches nothing of the engine.
    static void MakePiecesOfTheirKinds(std::vector<std::shared_ptr<EquipmentItemData>>& pieces);
    /// Reads what can be read, for the device's own text: a field that cannot be read keeps a new profile's value, is
    /// logged, and counts as repaired. Throws only when the text is no JSON object.
    static std::shared_ptr<PlayerProfile> FromSavedText(const std::string& text);
    static std::shared_ptr<PlayerProfile> FromSavedText(SavedText saved);
    /// With `checkCooldown`, nothing happens within a few seconds of the last save. While the profile loads, the text
    /// is kept a frame later.
    void SaveDataToLocal(bool checkCooldown = true);
    void PrepareDataToSave();

    // Lifecycle. Both beginnings need this profile to be the one in use already.
    void CreateNewPlayer();
    void LoadLocalProfile();
    /// The same, over frames: each of its steps that visits every piece of equipment is a share of its own.
    Stages LoadLocalProfileInStages();
    /// True when loading had to replace saved values that the game cannot have written.
    bool WasRepaired() const { return m_WasRepaired; }
    void Update();
    void LoadTotalPlayedTime();
    /// The played time reaches the server only inside the saved form.
    float GetTotalPlayTime() const { return 0; }
    bool IsOverride() const { return io == 1; }

    // The account.
    const std::string& GetFacebookID() const { return fbid; }
    void SetFacebookID(std::string id) { fbid = std::move(id); }
    const std::string& GetFacebookName() const { return fbnm; }
    void SetFacebookName(std::string name) { fbnm = std::move(name); }

    // Remote values. The two answers are percentages for the enemies of the current match.
    void UpdateRemoteConfig();
    int GetRemoteAttack() const;
    int GetRemoteHP() const;

    // Currencies. Gold, gems and food refuse a payment above the balance; dust and gadium are taken untested.
    BigNumber GetGold() const { return m_Coin; }
    bool IsEnoughGold(const BigNumber& price) const;
    void AddGold(const BigNumber& amount);
    void ConsumeGold(BigNumber amount);
    int GetGem() const { return cc; }
    bool IsEnoughtGem(int amount) const { return cc >= amount; }
    void AddGem(int amount);
    void ConsumeGem(int amount);
    int GetDust() const { return dt; }
    void SetDust(int amount) { dt = amount; }
    bool IsEnoughDust(int amount) const { return dt >= amount; }
    void AddDust(int amount);
    void ConsumeDust(int amount);
    int GetTotalGadium() const { return dst; }
    bool IsEnoughGadium(int amount) const { return dst >= amount; }
    void AddGadium(int amount);
    void ConsumeGadium(int amount);
    int GetCourierFood() const { return cf; }
    bool IsEnoughCourierFood(int amount) const { return cf >= amount; }
    void AddCourierFood(int amount);
    void ConsumeCourierFood(int amount);

    // Energy.
    int GetCurrentEnergy() const;
    int GetMaxEnery() const;
    bool IsMaxEnergy() const;
    bool IsEnoughEnergy(int amount) const;
    std::string GetCurrentEnergyProgress() const;
    std::string GetTimeToNextAddEnergy() const;
    double GetTimeToFullEnergy() const;
    void AddEnergy(int amount, bool isCapMax);
    void AddEnergyToMax();
    /// Saves.
    void ConsumeEnergy(int amount);
    void UpdateEnergy(int vipRank);

    // The boxes that a won level offers.
    int GetRemainingWinningBox() const { return wb; }
    void ConsumeWinningBox() { --wb; }
    void ResetWinningBox() { wb = DAILY_WINNING_BOXES; }
    std::string GetNextTimeToWinningBoxReady() const { return GetTimeToNewDay(); }

    // Days, weeks and timers.
    void UpdateOnlineTime();
    void NewDay();
    void ResetOnlineTime();
    double GetCurrentOnlineTime() const { return cot; }
    bool IsClaimedOnlineRewards(int id) const;
    void ClaimOnlineReward(int id) { cor.push_back(id); }
    int GetTotalPlayDay() const { return td; }
    std::string GetTimeToNewDay() const;
    /// Weeks start on Friday, in universal time.
    static int GetWeekFromYearInt();
    /// "2021_14_"
    static std::string GetWeekFromYearString(bool isPreviousWeek);
    void UpdateSuperSaleTime();
    void UpdateJudgeSaleTime();
    void UpdateFreeBoxTime();
    void UpdateEnergyTime();
    void UpdateAdsGemTime();
    void UpdateEndRewardTime();
    void UpdateEndlessSeasonTime();

    // Timed offers. The "judge" sale is the daily one.
    void ActiveJudgeSale();
    void CreatJudgeSale();
    void BoughtSaleDaily();
    void OffJudgeSale(bool resetAll);
    const std::string& GetJudgeSaleIdCurrent() const { return SID; }
    void ActiveSuperSale(const std::string& productID);
    void OffSuperSale();
    const std::string& GetSuperSaleIdCurrent() const { return SSPID; }
    std::string GetSaleCooldownTime() const;
    void CheckSaleDoublePack();
    void SetDoubleGemPack(bool isDouble);
    void LoadStarterPackSale();
    void CreatStarterPackAfferBought(const std::string& boughtProductID);
    const std::vector<std::string>& GetStarterPackSaleList() const { return STL; }
    bool IsBoughtIAPPack(const std::string& productID) const;
    void AddBoughtIAP(std::string productID) { bp.push_back(std::move(productID)); }

    // Premium membership and VIP. The bonuses are percentages.
    void SetPremium(PremiumMember type, bool isActive);
    bool IsPremiumWeek() const { return prw == 1; }
    bool IsPremiumMonth() const { return prm == 1; }
    bool IsPremiumQuarter() const { return prq == 1; }
    bool IsPremiumMember() const { return IsPremiumWeek() || IsPremiumMonth() || IsPremiumQuarter(); }
    int GetBonusGoldByPremiumMember() const;
    int GetBonusEXPByPremiumMember() const;
    int GetReduceCostFromPremiumMember() const;
    std::string GetPremiumMemberProductID() const;
    void AddVipPoint(int amount);
    void UpdateVipRank();
    void UpdateVipBenefit() { UpdateEnergy(m_VipRank); }
    int GetVipRank() const { return m_VipRank; }
    int GetVipPoint() const { return vp; }
    int GetBonusGoldByVip() const;
    int GetBonusEXPByVip() const;
    int GetReduceCostFromVIP() const;
    void SetRewardRecieved(int vipRank);
    bool IsVIPRewardRecievied(int vipRank) const;
    void SetRemoveAds(bool isRemoved) { ra = isRemoved ? 1 : 0; }
    bool IsRemoveAds() const { return vp > 0; }

    // Privilege cards, which pay by mail.
    void ActivePrivilegeCard();
    void ActiveSeniorPrivilegeCard();
    void ClaimPrivilegeReward(PrivilegeRewardType type);
    bool IsPrivilegeCardActive() const { return pcrw > 0; }
    bool IsSeniorPrivilegeCardActive() const { return spcrw > 0; }
    int GetJuniorRemaining() const { return pcrw; }
    int GetSeniorRemaining() const { return spcrw; }
    void ConsumePrivilegeReward() { --pcrw; }
    void ConsumeSeniorPrivilegeReward() { --spcrw; }
    bool IsCompensationStill() const;
    void CheckCompensationPaid();
    void Compensation();

    // Advert offers and quests. A new day replaces the offers.
    void ResetGoldAdsPackage();
    void ResetFoodAdsPackage();
    void ResetGadiumAdsPackage();
    void InitGoldAdsPackage();
    void InitFoodAdsPackage();
    void InitGadiumAdsPackage();
    std::shared_ptr<AdsPackage> GetGoldAdsPackage() const { return ga; }
    std::shared_ptr<AdsPackage> GetFoodAdsPackage() const { return fa; }
    std::shared_ptr<AdsPackage> GetGadiumAdsPackage() const { return sa; }
    bool IsReadyAdsPackage() const;
    void InitAdsQuest();
    void LoadAdsQuest();
    void UpdateAdsQuest();
    void UpdateAdsQuestEpicBoxTime();
    void RefreshLimitedAdsQuest();
    bool IsReadyToWatchAdsQuest() const;
    std::shared_ptr<AdsQuest> GetAdsQuestEpicBox() const { return aqe; }
    std::shared_ptr<AdsQuest> GetAdsQuestNormalBox() const { return aqn; }
    std::shared_ptr<AdsQuest> GetAdsQuestGem() const { return aqg; }
    bool IsGoodToGetAdsGem() const;
    void ConsumeAdsGem();
    std::string GetTimeToNextAdsGem() const;
    bool IsGoodToShowEndGameReward() const;
    void ConsumeEndGameReward();
    bool IsFirstWatchVideo() const { return fw == 1; }
    void MarkPassedFirstWatch() { fw = 0; }

    // The rating prompt.
    void SetRateGameState(int state) { RG = state; }
    void ShowRate();
    bool IsGoodToShowRateGame() const;

    // The match record.
    void InitNewMatch(int level, int world, LevelDifficulty difficulty, GameMode mode);
    void InitNewEndlessMatch(EndlessDifficulty difficulty, GameMode mode);
    void InitNewBossMatch(int boss, GameMode mode);
    void InitNewTowerMatch(int floor, GameMode mode, LevelDifficulty difficulty);
    void ResetMatch() { m_MatchData->ResetMatch(); }
    void ClearMatch() { m_MatchData->Clear(); }
    std::shared_ptr<MatchData> GetMatchData() const { return m_MatchData; }
    GameMode PreviousMode() const { return m_MatchData->gm; }
    void SetIsNewMatchData(bool isNew) { m_MatchData->SetIsNewMatch(isNew); }
    bool IsInPreviousMatch() const;
    void SaveMatchData();
    void LoadMatchData();

    // The campaign.
    int GetPassedLevel() const { return lv; }
    void SetPassedLevel(int level) { lv = level; }
    /// True when the level had not been passed yet. Saves.
    bool WinLevelByWorld(int level);
    int GetSelectedLevel() const { return slv; }
    void SelectLevel(int level) { slv = level; }
    bool IsGoodToPlayLevel(int world, int level) const;
    int GetSelectedWorld();
    void SetWorld(int world);
    int GetCurrentWorldPass() const;
    bool IsWorldComplete(int world) const;
    bool IsUnlockedWorldByID(int world) const;
    int GetPassedLevelByWorld(int world) const;
    int GetLevelTryTime(int level) const;
    int GetLevelTryTimeOnFirstWin(int level) const;
    void IncreaseTryTime(int level);
    void IncreaseTryTimeOnFirstWin(int level);

    // Stars.
    /// By level, counted from 0.
    const std::map<int, int>& GetStars() const { return m_LevelStarDic; }
    int GetStarByLevel(int level) const;
    void IncreaseStarByLevel(int level, LevelDifficulty type);
    int GetTotalStars() const;
    bool IsClaimedStarReward(int id) const;
    void ClaimStarReward(int id) { CSR.push_back(id); }
    int GetLastStarRewardID() const { return CSR.empty() ? 0 : CSR.back(); }
    bool IsGoodToClaimStarReward(const StarRewardConfig& src) const;

    // The tutorial.
    bool IsPassedDemoTutorial() const;
    void SetTutorialPassed(TutorialType type);
    bool IsTutorialPassed(TutorialType type) const;
    const std::vector<TutorialType>& GetTutorialPassed() const { return tut; }

    // The login gift.
    int GetDailyGiftIndexCurrent() const { return CDGI; }
    bool IsClaimedDailyGift(int day) const;
    void ClaimDailyGift(int day) { CaDG.push_back(day); }
    int GetTotalDailyClaimed() const { return static_cast<int>(CaDG.size()); }
    void ResetDailyGift();

    // Heroes. A hero that is not unlocked has no record.
    /// Gives the hero its base equipment, selects it and saves.
    void UnlockCharacter(CharacterType characterType, bool useTracking);
    bool IsUnlockCharacter(CharacterType characterType) const;
    void SelectCharacter(CharacterType characterType);
    int GetSelectedCharacterID() const { return sldc; }
    CharacterType GetSelectedCharacterType() const { return static_cast<CharacterType>(sldc); }
    std::shared_ptr<CharacterProfileData> GetCharacterProfile(CharacterType characterType) const;
    std::shared_ptr<CharacterProfileData> GetCharacterProfile(int cid) const;
    SharedList<CharacterProfileData> GetCharacterProfileDatas() const { return ucpd; }
    int GetCharacterLevel(CharacterType characterType) const;
    int GetHighestHeroLevel() const;
    void AddExpToCharacter(int characterID, int amount);
    std::shared_ptr<WeaponData> GetSelectedWeaponByCharacter(int characterID) const;
    BigNumber GetTotalHpFromEquipment(CharacterType characterType) const;
    float GetStatValueFromGearData(StatType statType, CharacterType characterType) const;
    /// Without the gears' percentage, which the match adds itself.
    BigNumber GetAttackFromCharacter(CharacterType characterType) const;

    // Skills, which all heroes share.
    int GetSkillPoint() const { return sp; }
    void AddSkillPoint(int amount);
    bool IsEnoughSkillPoint(int amount) const { return sp >= amount; }
    bool IsSkillPointAvailable() const { return sp > 0; }
    void SpendSkillPoint(int amount);
    void AddSkillData(const SkillData& data);
    std::shared_ptr<SkillData> GetSkillDataByID(int id) const;
    const SharedList<SkillData>& GetTotalSkillData() const { return sds; }
    const SharedList<SkillData>& GetSkillTreeData() const { return sds; }
    /// The skill's new level; 0 when it was not raised.
    int UpgradeSkillDataByID(int id);
    void ResetSkillData() { sds.clear(); }
    float GetStatValueFromSkillData(StatType statType) const;
    /// Whether the id is one of the skill tree's, which code gives out branch by branch.
    static bool IsSkillOfTree(int id);

    // Couriers. Each refresh makes new configuration records.
    void UnlockCourier(int id);
    void UpdateCourier();
    SharedList<CourierDataConfig> GetAllCourier();
    const std::vector<CourierData>& GetCourierData() const { return cu; }
    bool HasCourier(int id) const;
    std::shared_ptr<CourierDataConfig> GetCourierByID(int id) const;
    std::shared_ptr<CourierDataConfig> GetEquipedCourierData() const { return GetCourierByID(cce); }
    void EquipCourier(int id) { cce = id; }
    void UnEquipCourier() { cce = NO_COURIER; }
    int GetEquipedCourierID() const { return cce; }
    bool IsEquiped(int id) const { return id == cce; }
    void LevelUpCourier(int id);

    // Loot boxes.
    void AddBoxNormal(int amount);
    void AddBoxEpic(int amount);
    void AddBoxLegend(int amount);
    void AddBoxLegendKey(int amount);
    int GetBoxNormalAmount() const { return nb; }
    int GetBoxEpicAmount() const { return eb; }
    int GetBoxLegendAmount() const { return lb; }
    int GetBoxLegendKeyAmount() const { return lbk; }
    bool CanOpenNormalBox() const { return nb > 0; }
    bool CanOpenEpicBox() const { return eb > 0; }
    bool CanOpenLegendBox() const;
    void ConsumeBoxNormal(int amount);
    void ConsumeBoxEpic(int amount);
    /// With too few boxes, takes one box's worth of keys instead.
    void ConsumeBoxLegend(int amount);
    void IncreaseOpennedNormalBox(int amount);
    void IncreaseOpennedEpicBox(int amount);
    int GetTotalOpennedNormalBox() const { return onb; }
    int GetTotalOpennedEpicBox() const { return oeb; }
    void IncreaseEpicBoxStreak();
    void ResetEpicBoxStreak() { ebo = 0; }
    int GetRemainingEpicOpened() const;
    bool IsEpicBoxStreakComplete() const;
    bool IsGoodToWatchLootBoxVideo() const;
    void ConsumeLootBoxVideo();
    std::string GetLootBoxVideoCoolDown() const;
    int GetTimeToNextAddLootBox() const;

    // Endless mode. The "previous week" is the season that the best stages belong to, however long ago it was.
    bool IsGoodToPlayEndless() const;
    void SetEndlessHighScore(int stage);
    int GetEndlessHighScore(EndlessDifficulty dif) const;
    bool IsGoodToClaimEndlessReward(EndlessDifficulty dif, int level) const;
    bool IsClaimedEndlessReward(EndlessDifficulty dif, int level) const;
    bool IsClaimedEndlessRewardPreviousWeek(EndlessDifficulty dif, int level) const;
    /// Only records the claim: the caller grants the reward.
    void ClaimEndlessReward(EndlessDifficulty dif, int level);
    void ClaimEndlessRewardPreviousWeek(EndlessDifficulty dif, int level);
    /// Pays and shows every reward that the season reached and left unclaimed.
    void ClaimEndlessRewardIfExist();
    void ResetEndless();
    bool IsGoodToEndSeason() const;
    void ConsumeEndlessSeason();
    std::string GetTimeToEndSeason() const;
    std::string GetTimeEndlessEndSeason() const;

    // Boss mode and the tower.
    bool IsGoodToPlayBossMode() const;
    int GetSelectedBoss() const { return sltb; }
    void SetSelectedBoss(int boss) { sltb = boss; }
    bool IsGoodToPlayTower() const;
    bool IsTowerActive() const { return TWH.IsActive(); }
    int GetTowerPlayTurn() const { return TWH.PT; }
    void AddTowerPlayTurn() { TWH.AddTurn(); }
    void SubstractTowerPlayTurn() { TWH.SubtractTurn(); }
    int GetTowerBoughtTurn() const { return TWH.BPT; }
    void AddTowerBoughtTurn() { TWH.AddBoughtTurn(); }
    bool IsTowerEnableBuyTurn() const { return TWH.IsEnableAddTurn(); }
    int GetTowerEasyStage() const { return TWH.TWME; }
    int GetTowerHardStage() const { return TWH.TWMH; }
    /// Saves.
    void WinLevelTower(int level, LevelDifficulty difficulty);

    // Mission notices, whose `info` is a count as decimal text, and the counters behind the achievements.
    void NotifyMission(MissionTargetID targetID, const std::string& info);
    void NotifyDailyQuest(MissionTargetID targetID, const std::string& info);
    void NotifyAchievement(MissionTargetID targetID, const std::string& info);
    void NotifyEndlessQuest(MissionTargetID targetID, const std::string& info);
    void MarkCraftWeapon() { Mark(tcw, MissionTargetID::CRAFT_WEAPON); }
    void MarkCraftHelmet() { Mark(tch, MissionTargetID::CRAFT_HELMET); }
    void MarkCraftArmor() { Mark(tca, MissionTargetID::CRAFT_ARMOR); }
    void MarkCraftWing() { Mark(tcwg, MissionTargetID::CRAFT_WING); }
    void MarkLevelUpWeapon() { Mark(tuw, MissionTargetID::LEVEL_UP_WEAPON); }
    void MarkLevelUpHelmet() { Mark(tuh, MissionTargetID::LEVEL_UP_HELMET); }
    void MarkLevelUpArmor() { Mark(tua, MissionTargetID::LEVEL_UP_ARMOR); }
    void MarkLevelUpWing() { Mark(tuwg, MissionTargetID::LEVEL_UP_WING); }
    void AddKilledEnemy(int amount);
    void AddKilledBoss(int amount);
    int GetTotalKilledEnemy() const { return tk; }
    int GetTotalKilledBoss() const { return tkb; }
    int GetTotalCraftWeaponTime() const { return tcw; }
    int GetTotalCraftHelmetTime() const { return tch; }
    int GetTotalCraftArmorTime() const { return tca; }
    int GetTotalCraftWingTime() const { return tcwg; }
    int GetTotalUpgradeWeaponLevel() const { return tuw; }
    int GetTotalUpgradeHelmetLevel() const { return tuh; }
    int GetTotalUpgradeArmorLevel() const { return tua; }
    int GetTotalUpgradeWingLevel() const { return tuwg; }
    int GetWeaponHighestRank() const { return hwr; }
    int GetHelmetHighestRank() const { return hhr; }
    int GetArmorHighestRank() const { return har; }
    int GetWingHighestRank() const { return hwgr; }

    // Achievements, by their ids from 1.
    AchievementManager* GetAchievementManager() const { return m_AchievementManager.get(); }
    const SharedList<Achievement>& GetAchievementList() const;
    bool HasAnyAchievementToClaim() const;
    int GetTotalAchievement() const { return m_TotalAchievement; }
    void ResetAchievement();
    bool IsCompletedAchievement(int id) const { return CoA.at(id - 1) == 1; }
    void CompleteAchievement(int id) { CoA.at(id - 1) = 1; }
    int GetAchievementLevel(int id) const { return LvA.at(id - 1); }
    void LevelUpAchievement(int id);

    // Quests.
    DailyQuestManager* GetDailyQuestManager() const { return m_DailyQuestManager.get(); }
    const SharedList<DailyQuest>& GetDailyQuests() const;
    SharedList<DailyQuest>& GetSavedDailyQuests() { return dlq; }
    std::vector<ItemPackage> GetDailyQuestBonusStreak() const;
    void AcceptDailyQuest(SharedList<DailyQuest> quests) { dlq = std::move(quests); }
    void ClaimDailyQuest(int subID);
    bool IsDailyQuestReadyToClaim() const;
    /// Whether the last two quests of the day are open.
    bool IsActiveLastQuest() const;
    bool IsGoodToDoubleDailyQuestReward() const { return IsActiveLastQuest(); }
    EndlessQuestManager* GetEndlessQuestManager() const { return m_EndlessQuestManager.get(); }
    const SharedList<EndlessQuest>& GetEndlessQuests() const;
    SharedList<EndlessQuest>& GetSaveEndlessQuests() { return elq; }
    void AcceptEndlessQuest(SharedList<EndlessQuest> quests) { elq = std::move(quests); }
    void AddEndlessQuest(std::shared_ptr<EndlessQuest> dq) { elq.push_back(std::move(dq)); }
    void AddDailyQuest(std::shared_ptr<EndlessQuest> dq) { AddEndlessQuest(std::move(dq)); }
    void ClaimEndlessQuest(int subID);

    // The mailbox. Change it through `MailHandler`, which tells the screens.
    void IncreaseMail();
    int GetMailID() const { return ml; }
    void AddMail(std::shared_ptr<Mail> mail) { mls.push_back(std::move(mail)); }
    void DeleteMail(int mailID);
    void DeleteAllMail() { mls.clear(); }
    const SharedList<Mail>& GetMails() const { return mls; }

    // New pieces of equipment. Each answers the piece's inventory id.
    int AddNewWeaponn(int did, int level, int rank);
    int AddNewWeapon(int id, int level, int rank) { return AddNewWeaponn(id, level, rank); }
    int AddNewHelmet(int id, int level, int rank);
    int AddNewArmor(int id, int level, int rank);
    int AddNewWing(int id, int level, int rank);
    /// At level 1 and rank 1. A kind that is not worn adds nothing and answers -1.
    int AddEquipmentItem(int id, EquipmentType equipmentType);
    Rarity RandomRarity(RarityRates rates);
    /// A piece of a rolled rarity for that hero, or for any when it is `ALL`.
    int AddRandomEquipment(EquipmentType type, CharacterType hero, RarityRates rates);
    int AddRandomWeapon(RarityRates rates);
    int AddRandomHelmet(RarityRates rates);
    int AddRandomArmor(RarityRates rates);
    int AddRandomWing(RarityRates rates);
    int AddRandomLarzWeapon(RarityRates rates);
    int AddRandomLarzHelmet(RarityRates rates);
    int AddRandomLarzArmor(RarityRates rates);
    int AddRandomLarzWing(RarityRates rates);
    int AddRandomHankWeapon(RarityRates rates);
    int AddRandomHankHelmet(RarityRates rates);
    int AddRandomHankArmor(RarityRates rates);
    int AddRandomHankWing(RarityRates rates);
    int AddRandomFenrirWeapon(RarityRates rates);
    int AddRandomFenrirHelmet(RarityRates rates);
    int AddRandomFenrirArmor(RarityRates rates);
    int AddRandomFenrirWing(RarityRates rates);
    int AddRandomAdaWeapon(RarityRates rates);
    int AddRandomAdaHelmet(RarityRates rates);
    int AddRandomAdaArmor(RarityRates rates);
    int AddRandomAdaWing(RarityRates rates);
    /// A developer aid.
    void SetupHackInventory();

    // Removing pieces that no hero wears.
    void RemoveWeapon(std::shared_ptr<WeaponData> weaponData);
    void RemoveHelmet(std::shared_ptr<HelmetData> helmetData);
    void RemoveArmor(std::shared_ptr<ArmorData> armorData);
    void RemoveAccessory(std::shared_ptr<WingData> wingData);
    void RemoveWeapon(int inventoryID) { RemoveWeapon(GetWeaponByInventoryID(inventoryID)); }
    void RemoveHelmet(int inventoryID) { RemoveHelmet(GetHelmetByInventoryID(inventoryID)); }
    void RemoveArmor(int inventoryID) { RemoveArmor(GetArmorByInventoryID(inventoryID)); }
    void RemoveWing(int inventoryID) { RemoveAccessory(GetWingByInventoryID(inventoryID)); }
    void RemoveEquipmentItem(std::shared_ptr<EquipmentItemData> item);
    void RemoveEquipmentItem(int inventoryID, EquipmentType equipmentType);

    // The single steps of adding and removing: the saved list, the kind's list and the hero's group.
    int GenerateNextInventoryID();
    void AddEquipmentItemToInventory(std::shared_ptr<EquipmentItemData> item) { eqi.push_back(std::move(item)); }
    void AddWeaponToList(std::shared_ptr<WeaponData> weapon) { m_WeaponData.push_back(std::move(weapon)); }
    void AddHelmetToList(std::shared_ptr<HelmetData> helmet) { m_HelmetData.push_back(std::move(helmet)); }
    void AddArmorToList(std::shared_ptr<ArmorData> armor) { m_ArmorData.push_back(std::move(armor)); }
    void AddWingToList(std::shared_ptr<WingData> wing) { m_WingData.push_back(std::move(wing)); }
    void AddWeaponToCharacter(std::shared_ptr<WeaponData> weapon);
    void AddHelmetToCharacter(std::shared_ptr<HelmetData> helmet);
    void AddArmorToCharacter(std::shared_ptr<ArmorData> armor);
    void AddRandomedWeaponToCharacter(std::shared_ptr<WeaponData> weapon) { AddWeaponToCharacter(std::move(weapon)); }
    void AddRandomedHelmetToCharacter(std::shared_ptr<HelmetData> helmet) { AddHelmetToCharacter(std::move(helmet)); }
    void AddRandomedArmorToCharacter(std::shared_ptr<ArmorData> armor) { AddArmorToCharacter(std::move(armor)); }
    void RemoveEquipmentItemFromInventory(std::shared_ptr<EquipmentItemData> item);
    void RemoveWeaponFromWeaponInventory(std::shared_ptr<WeaponData> weapon);
    void RemoveHelmetFromHelmetInventory(std::shared_ptr<HelmetData> helmet);
    void RemoveArmorFromArmorInventory(std::shared_ptr<ArmorData> armor);
    void RemoveAccessoryFromAccessoryInventory(std::shared_ptr<WingData> wing);
    void RemoveWeaponFromCharacterInventory(std::shared_ptr<WeaponData> weapon);
    void RemoveHelmetFromCharacterInventory(std::shared_ptr<HelmetData> helmet);
    void RemoveArmorFromCharacterInventory(std::shared_ptr<ArmorData> armor);
    /// Turns the saved pieces into objects of their kinds, and rebuilds the lists and groups.
    void InitInventoryEquipmentItem();
    void FixItem();

    // Wearing and improving pieces. An inventory id that names no piece of the kind changes nothing.
    void EquipWeapon(int cid, int weaponInventoryID) { Wear(EquipmentType::WEAPON, cid, weaponInventoryID); }
    void EquipHelmet(int cid, int helmetInventoryID) { Wear(EquipmentType::HELMET, cid, helmetInventoryID); }
    void EquipArmor(int cid, int armorInventoryID) { Wear(EquipmentType::ARMOR, cid, armorInventoryID); }
    void EquipWing(int cid, int wingInventoryID) { Wear(EquipmentType::WING, cid, wingInventoryID); }
    void EquipWeapon(CharacterType hero, int inventoryID) { EquipWeapon(static_cast<int>(hero), inventoryID); }
    void EquipHelmet(CharacterType hero, int inventoryID) { EquipHelmet(static_cast<int>(hero), inventoryID); }
    void EquipArmor(CharacterType hero, int inventoryID) { EquipArmor(static_cast<int>(hero), inventoryID); }
    /// A wing suits every hero, so it goes to the selected one.
    void EquipWing(CharacterType /*hero*/, int inventoryID) { EquipWing(sldc, inventoryID); }
    /// Saves.
    void EquipItem(EquipmentType equipmentType, CharacterType characterType, int inventoryID);
    void SetLockCombine(int inventoryID, bool isLock);
    void LevelUpItem(int inventoryID, EquipmentType et);
    void LevelUpWeapon(int inventoryID);
    void LevelUpHelmet(int inventoryID);
    void LevelUpArmor(int inventoryID);
    void LevelUpWing(int inventoryID);
    /// Saves.
    void RankUpItem(int inventoryID, EquipmentType equipmentType);
    void RankUpWeapon(int inventoryID);
    void RankUpHelmet(int inventoryID);
    void RankUpArmor(int inventoryID);
    void RankUpWing(int inventoryID);
    void IncreaseUpgradeTime();
    int GetUpgradeTime() const { return ugrd; }

    // Finding pieces. A single piece that is not there is null.
    std::shared_ptr<EquipmentItemData> GetEquipmentItemByInventoryID(int iID) const;
    std::shared_ptr<EquipmentItemData> GetEquipmentItemByInventoryID(int iID, EquipmentType type) const;
    std::shared_ptr<WeaponData> GetWeaponByInventoryID(int id) const;
    std::shared_ptr<HelmetData> GetHelmetByInventoryID(int id) const;
    std::shared_ptr<ArmorData> GetArmorByInventoryID(int id) const;
    std::shared_ptr<WingData> GetWingByInventoryID(int id) const;
    SharedList<WeaponData> GetAllWeapons() const { return m_WeaponData; }
    SharedList<HelmetData> GetAllHelmets() const { return m_HelmetData; }
    SharedList<ArmorData> GetAllArmors() const { return m_ArmorData; }
    SharedList<WingData> GetAllWings() const { return m_WingData; }
    SharedList<WingData> GetWings() const { return m_WingData; }
    SharedList<WeaponData> GetAllUnUsingWeapons() const;
    SharedList<HelmetData> GetAllUnUsingHelmets() const;
    SharedList<ArmorData> GetAllUnUsingArmors() const;
    SharedList<WingData> GetAllUnUsingWings() const;
    SharedList<WeaponData> GetWeapons(CharacterType ct) const;
    SharedList<HelmetData> GetHelmets(CharacterType ct) const;
    SharedList<ArmorData> GetArmors(CharacterType ct) const;
    /// Throws for an id that names no hero.
    const SharedList<WeaponData>& GetWeaponsByCharacterID(int characterID) const;
    CharacterEquipmentGroup* GetCharacterEquipmentGroup(int characterID);
    const CharacterEquipmentGroup* GetCharacterEquipmentGroup(int characterID) const;
    int GetMaxFuseSlot() const;
    bool IsUnlockedCrafting() const;

    // Recipes.
    void AddRecipe(RecipeType recipeType, CharacterType recipeCharType, int amount);
    void AddRecipe(const Recipe& recipe);
    std::shared_ptr<Recipe> GetRecipe(RecipeType type, CharacterType cType) const;
    int GetRecipeAmount(RecipeType type, CharacterType cType) const;
    const SharedList<Recipe>& GetAllRecipe() const { return rcp; }
    void ClearRecipe() { rcp.clear(); }
    bool IsGoodToConsumeRecipe(RecipeType type, CharacterType cType, int amount) const;
    void ConsumeRecipe(const Recipe& recipe, int amount);

    // The saved fields, in saved order. Their names are the keys of existing saves and must never change.
    int v = 0;
    int cc = 0;                      ///< Gems.
    std::string ic = "0";            ///< `m_Coin` as text.
    int nivt = 0;                    ///< Last inventory id.
    int lv = 0;                      ///< Highest campaign level won.
    int sldc = 2;                    ///< Selected hero, a `CharacterType`.
    int slv = 1;                     ///< Selected campaign level.
    double cot = 0;                  ///< Seconds online today.
    std::optional<std::string> cod;  ///< When today began, in local time.
    int tk = 0;                      ///< Enemies killed.
    int tkb = 0;                     ///< Bosses killed.
    int hwr = 0;                     ///< Highest rank of a weapon,
    int har = 0;                     ///< of an armour,
    int hhr = 0;                     ///< of a helmet,
    int hwgr = 0;                    ///< and of a wing.
    int onb = 0;                     ///< Normal boxes opened.
    int oeb = 0;                     ///< Epic boxes opened.
    int tuw = 0;                     ///< Level-ups of weapons,
    int tuh = 0;                     ///< of helmets,
    int tua = 0;                     ///< of armours,
    int tuwg = 0;                    ///< and of wings.
    int tcw = 0;                     ///< Crafted weapons,
    int tch = 0;                     ///< helmets,
    int tca = 0;                     ///< armours,
    int tcwg = 0;                    ///< and wings.
    int nb = 0;                      ///< Normal boxes owned.
    int eb = 0;                      ///< Epic boxes owned.
    int lb = 0;                      ///< Legend boxes owned.
    int lbk = 0;                     ///< Legend keys owned.
    int prw = 0;                     ///< 1 while a member for a week,
    int prm = 0;                     ///< for a month,
    int prq = 0;                     ///< or for a quarter.
    int wb = DAILY_WINNING_BOXES;    ///< Winning boxes left today.
    std::vector<TutorialType> tut;   ///< Tutorial steps passed.
    int ra = 0;                      ///< 1 after any purchase.
    int vp = 0;                      ///< VIP points.
    int dst = 0;                     ///< Gadium.
    std::vector<int> vrwd;           ///< VIP ranks whose reward was received.
    std::vector<int> cor;            ///< Online-time rewards claimed today.
    SharedList<Mail> mls;
    SharedList<CharacterProfileData> ucpd;  ///< Unlocked heroes.
    SharedList<EquipmentItemData> eqi;      ///< Owned pieces, oldest first.
    std::vector<int> CoA;                   ///< 1 for each finished achievement.
    std::vector<int> LvA;                   ///< The level of each achievement.
    int cf = 0;                             ///< Courier food.
    int RG = 0;                             ///< 0 until the player has answered the rating prompt.
    SharedList<Recipe> rcp;
    int CDGI = 1;                   ///< Day of the login-gift cycle.
    int cm = 0;                     ///< Number of that cycle.
    std::vector<int> CaDG;          ///< Its claimed days.
    std::vector<int> CSR;           ///< Star rewards claimed.
    std::vector<std::string> STL;   ///< Starter packs on offer, newest last.
    std::vector<std::string> bp;    ///< Every pack bought.
    std::string SID;                ///< The daily sale.
    std::string SSPID;              ///< The super sale.
    std::vector<std::string> SIDL;  ///< Daily sales offered in this round.
    std::string OLT;
    std::vector<int> COLR;
    SharedList<EndlessQuest> elq;
    SharedList<DailyQuest> dlq;
    TimeRefillUnit SSTRU;  ///< Ends the super sale.
    TimeRefillUnit JSTRU;  ///< Changes the daily sale.
    TimeRefillUnit LBT;    ///< The free box for a video.
    TimeRefillUnit ET;     ///< Energy.
    TimeRefillUnit AG;     ///< The daily gems for a video.
    MiniTimeRefill ER;     ///< The end-game reward.
    TimeRefillUnit EL;     ///< The season of boss mode's screen.
    WeeklyTimeHandler WTHEL;
    TowerHandler TWH;
    int pcrw = 0;   ///< Days left on the junior privilege card.
    int spcrw = 0;  ///< Days left on the senior one.
    int ml = 0;     ///< Last mail id.
    int ugrd = 0;   ///< Equipment upgrades made.
    int wld = 1;    ///< Selected world.
    int sltb = 0;   ///< Selected boss.
    int td = 0;     ///< Days played.
    std::vector<CourierData> cu;
    int cce = NO_COURIER;            ///< Equipped courier.
    int fw = 1;                      ///< 1 until the first video has been watched.
    std::shared_ptr<AdsPackage> ga;  ///< The advert offer of gold,
    std::shared_ptr<AdsPackage> fa;  ///< of food,
    std::shared_ptr<AdsPackage> sa;  ///< and of gadium.
    std::shared_ptr<AdsQuest> aqe;   ///< The advert quest for an epic box,
    std::shared_ptr<AdsQuest> aqn;   ///< for a normal box,
    std::shared_ptr<AdsQuest> aqg;   ///< and for gems.
    int mpc = -1;                    ///< Privilege compensation: -1 undecided, 1 granted, 999 not due.
    int rf = 0;                      ///< 1 once the skill points of early heroes were refunded.
    int sp = 0;                      ///< Unspent skill points.
    SharedList<SkillData> sds;
    std::string fbid{NO_ACCOUNT};  ///< The account that the profile belongs to.
    std::string fbnm;              ///< Its name.
    int fbc = 0;
    std::string plrRank = "0";      ///< Place on the leaderboard.
    std::vector<int> stlvl;         ///< `m_LevelStarDic` as a list.
    int nelh = 0;                   ///< The season's best endless stage at normal difficulty,
    int helh = 0;                   ///< and at heroic.
    std::vector<std::string> elrw;  ///< Endless rewards claimed, as "2021_14_Hc_3".
    int io = 0;                     ///< 1 on a server copy that overrides.
    std::string tt = "0";           ///< Seconds played.
    int dt = 0;                     ///< Dust.
    int ebo = 0;                    ///< Epic boxes opened towards the streak.

    // Rebuilt at load.
    BigNumber m_Coin;
    int m_VipRank = 0;
    std::shared_ptr<MatchData> m_MatchData;  ///< Never null.

private:
    void SaveWhenWritten();
    /// The load-time steps.
    Stages LoadSavedState();
    static constexpr int m_TotalAchievement = 12;

    void RepairSavedValues();
    void RepairWornEquipment();
    void LoadDayStart();
    void LoadOnlineTimeGoals();
    void LoadStars();
    void StoreStars();
    void LoadScoredWeek();
    void LoadCouriers();
    /// These throw a `MissingRowError` when the tables lack a row that an owned thing's next step asks for.
    void LoadCharacters();
    void RequireTableRows() const;
    void RequireSkillRows() const;
    void RequireCourierRows() const;
    void RequireEquipmentRows() const;
    void RequireLevelRows() const;
    void CreateTimers();
    void LoadTimers();
    void RefundSkillPoints();
    void AddFirstSkills();
    void GiveBaseEquipment(CharacterType hero, EquipmentType type);
    void Wear(EquipmentType type, int cid, int inventoryID);
    /// Puts a piece with a row into its kind's list and its hero's group, first making it of its kind when it is not.
    void IndexPiece(std::shared_ptr<EquipmentItemData>& piece, const EquipmentConfigData& row);
    int AddPiece(EquipmentType type, int did, int level, int rank);
    void RankUpPiece(const std::shared_ptr<EquipmentItemData>& piece, int& highestRank, MissionTargetID notice);
    void Mark(int& counter, MissionTargetID notice);
    void ClaimEndlessRewardOfWeek(const std::string& week, EndlessDifficulty dif, int level);
    int ChooseRemotePercent(int general, int early, int middle, int late) const;

    std::unique_ptr<DailyQuestManager> m_DailyQuestManager;
    std::unique_ptr<EndlessQuestManager> m_EndlessQuestManager;
    std::unique_ptr<AchievementManager> m_AchievementManager;

    SharedList<WeaponData> m_WeaponData;
    SharedList<HelmetData> m_HelmetData;
    SharedList<ArmorData> m_ArmorData;
    SharedList<WingData> m_WingData;
    CharacterEquipmentGroup m_Larz_EquipmentItems;
    CharacterEquipmentGroup m_Hank_EquipmentItems;
    CharacterEquipmentGroup m_Fenrir_EquipmentItems;
    CharacterEquipmentGroup m_Ada_EquipmentItems;
    SharedList<CourierDataConfig> cuc;
    std::map<int, int> m_LevelStarDic;

    DateTime m_LastDateTime;   ///< When today began.
    std::string m_ScoredWeek;  ///< The key prefix of the week in which `nelh` and `helh` were reached.
    std::vector<double> m_OnlineTimeGoals;
    double m_TotalPlayedTime = 0;
    float m_SaveCooldownTime = 0;
    float m_RateTime = 0;
    bool m_WasRepaired = false;
    /// While the load-time steps run: a save then is written on another thread.
    bool m_IsLoading = false;
    bool m_IsDrawingSale = false;
    bool m_IsStartingSuperSale = false;

    int m_Remote_Attack = 100;
    int m_Remote_Attack1 = 100;
    int m_Remote_Attack2 = 100;
    int m_Remote_Attack3 = 100;
    int m_Remote_HP = 100;
    int m_Remote_HP1 = 100;
    int m_Remote_HP2 = 100;
    int m_Remote_HP3 = 100;
    int m_Remote_AdsQuest_EpicBox = 60;
};

}  // namespace qv
