#pragma once

#include <memory>

#include "profile/quests/Quest.h"

namespace qv {

/// A quest that lasts for a season of endless mode. Its progress goes out with the profile's next save.
class EndlessQuest : public Quest {
public:
    /// A saved quest as an object of its kind; one with another target is answered as it is.
    static std::shared_ptr<EndlessQuest> ReloadQuest(const std::shared_ptr<EndlessQuest>& eq);

    void onNotify(MissionTargetID targetID, const std::string& info) override;
    /// With the target filled in, unlike `GetDescription`, which it stands beside under its own name.
    virtual std::string getDescription() const  // NOLINT(bugprone-virtual-near-miss)
    {
        return FormatDescription();
    }
    ItemType getRewardType() const { return GetReward().it; }
    ItemPackage GetReward() const;
};

/// A kind of endless quest: the notice that it counts, and its text.
template <MissionTargetID Target, int TextID>
class EndlessQuestKind final : public EndlessQuest {
public:
    EndlessQuestKind() = default;
    explicit EndlessQuestKind(int target) { InitKind(static_cast<int>(Target), Target, TextID, target); }
};

using EndlessPlayTimeQuest = EndlessQuestKind<MissionTargetID::ENDLESS_PLAY_TIME, 301>;
using EndlessKillEnemyQuest = EndlessQuestKind<MissionTargetID::ENDLESS_KILL_ENEMY, 302>;
using EndlessPassRoundQuest = EndlessQuestKind<MissionTargetID::ENDLESS_PASS_ROUND, 301>;

}  // namespace qv
