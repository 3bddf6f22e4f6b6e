#pragma once

#include <memory>

#include "profile/quests/Quest.h"

namespace qv {

/// One quest of the day. It saves the profile as it advances. Its kinds are in `DailyQuestKinds.h`.
class DailyQuest : public Quest {
public:
    /// The values of `r`, which picks the reward.
    static constexpr int NORMAL = 1;
    static constexpr int HARD = 2;
    static constexpr int CRAZY = 3;
    static constexpr int BONUS = 4;
    static constexpr int EPIC_BOX = 5;

    /// A saved quest as an object of its kind; one of an unknown kind is answered as it is.
    static std::shared_ptr<DailyQuest> ReloadQuest(const std::shared_ptr<DailyQuest>& dq);

    void Describe(Fields& fields) override;

    void onNotify(MissionTargetID targetID, const std::string& info) override;
    void OnCollect(int num) override;
    void OnClaim() override;
    virtual void UpdateRequireByLevel(int /*level*/) {}
    virtual void Reload() {}

    bool IsCompletedAndClaimed() const { return IsCompleted() && IsClaimed(); }
    /// 0 in progress, 1 completed, 2 claimed.
    int GetStatus() const;
    int GetRank() const { return r; }
    int GetBonusPercent() const { return bonusPercent; }
    void SetBonusPercent(int per) { bonusPercent = per; }

    int iud = 0;  ///< Position in the saved list.
    int r = NORMAL;

protected:
    /// A target that grows by `step` every five levels from the tenth on, and with the rank.
    int ScaleTarget(int level, int base, int step) const;

private:
    int bonusPercent = 0;
};

}  // namespace qv
