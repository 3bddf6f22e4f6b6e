/*
 * Builds a PlayerProfile, either new or from saved values, and then drives it frame by frame.
 * CreateNewPlayer does its work in one go; LoadLocalProfileInStages wraps LoadSavedState, a
 * coroutine that pauses between groups of steps, and LoadLocalProfile runs the same stages to the
 * end at once. Both ways finish with RequireTableRows. After that Update advances the timers,
 * offers and counters, while UpdateRemoteConfig refills the difficulty fields that GetRemoteAttack
 * and GetRemoteHP choose from.
 */
#include <fmt/format.h>

#include "core/Keys.h"
#include "data/GameData.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"
#include "engine/platform/Store.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Math.h"
#include "engine/scene/Time.h"
#include "meta/online/FirebaseManager.h"
#include "profile/Bookkeeping.h"
#include "profile/PlayerProfile.h"
#include "profile/achievements/AchievementManager.h"
#include "profile/adverts/AdsPackage.h"
#include "profile/quests/DailyQuestManager.h"
#include "profile/quests/EndlessQuestManager.h"
#include "ui/shell/GameManager.h"

namespace qv {
namespace {

constexpr int FIRST_COURIER = 1;
constexpr int DEVELOPER_EXP = 1'000'000;

constexpr int COMPENSATION_UNDECIDED = -1;
constexpr int COMPENSATION_GRANTED = 1;
constexpr int COMPENSATION_NOT_DUE = 999;
constexpr int COMPENSATION_DAYS = 10;

/// Follows the device's language the first time that the game has texts for it.
void ApplyDeviceLanguage() {
    Store& store = Engine::Get<Store>();
    if (store.GetInt(Keys::key_first_check_language) != 0) return;
    const LanguageInfo* language = GameData::Instance()->GetLanguageInfo(Engine::Get<Device>().Language());
    // A language without an entry leaves the flag at 0, so the lookup is made again the next time
    // a profile is created or loaded.
    if (!language) return;
    GameData::Instance()->LoadGameText(language->languageID);
    store.SetInt(Keys::key_first_check_language, 1);
}

// The profile is made before the remote-value service has started, and the service is given its built-in values only
// once it is ready; until then those values are in force all the same.
int RemoteValue(const char* key) {
    const bool isServing = FirebaseManager::HasInstance() && FirebaseManager::Instance()->IsFirebaseReady();
    return ToInt(isServing ? FirebaseManager::Instance()->GetConfigValue(key)
                           : FirebaseRemoteConfigManager::DefaultValue(key));
}

}  // namespace

PlayerProfile::PlayerProfile()
    : m_MatchData(std::make_shared<MatchData>()),
      m_DailyQuestManager(std::make_unique<DailyQuestManager>(*this)),
      m_EndlessQuestManager(std::make_unique<EndlessQuestManager>(*this)),
      m_AchievementManager(std::make_unique<AchievementManager>(*this)) {
    CreateTimers();
}

// Defined here, where the managers' headers are included, because a unique_ptr can delete its
// object only where the type is complete.
PlayerProfile::~PlayerProfile() = default;

void PlayerProfile::CreateNewPlayer() {
    Log::Info("Create New Player");
    ApplyDeviceLanguage();
    CreateTimers();

    UnlockCharacter(CharacterType::LARZ, false);
    InitInventoryEquipmentItem();
    SelectCharacter(CharacterType::LARZ);

    // Marks the skill point refund as done, so RefundSkillPoints returns at once if this profile
    // is loaded later.
    rf = 1;
    LoadTotalPlayedTime();
    LoadOnlineTimeGoals();
    LoadScoredWeek();
    LoadCharacters();
    ResetAchievement();
    ResetDailyGift();

    OffSuperSale();
    // Empties SID and the list of packs already drawn, so ActiveJudgeSale below finds no sale and
    // draws from the full catalogue.
    OffJudgeSale(true);
    LoadStarterPackSale();
    ActiveJudgeSale();

    m_AchievementManager->Load();
    m_DailyQuestManager->CreateNewQuestList();
    m_EndlessQuestManager->Load();

    LoadCouriers();
    InitGoldAdsPackage();
    InitFoodAdsPackage();
    InitGadiumAdsPackage();
    InitAdsQuest();
    AddFirstSkills();
    mpc = COMPENSATION_NOT_DUE;
    TWH.ResetTower();
    RequireTableRows();
}

void PlayerProfile::LoadLocalProfile() {
    LoadLocalProfileInStages().RunToEnd();
}

Stages PlayerProfile::LoadLocalProfileInStages() {
    // Stays set across the pauses, since the profile is only half loaded between two stages. It is
    // cleared on success and on failure alike, and an exception goes on to the caller.
    m_IsLoading = true;
    try {
        co_await LoadSavedState();
    } catch (...) {
        m_IsLoading = false;
        throw;
    }
    m_IsLoading = false;
}

// A frame may end at each pause: the steps that visit every piece of equipment are shares of their own.
Stages PlayerProfile::LoadSavedState() {
    ApplyDeviceLanguage();
    GameData::Instance()->LoadDailyGiftPack(cm);
    Log::Info("Load Local Profile");
    RepairSavedValues();
    co_yield Stages::PAUSE;
    LoadStars();
    UpdateVipRank();
    LoadTotalPlayedTime();
    m_Coin = BigNumber(ic);
    LoadDayStart();
    LoadScoredWeek();

    InitInventoryEquipmentItem();
    co_yield Stages::PAUSE;
    RepairWornEquipment();
    LoadOnlineTimeGoals();
    LoadCharacters();
    // Grows the achievement lists to the current total but never cuts them: with 40 saved entries
    // and a total of 50 ten are added, with 60 saved all 60 stay. LevelUpAchievement reaches into
    // LvA by id, so an entry must exist for it.
    CoA.resize(std::max<size_t>(CoA.size(), m_TotalAchievement));
    LvA.resize(std::max<size_t>(LvA.size(), m_TotalAchievement));
    LoadTimers();

    LoadMatchData();
    LoadStarterPackSale();
    ActiveJudgeSale();
    CheckSaleDoublePack();
    co_yield Stages::PAUSE;

    m_AchievementManager->Load();
    m_DailyQuestManager->Load();
    m_EndlessQuestManager->Load();
    UpdateOnlineTime();

    FixItem();
    LoadCouriers();
    InitGoldAdsPackage();
    InitFoodAdsPackage();
    InitGadiumAdsPackage();
    LoadAdsQuest();

    // Migrations of older saves; a gadium below zero was mended with the other balances.
    RefundSkillPoints();
    CheckCompensationPaid();
    AddFirstSkills();
    co_yield Stages::PAUSE;
    RequireTableRows();
}

// What a player reaches in the next tap must be in the tables, so that a table without it is refused at the start
// rather than met in play.
void PlayerProfile::RequireTableRows() const {
    RequireSkillRows();
    RequireCourierRows();
    RequireEquipmentRows();
    RequireLevelRows();
}

void PlayerProfile::LoadCouriers() {
    if (cu.empty()) {
        UnlockCourier(FIRST_COURIER);
        EquipCourier(FIRST_COURIER);
    }
    UpdateCourier();
}

void PlayerProfile::RefundSkillPoints() {
    // rf makes the refund a one-time step; without it the points would be added again at each
    // load.
    if (rf != 0) return;
    rf = 1;
    // A hero at level 7 gives back 6 points, one at level 1 gives 0.
    for (const auto& hero : ucpd) AddSkillPoint(hero->lv - 1);
}

bool PlayerProfile::IsCompensationStill() const {
    const auto end = DateTime::ParseIso(fmt::format("{}T00:00:00", GameData::PAID_MISSING_PRIORITY_CARD_DAY));
    // The period closes as the named day begins: at midnight the comparison is already false, so
    // that day itself does not count.
    const bool isOpen = DateTime::UtcNow() < end.value();
    Log::Info("IsCompensationStill======================={}", isOpen ? "still" : "ended");
    return isOpen;
}

void PlayerProfile::CheckCompensationPaid() {
    // Both branches below move mpc away from the undecided value, so the question is settled once
    // and not asked again.
    if (mpc != COMPENSATION_UNDECIDED) return;
    if (IsCompensationStill()) {
        Compensation();
    } else {
        mpc = COMPENSATION_NOT_DUE;
    }
}

void PlayerProfile::Compensation() {
    // Only a card that still has days is extended: 3 days left are raised by 10, while a card at 0
    // stays at 0. The grant is recorded even if neither card was running.
    if (spcrw > 0) Increase(spcrw, COMPENSATION_DAYS);
    if (pcrw > 0) Increase(pcrw, COMPENSATION_DAYS);
    mpc = COMPENSATION_GRANTED;
}

void PlayerProfile::Update() {
    UpdateOnlineTime();
    UpdateSuperSaleTime();
    UpdateJudgeSaleTime();
    UpdateFreeBoxTime();
    UpdateEnergyTime();
    UpdateAdsGemTime();
    UpdateEndlessSeasonTime();
    UpdateEndRewardTime();
    UpdateAdsQuest();
    if (Engine::Get<Settings>().developer && Engine::Get<Input>().WasKeyPressed("G")) {
        AddExpToCharacter(sldc, DEVELOPER_EXP);
    }
    for (AdsPackage* offer : {ga.get(), fa.get(), sa.get()}) {
        if (offer) offer->Update();
    }

    const float deltaTime = Time::Delta();
    // This one keeps falling below zero, whereas m_RateTime stops at the first value that is not
    // positive: 0.01 less a frame of 0.02 leaves -0.01 and stays there.
    m_SaveCooldownTime -= deltaTime;
    m_TotalPlayedTime += deltaTime;
    if (m_RateTime > 0) m_RateTime -= deltaTime;
}

// Copies the values into fields, so values served later have no effect until this runs again. A
// call made before the service is ready stores the built-in defaults.
void PlayerProfile::UpdateRemoteConfig() {
    m_Remote_Attack = RemoteValue(Keys::key_remote_difficulty_point);
    m_Remote_Attack1 = RemoteValue(Keys::key_remote_difficulty_point1);
    m_Remote_Attack2 = RemoteValue(Keys::key_remote_difficulty_point2);
    m_Remote_Attack3 = RemoteValue(Keys::key_remote_difficulty_point3);
    m_Remote_HP = RemoteValue(Keys::key_remote_hp_point);
    m_Remote_HP1 = RemoteValue(Keys::key_remote_hp_point1);
    m_Remote_HP2 = RemoteValue(Keys::key_remote_hp_point2);
    m_Remote_HP3 = RemoteValue(Keys::key_remote_hp_point3);
    m_Remote_AdsQuest_EpicBox = RemoteValue(Keys::key_remote_epicbox_adquest_time);
    UpdateAdsQuestEpicBoxTime();

    Log::Info("Attack {}---{}---{}---{}", m_Remote_Attack, m_Remote_Attack1, m_Remote_Attack2, m_Remote_Attack3);
    Log::Info("HP {}---{}---{}---{}", m_Remote_HP, m_Remote_HP1, m_Remote_HP2, m_Remote_HP3);
    Log::Info("Ads EpicBox {}", m_Remote_AdsQuest_EpicBox);
    Log::Info("Test {}", RemoteValue("test"));
}

int PlayerProfile::GetRemoteAttack() const {
    return ChooseRemotePercent(m_Remote_Attack, m_Remote_Attack1, m_Remote_Attack2, m_Remote_Attack3);
}

int PlayerProfile::GetRemoteHP() const {
    return ChooseRemotePercent(m_Remote_HP, m_Remote_HP1, m_Remote_HP2, m_Remote_HP3);
}

// Outside the campaign slv is ignored. Within it levels up to 5 take early, 6 to 10 middle, 11 to
// 15 late, and from 16 on general again.
int PlayerProfile::ChooseRemotePercent(int general, int early, int middle, int late) const {
    constexpr int LEVELS_PER_BAND = 5;
    if (GameManager::Instance()->GetGameMode() != GameMode::CAMPAIGN) return general;
    if (slv <= LEVELS_PER_BAND) return early;
    if (slv <= 2 * LEVELS_PER_BAND) return middle;
    return slv <= 3 * LEVELS_PER_BAND ? late : general;
}

}  // namespace qv
