#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/events/Observer.h"
#include "data/items/ItemPackage.h"
#include "data/texts/Descriptions.h"

namespace qv {

/// A number of mission notices to collect for a reward: the base of the daily and the endless quests.
class Quest : public Observer {
public:
    Quest() = default;
    Quest(int kind, DescriptionInfo info, MissionTargetID targetID, int target, std::optional<ItemPackage> reward);

    virtual void Describe(Fields& fields);

    void Init(int kind, MissionTargetID targetID, int targetNumber, DescriptionInfo info);
    void SetTarget(MissionTargetID targetID, int number);
    void SetTargetID(MissionTargetID targetID) { tid = targetID; }
    MissionTargetID GetTargetID() const { return tid; }

    void onNotify(MissionTargetID /*targetID*/, const std::string& /*info*/) override {}
    virtual void OnCollect(int num);
    virtual void AcceptReward(const ItemPackage& rewards) { rw = rewards; }
    /// Grants the reward of a completed quest, once.
    virtual void OnClaim();
    virtual std::string GetDescription() const { return qif.GetDesFormat(); }
    virtual int GetRewardAmount() const { return rw ? rw->GetAmount() : 0; }
    virtual std::string GetProgressString() const;
    virtual float GetProgress() const;
    virtual bool IsCompleted() const { return cld >= tn; }
    virtual bool IsClaimed() const { return icd; }
    virtual int GetCollected() const { return cld; }
    virtual int GetTargetNum() const { return tn; }
    bool IsReadyToClaim() const { return IsCompleted() && !IsClaimed(); }

    MissionTargetID tid{};  ///< The notice that counts.
    int tn = 0;             ///< Target.
    int cld = 0;            ///< Collected so far.
    int did = 0;
    bool icd = false;               ///< Claimed.
    std::optional<ItemPackage> rw;  ///< The reward; every quest in a manager's list has one.
    int sid = 0;                    ///< What its list claims it by.
    DescriptionInfo qif;
    int id = 0;  ///< Kind.
    int rk = 0;
    std::vector<int> sp;

protected:
    bool IsWaitingFor(MissionTargetID targetID) const { return !IsCompleted() && targetID == tid; }
    /// Sets what a kind fixes for each of its quests.
    void InitKind(int kind, MissionTargetID targetID, int textID, int target);
    /// The text with the target filled in.
    std::string FormatDescription() const;
};

/// The count that a notice carries; 0 when its text is no number.
int CountOfNotice(const std::string& info);

}  // namespace qv
