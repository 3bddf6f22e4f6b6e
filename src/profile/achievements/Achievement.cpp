/*
 * Tracks one achievement's progress towards its target and its claimed levels. The fields are a
 * working copy; onUpLevel and IsCompletedAll report what must last to the profile.
 */
#include "profile/achievements/Achievement.h"

#include <fmt/format.h>

#include "core/text/Format.h"
#include "profile/ProfileManager.h"

namespace qv {

Achievement::Achievement(int achievementID, int startLevel, std::string des, MissionTargetID target)
    : id(achievementID), description(std::move(des)), level(startLevel), targetID(target) {}

void Achievement::SetupProgress(int progress, int target, int currentLevel, int reward, bool claimed) {
    collected = progress;
    targetNum = target;
    level = currentLevel;
    rewardAmount = reward;
    isClaimed = claimed;
}

float Achievement::getProgress() const {
    // The 64-bit factor keeps `collected * STEPS` from overflowing. The early return also covers a
    // target of 0, which would otherwise divide by zero. For 2 of 3, 2000 / 3 gives 666, hence
    // 0.666.
    constexpr std::int64_t STEPS = 1000;
    if (collected >= targetNum) return 1;
    // Cut down to whole thousandths on purpose.
    return static_cast<float>(collected * STEPS / targetNum) / STEPS;  // NOLINT(bugprone-integer-division)
}

std::string Achievement::GetTitle() const {
    return Format(achievementInfo.GetDesFormat(), targetNum);
}

std::string Achievement::getProgressString() const {
    return fmt::format("{}/{}", collected, targetNum);
}

void Achievement::onUpLevel() {
    ProfileManager::MyProfile()->LevelUpAchievement(id);
    isClaimed = false;
    ++level;
}

bool Achievement::IsCompletedAll() {
    if (level > maxLevel) return true;
    // The last level counts only once it is both reached and claimed.
    if (!IsCompleted() || !isClaimed || level != maxLevel) return false;
    ProfileManager::MyProfile()->CompleteAchievement(id);
    return true;
}

}  // namespace qv
