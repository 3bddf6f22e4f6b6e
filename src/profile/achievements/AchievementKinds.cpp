/*
 * Achievements whose progress is read from a counter in the profile. onNotify passes matching
 * notices to onCollect, which adds to the counter, reads it back and reports a target that was
 * just reached. The target and reward come from StepOf for the current level, and init must run
 * first to fill them.
 */
#include "profile/achievements/AchievementKinds.h"

#include "core/events/EventManager.h"
#include "engine/scene/Math.h"
#include "profile/ProfileManager.h"
#include "profile/quests/Quest.h"
#include "ui/shell/GameManager.h"

namespace qv {
namespace {

constexpr int LAST_PASSED_LEVEL_STEP = 999999;

}  // namespace

CounterAchievement::CounterAchievement(int achievementID, int startLevel, std::string des, MissionTargetID target,
                                       int lastLevel)
    : Achievement(achievementID, startLevel, std::move(des), target) {
    maxLevel = lastLevel;
}

void CounterAchievement::init() {
    const auto profile = ProfileManager::MyProfile();
    isClaimed = profile->IsCompletedAchievement(id);
    collected = ReadCounter(*profile);
    UpdateAchievementInfo();
}

void CounterAchievement::onNotify(MissionTargetID notice, const std::string& info) {
    if (notice == targetID) onCollect(AmountOfNotice(info));
}

void CounterAchievement::onCollect(int amount) {
    const auto profile = ProfileManager::MyProfile();
    const int old = collected;
    AddToCounter(*profile, amount);
    collected = ReadCounter(*profile);
    // Only the step across the target reports: with target 10, going from 8 to 11 does, and from
    // 11 to 12 does not. `shared_from_this` needs the achievement to be held by a shared pointer.
    if (old < targetNum && targetNum <= collected) {
        GameManager::Instance()->AddCompletedAchievement(shared_from_this());
        EventManager::TriggerEvent(Event::CHECK_QUEST_OR_ACHIEVEMENT_CLAIM);
    }
}

void CounterAchievement::onUpLevel() {
    // At the last level the claim mark stays set, which IsCompletedAll relies on.
    if (level >= maxLevel) return;
    Achievement::onUpLevel();
    UpdateAchievementInfo();
}

void CounterAchievement::UpdateAchievementInfo() {
    level = std::clamp(level, 0, maxLevel);
    const AchievementStep step = StepOf(level);
    targetNum = step.target;
    rewardAmount = step.reward;
}

bool CounterAchievement::RereadAndTest() {
    collected = ReadCounter(*ProfileManager::MyProfile());
    // The qualified call bypasses any override of IsCompleted.
    return Achievement::IsCompleted();
}

int KilledEnemyAchievement::AmountOfNotice(const std::string& info) const {
    return CountOfNotice(info);
}

PassedLevelAchievement::PassedLevelAchievement(int achievementID, int startLevel, std::string des)
    : CounterAchievement(achievementID, startLevel, std::move(des), MissionTargetID::PASSED_LEVEL,
                         LAST_PASSED_LEVEL_STEP) {
    rewardType = ItemType::GOLD;
}

int PassedLevelAchievement::ReadCounter(PlayerProfile& profile) const {
    return profile.GetPassedLevelByWorld(profile.GetSelectedWorld());
}

AchievementStep PassedLevelAchievement::StepOf(int stepLevel) const {
    const int target = 5 * stepLevel + 5;
    // Whole-number division raises the rate every five levels: levels 0 to 5 pay 1000 per passed
    // level, 6 to 10 pay 1500. Level 7 has target 40 and pays 60,000. The product is taken as a
    // double because it outgrows an int at high levels.
    const int goldPerLevel = (stepLevel - 1) / 5 * 500 + 1000;
    return {target, ToInt(static_cast<double>(goldPerLevel) * target)};
}

}  // namespace qv
