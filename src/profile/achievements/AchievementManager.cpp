/*
 * Turns the rows of the achievement table into live achievements and subscribes them to this
 * subject. A row's id picks its factory from KINDS, the profile supplies the level to start from,
 * and init finishes the object. Load can be repeated, since it starts from empty lists.
 */
#include "profile/achievements/AchievementManager.h"

#include "data/GameData.h"
#include "profile/Bookkeeping.h"
#include "profile/achievements/AchievementKinds.h"

namespace qv {
namespace {

template <class Kind>
std::shared_ptr<Achievement> Make(const DescriptionInfo& aif, int level) {
    return std::make_shared<Kind>(aif.id, level, aif.GetDesFormat());
}

/// By id, from 1.
constexpr std::array KINDS = {
    Make<PassedLevelAchievement>,   Make<KilledEnemyAchievement>,  Make<KilledBossAchievement>,
    Make<LevelUpHeroAchievement>,   Make<RankUpWeaponAchievement>, Make<RankUpHelmetAchievement>,
    Make<RankUpArmorAchievement>,   Make<RankUpWingAchievement>,   Make<LevelUpWeaponAchievement>,
    Make<LevelUpHelmetAchievement>, Make<LevelUpArmorAchievement>, Make<LevelUpWingAchievement>,
};

// With twelve factories, ids 1 to 12 pass; 0 and 13 don't.
bool NamesAKind(int id) {
    return id >= 1 && id <= std::ssize(KINDS);
}

}  // namespace

void AchievementManager::Load() {
    m_AchievementList.clear();
    // Dropped together with the list, or achievements of an earlier load would still be notified.
    clearObserver();
    for (const DescriptionInfo& aif : GameData::Instance()->GetAchievementInfos()) {
        // For a repeated id the first row wins.
        if (!NamesAKind(aif.id) || GetAchievementByID(aif.id)) continue;
        const auto achievement = CreateAchievementByAIF(aif, m_Profile.GetAchievementLevel(aif.id));
        m_AchievementList.push_back(achievement);
        addObserver(achievement);
    }
}

std::shared_ptr<Achievement> AchievementManager::CreateAchievementByAIF(const DescriptionInfo& aif, int level) {
    if (!NamesAKind(aif.id)) return nullptr;
    const auto achievement = KINDS[aif.id - 1](aif, level);
    // Runs before the row is copied in, so init can't rely on achievementInfo.
    achievement->init();
    achievement->achievementInfo = aif;
    return achievement;
}

bool AchievementManager::AnyToClaim() {
    return std::ranges::any_of(m_AchievementList, [this](const auto& achievement) {
        return achievement->IsCompleted() && !achievement->isClaimed &&
               !m_Profile.IsCompletedAchievement(achievement->id);
    });
}

std::shared_ptr<Achievement> AchievementManager::GetAchievementByID(int id) const {
    return FindFirst(m_AchievementList, [id](const Achievement& achievement) { return achievement.id == id; });
}

}  // namespace qv
