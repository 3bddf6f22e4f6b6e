#pragma once

#include <memory>
#include <vector>

#include "core/events/Subject.h"
#include "profile/achievements/Achievement.h"

namespace qv {

class PlayerProfile;

/// Builds the achievements of its profile, in the order of their table.
class AchievementManager final : public Subject {
public:
    explicit AchievementManager(PlayerProfile& profile) : m_Profile(profile) {}

    void Load();
    /// Null for a row whose id names no kind.
    static std::shared_ptr<Achievement> CreateAchievementByAIF(const DescriptionInfo& aif, int level);

    bool AnyToClaim() override;
    std::shared_ptr<Achievement> GetAchievementByID(int id) const;
    const std::vector<std::shared_ptr<Achievement>>& GetAchievements() const { return m_AchievementList; }

private:
    PlayerProfile& m_Profile;
    std::vector<std::shared_ptr<Achievement>> m_AchievementList;
};

}  // namespace qv
