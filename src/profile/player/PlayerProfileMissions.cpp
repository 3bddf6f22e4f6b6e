/*
 * Passes gameplay events on to the daily quest, achievement and endless quest managers, and
 * answers questions about them for callers that hold just the profile. NotifyMission fans one
 * event out to the three managers, and Mark raises a counter as well. The achievement levels lie
 * in LvA in the profile itself, where ResetAchievement and LevelUpAchievement change them.
 */
#include "profile/Bookkeeping.h"
#include "profile/PlayerProfile.h"
#include "profile/achievements/AchievementManager.h"
#include "profile/quests/DailyQuestManager.h"
#include "profile/quests/EndlessQuestManager.h"

namespace qv {
namespace {

constexpr int LAST_QUESTS_VIP_RANK = 6;

}  // namespace

void PlayerProfile::NotifyMission(MissionTargetID targetID, const std::string& info) {
    NotifyDailyQuest(targetID, info);
    NotifyAchievement(targetID, info);
    NotifyEndlessQuest(targetID, info);
}

void PlayerProfile::NotifyDailyQuest(MissionTargetID targetID, const std::string& info) {
    m_DailyQuestManager->Notify(targetID, info);
}

void PlayerProfile::NotifyAchievement(MissionTargetID targetID, const std::string& info) {
    m_AchievementManager->Notify(targetID, info);
}

void PlayerProfile::NotifyEndlessQuest(MissionTargetID targetID, const std::string& info) {
    m_EndlessQuestManager->Notify(targetID, info);
}

// The counter is raised before the notice goes out, so a manager that reads it while handling the
// notice finds the new value.
void PlayerProfile::Mark(int& counter, MissionTargetID notice) {
    Increase(counter);
    NotifyMission(notice, "1");
}

void PlayerProfile::AddKilledEnemy(int amount) {
    Increase(tk, amount);
}

void PlayerProfile::AddKilledBoss(int amount) {
    Increase(tkb, amount);
}

const PlayerProfile::SharedList<Achievement>& PlayerProfile::GetAchievementList() const {
    return m_AchievementManager->GetAchievements();
}

bool PlayerProfile::HasAnyAchievementToClaim() const {
    return m_AchievementManager->AnyToClaim();
}

void PlayerProfile::ResetAchievement() {
    CoA.assign(m_TotalAchievement, 0);
    LvA.assign(m_TotalAchievement, 0);
}

void PlayerProfile::LevelUpAchievement(int id) {
    // Ids start at 1, so id 3 is entry 2; at throws for an id outside the list instead of writing
    // past it.
    Increase(LvA.at(id - 1));
}

const PlayerProfile::SharedList<DailyQuest>& PlayerProfile::GetDailyQuests() const {
    return m_DailyQuestManager->GetDailyQuests();
}

std::vector<ItemPackage> PlayerProfile::GetDailyQuestBonusStreak() const {
    return m_DailyQuestManager->GetBonusRewards();
}

void PlayerProfile::ClaimDailyQuest(int subID) {
    m_DailyQuestManager->ClaimDailyQuest(subID);
}

bool PlayerProfile::IsDailyQuestReadyToClaim() const {
    return std::ranges::any_of(GetDailyQuests(), [this](const auto& quest) {
        // A finished quest numbered FIRST_VIP_QUEST or above counts only from VIP rank 6, so it
        // does not make the result true for lower ranks.
        return quest->IsReadyToClaim() && (quest->iud < DailyQuestManager::FIRST_VIP_QUEST || IsActiveLastQuest());
    });
}

bool PlayerProfile::IsActiveLastQuest() const {
    return m_VipRank >= LAST_QUESTS_VIP_RANK;
}

const PlayerProfile::SharedList<EndlessQuest>& PlayerProfile::GetEndlessQuests() const {
    return m_EndlessQuestManager->GetEndlessQuests();
}

void PlayerProfile::ClaimEndlessQuest(int subID) {
    m_EndlessQuestManager->ClaimEndlessQuest(subID);
}

}  // namespace qv
