/*
 * Holds the rules for the endless, boss and tower modes: who may play them, how a match is begun
 * and which endless rewards are still owed. A reward claim is a text key of year, week, difficulty
 * and level in elrw, so the same level can be claimed anew in another week. m_ScoredWeek names the
 * week to which the high scores belong; UpdateEndlessSeasonTime moves it on only after the week
 * counter has turned.
 */
#include <fmt/format.h>

#include "data/GameData.h"
#include "engine/platform/Log.h"
#include "profile/Bookkeeping.h"
#include "profile/ProfileManager.h"
#include "profile/quests/EndlessQuestManager.h"
#include "ui/shell/GameManager.h"

namespace qv {
namespace {

constexpr DayOfWeek FIRST_DAY_OF_SEASON = DayOfWeek::FRIDAY;

// Week 7 of 2031 gives "2031_7_"; the closing underscore keeps the week apart from what RewardKey
// appends.
std::string WeekPrefix(int year, int week) {
    return fmt::format("{}_{}_", year, week);
}

// For that week heroic level 3 becomes "2031_7_Hc_3". Claims are looked up in elrw by this exact
// text, so another format would no longer match those already recorded.
std::string RewardKey(const std::string& week, EndlessDifficulty dif, int level) {
    return fmt::format("{}{}{}", week, dif == EndlessDifficulty::HEROIC ? "Hc_" : "Nm_", level);
}

}  // namespace

int PlayerProfile::GetWeekFromYearInt() {
    return DateTime::UtcNow().WeekOfYear(FIRST_DAY_OF_SEASON);
}

std::string PlayerProfile::GetWeekFromYearString(bool isPreviousWeek) {
    return WeekPrefix(DateTime::UtcNow().Year(), GetWeekFromYearInt() - (isPreviousWeek ? 1 : 0));
}

// A save names the week of its scores but not their year. That is the one which puts the week nearest to the day last
// played: that day is local, so around New Year its own year can be the wrong one.
void PlayerProfile::LoadScoredWeek() {
    constexpr int HALF_A_YEAR = 26;
    // Without a week in the save the scores are put down to the week before the current one.
    if (WTHEL.woy <= 0) {
        m_ScoredWeek = GetWeekFromYearString(true);
        return;
    }
    // Week 52 in the save and a last day in week 1 give 51, so the scores belong to the year
    // before; week 1 against week 52 gives -51 and the year after. A gap of 26 or less keeps the
    // year.
    const int weeksAhead = WTHEL.woy - m_LastDateTime.WeekOfYear(FIRST_DAY_OF_SEASON);
    int year = m_LastDateTime.Year();
    if (weeksAhead > HALF_A_YEAR) --year;
    if (weeksAhead < -HALF_A_YEAR) ++year;
    m_ScoredWeek = WeekPrefix(year, WTHEL.woy);
}

void PlayerProfile::UpdateEndlessSeasonTime() {
    EL.Update();
    // Must be read before Update, which can move woy on.
    const int weekBefore = WTHEL.woy;
    WTHEL.Update();
    // The season that just ended has been paid out by now.
    if (WTHEL.woy != weekBefore) m_ScoredWeek = GetWeekFromYearString(false);
}

bool PlayerProfile::IsGoodToPlayEndless() const {
    return lv >= GameData::ENDLESS_REQUIRE_UNLOCK;
}

void PlayerProfile::InitNewEndlessMatch(EndlessDifficulty difficulty, GameMode mode) {
    m_MatchData->InitNewEndlessMatch(difficulty, mode);
}

void PlayerProfile::SetEndlessHighScore(int stage) {
    const EndlessDifficulty dif = GameManager::Instance()->GetEndlessDifType();
    if (dif == EndlessDifficulty::NORMAL) nelh = std::max(nelh, stage);
    if (dif == EndlessDifficulty::HEROIC) helh = std::max(helh, stage);
}

int PlayerProfile::GetEndlessHighScore(EndlessDifficulty dif) const {
    if (dif == EndlessDifficulty::NORMAL) return nelh;
    return dif == EndlessDifficulty::HEROIC ? helh : 0;
}

bool PlayerProfile::IsGoodToClaimEndlessReward(EndlessDifficulty dif, int level) const {
    const std::vector<int>& stages = GameData::Instance()->m_EndlessStages;
    // Levels count from 1. With stages 10 and 20 and a high score of 20, level 2 passes and level
    // 3 fails on the range check, which also keeps the index inside the list.
    return level >= 1 && level <= std::ssize(stages) && GetEndlessHighScore(dif) >= stages[level - 1];
}

bool PlayerProfile::IsClaimedEndlessReward(EndlessDifficulty dif, int level) const {
    return Contains(elrw, RewardKey(GetWeekFromYearString(false), dif, level));
}

bool PlayerProfile::IsClaimedEndlessRewardPreviousWeek(EndlessDifficulty dif, int level) const {
    return Contains(elrw, RewardKey(m_ScoredWeek, dif, level));
}

void PlayerProfile::ClaimEndlessReward(EndlessDifficulty dif, int level) {
    ClaimEndlessRewardOfWeek(GetWeekFromYearString(false), dif, level);
}

void PlayerProfile::ClaimEndlessRewardPreviousWeek(EndlessDifficulty dif, int level) {
    ClaimEndlessRewardOfWeek(m_ScoredWeek, dif, level);
}

// Records the claim and hands out nothing; giving the items is up to the caller. A key already
// present or a level not reached changes nothing.
void PlayerProfile::ClaimEndlessRewardOfWeek(const std::string& week, EndlessDifficulty dif, int level) {
    const std::string key = RewardKey(week, dif, level);
    if (Contains(elrw, key) || !IsGoodToClaimEndlessReward(dif, level)) return;
    Log::Info("{}", key);
    elrw.push_back(key);
}

void PlayerProfile::ClaimEndlessRewardIfExist() {
    std::vector<ItemPackage> totalPackage;
    for (const EndlessDifficulty dif : {EndlessDifficulty::NORMAL, EndlessDifficulty::HEROIC}) {
        // The loop ends at the first level that is not reached, so the stages must rise with the
        // level. A level claimed earlier is skipped rather than ending the loop, since higher ones
        // may still be owed.
        for (int level = 1; IsGoodToClaimEndlessReward(dif, level); ++level) {
            if (IsClaimedEndlessRewardPreviousWeek(dif, level)) continue;
            ClaimEndlessRewardPreviousWeek(dif, level);
            if (const auto* rewards = GameData::Instance()->GetEndlessItemPackage(dif, level)) {
                totalPackage.insert(totalPackage.end(), rewards->begin(), rewards->end());
            }
        }
    }
    for (const ItemPackage& reward : totalPackage) ProfileManager::ProcessItemPack(reward);
    GameManager::Instance()->ShowIAPLoading();
    GameManager::Instance()->ShowRewardPackage(
        RewardPackage(GameData::Instance()->GetGameTextByID(Text::ENDLESS_REWARD), "Your missed endless reward",
                      totalPackage),
        0);
}

void PlayerProfile::ResetEndless() {
    // Has to come before the high scores are cleared, because they decide which levels are paid.
    ClaimEndlessRewardIfExist();
    m_EndlessQuestManager->Reset();
    nelh = helh = 0;
}

bool PlayerProfile::IsGoodToEndSeason() const {
    return EL.GetCurrentValue() > 0;
}

void PlayerProfile::ConsumeEndlessSeason() {
    EL.Consume(1);
}

std::string PlayerProfile::GetTimeToEndSeason() const {
    return EL.GetTimeToNextAdd(4, "");
}

std::string PlayerProfile::GetTimeEndlessEndSeason() const {
    return WTHEL.GetTimeToTheEnd();
}

bool PlayerProfile::IsGoodToPlayBossMode() const {
    return lv >= GameData::BOSSMODE_REQUIRE_UNLOCK;
}

void PlayerProfile::InitNewBossMatch(int boss, GameMode mode) {
    m_MatchData->InitNewBossMatch(boss, mode);
}

bool PlayerProfile::IsGoodToPlayTower() const {
    return lv >= GameData::TOWER_REQUIRE_UNLOCK;
}

void PlayerProfile::InitNewTowerMatch(int floor, GameMode mode, LevelDifficulty difficulty) {
    m_MatchData->InitNewTowerMatch(floor, mode, difficulty);
}

void PlayerProfile::WinLevelTower(int level, LevelDifficulty difficulty) {
    TWH.WinLevel(level, difficulty);
    SaveDataToLocal(false);
}

}  // namespace qv
