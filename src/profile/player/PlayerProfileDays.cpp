/*
 * Sets up the profile's refill timers, counts the time played in a day and turns the day over. One
 * table feeds both CreateTimers and LoadTimers, and the small Update methods then advance the
 * timers. UpdateOnlineTime compares today with m_LastDateTime and calls NewDay when the date has
 * moved on; m_LastDateTime and its text cod are set together. LoadDayStart and LoadOnlineTimeGoals
 * fill what UpdateOnlineTime reads, so they belong before it.
 */
#include "core/Keys.h"
#include "core/events/EventManager.h"
#include "core/utility/Utilss.h"
#include "data/GameData.h"
#include "engine/platform/Log.h"
#include "engine/scene/Time.h"
#include "profile/Bookkeeping.h"
#include "profile/PlayerProfile.h"
#include "profile/quests/DailyQuestManager.h"

namespace qv {
namespace {

constexpr int ENERGY_REFILL_SECONDS = 150;
constexpr int END_GAME_REWARD_SECONDS = 300;

/// The constants of one of the profile's refill timers. Its key is also the event that it fires.
struct TimerSetup {
    // A pointer to a member, so that one constant table serves whichever profile runs the loops.
    TimeRefillUnit PlayerProfile::* timer;
    int seconds;
    int maximum;
    int start;
    const char* key;
};

// ER is not listed because it is a MiniTimeRefill, so both methods below set it up by hand.
constexpr TimerSetup TIMERS[] = {
    {&PlayerProfile::SSTRU, 2 * DateTime::SECONDS_PER_DAY, 1, 1, Event::OFF_SUPER_SALE},
    {&PlayerProfile::JSTRU, DateTime::SECONDS_PER_DAY, 1, 1, Event::ON_RESET_JUDGE_SALE},
    {&PlayerProfile::LBT, 600, 1, 0, Event::ON_RESET_LOOT_BOX},
    {&PlayerProfile::ET, ENERGY_REFILL_SECONDS, 100, 100, Keys::key_energy_time},
    {&PlayerProfile::AG, DateTime::SECONDS_PER_DAY, 1, 1, Keys::key_ads_gem},
    {&PlayerProfile::EL, 7 * DateTime::SECONDS_PER_DAY, 1, 0, Keys::key_endless_season},
};

}  // namespace

void PlayerProfile::CreateTimers() {
    for (const auto& [timer, seconds, maximum, start, key] : TIMERS) {
        this->*timer = TimeRefillUnit(seconds, maximum, start, key, key, "");
    }
    ER = MiniTimeRefill(END_GAME_REWARD_SECONDS, 1, Keys::key_end_game_reward);
}

void PlayerProfile::LoadTimers() {
    for (const auto& [timer, seconds, maximum, start, key] : TIMERS) {
        (this->*timer).Setup(seconds, maximum, start, key, key, "");
    }
    ER.Setup(END_GAME_REWARD_SECONDS, Keys::key_end_game_reward);
    // This has to follow the loop above, which puts the maximum of ET back to 100, and precede
    // Load, so that the rank's maximum is in place when ET loads.
    UpdateEnergy(m_VipRank);
    for (const TimerSetup& setup : TIMERS) (this->*setup.timer).Load();
    ER.Load();
    ET.SetupRefillTime(ENERGY_REFILL_SECONDS);
}

void PlayerProfile::UpdateSuperSaleTime() {
    if (!SSPID.empty()) SSTRU.Update();
}

void PlayerProfile::UpdateJudgeSaleTime() {
    if (!SID.empty()) JSTRU.Update();
}

void PlayerProfile::UpdateFreeBoxTime() {
    LBT.Update();
}

void PlayerProfile::UpdateEnergyTime() {
    ET.Update();
}

void PlayerProfile::UpdateAdsGemTime() {
    AG.Update();
}

void PlayerProfile::UpdateEndRewardTime() {
    ER.Update();
}

void PlayerProfile::LoadDayStart() {
    const std::optional<DateTime> start = DateTime::Parse(cod.value_or(""));
    m_LastDateTime = start.value_or(DateTime::Now());
    // A text that was absent or did not parse is replaced, so the next load finds this moment as
    // the day's start.
    if (!start) cod = m_LastDateTime.ToString();
}

void PlayerProfile::LoadOnlineTimeGoals() {
    m_OnlineTimeGoals.clear();
    for (const OnlineRewardPackage& reward : GameData::Instance()->GetOnlineRewardPackages()) {
        m_OnlineTimeGoals.push_back(reward.requiredTime);
    }
}

void PlayerProfile::UpdateOnlineTime() {
    const double before = cot;
    cot += Time::Delta();
    const DateTime now = DateTime::Now();
    // Dates are compared, not spans: going from 23:59 to 00:01 is a new day after two minutes.
    // NewDay sets cot to 0, so no goal is met in that same step.
    if (now.Date() > m_LastDateTime.Date()) NewDay();
    // A clock put back after running ahead would hold off the next day until it caught up, for years at worst, so
    // today is taken to begin now.
    if (now.Date() < m_LastDateTime.Date()) {
        m_LastDateTime = now;
        cod = m_LastDateTime.ToString();
    }
    for (const double goal : m_OnlineTimeGoals) {
        // A goal of 300 fires on the step from 299.9 to 300.1 and not on the next one, where
        // before is already past it.
        if (before < goal && cot >= goal) EventManager::TriggerEvent(Event::ONLINE_TIME_GOAL);
    }
}

void PlayerProfile::NewDay() {
    Log::Info("New Day");
    m_LastDateTime = DateTime::Now();
    cod = m_LastDateTime.ToString();
    ResetOnlineTime();
    Increase(td);

    // The gift index moves on only if its gift was claimed, so a missed day keeps the same gift
    // waiting. In a pack of 7, claiming the last moves it to 8, which starts the next pack at 1.
    if (IsClaimedDailyGift(CDGI)) ++CDGI;
    if (CDGI > std::ssize(GameData::Instance()->GetDailyGiftPack())) ResetDailyGift();

    m_DailyQuestManager->CreateNewQuestList();
    if (IsTowerActive()) TWH.ResetNewday();
    ResetWinningBox();
    ResetGoldAdsPackage();
    ResetFoodAdsPackage();
    ResetGadiumAdsPackage();
    RefreshLimitedAdsQuest();
    ClaimPrivilegeReward(PrivilegeRewardType::Junior_Daily);
    ClaimPrivilegeReward(PrivilegeRewardType::Senior_Daily);
    // Fired last, so that listeners find the new day's state already in place.
    EventManager::TriggerEvent(Event::NEW_DAY);
}

void PlayerProfile::ResetOnlineTime() {
    cor.clear();
    cot = 0;
}

bool PlayerProfile::IsClaimedOnlineRewards(int id) const {
    return Contains(cor, id);
}

std::string PlayerProfile::GetTimeToNewDay() const {
    const DateTime now = DateTime::Now();
    return Utilss::GetTimeStringFromSecond(now.Date().AddDays(1) - now);
}

bool PlayerProfile::IsClaimedDailyGift(int day) const {
    return Contains(CaDG, day);
}

void PlayerProfile::ResetDailyGift() {
    CaDG.clear();
    CDGI = 1;
    // cm is raised before the load, since it picks the pack to be loaded.
    Increase(cm);
    GameData::Instance()->LoadDailyGiftPack(cm);
}

}  // namespace qv
