#pragma once

#include <memory>
#include <string>

#include "core/events/Observer.h"
#include "data/items/ItemPackage.h"
#include "data/texts/Descriptions.h"

namespace qv {

/// A long-running goal with levels. It is not saved: it is rebuilt from the counters and levels of the profile in use.
class Achievement : public Observer, public std::enable_shared_from_this<Achievement> {
public:
    Achievement() = default;
    Achievement(int achievementID, int startLevel, std::string des, MissionTargetID target);

    void SetupProgress(int progress, int target, int currentLevel, int reward, bool claimed);

    void onNotify(MissionTargetID /*notice*/, const std::string& /*info*/) override {}
    virtual void init() {}
    virtual float getProgress() const;
    virtual std::string GetTitle() const;
    virtual std::string getDescription() const { return GetTitle(); }
    virtual std::string getProgressString() const;
    virtual void onCollect(int amount) { collected += amount; }
    /// Only marks the claim: the caller grants `getReward` first and calls `onUpLevel` after.
    virtual void claimReward() { isClaimed = true; }
    virtual void onUpLevel();
    virtual bool IsCompleted() { return collected >= targetNum; }
    /// Also records in the profile that the last level has been claimed.
    virtual bool IsCompletedAll();

    ItemType getRewardType() const { return rewardType; }
    ItemPackage getReward() const { return {rewardType, rewardAmount}; }

    int id = 0;
    std::string description;
    int collected = 0;
    int targetNum = 0;
    int level = 0;
    int maxLevel = 0;
    int rewardAmount = 0;
    bool isClaimed = false;
    MissionTargetID targetID{};
    DescriptionInfo achievementInfo;

protected:
    ItemType rewardType = ItemType::GEM;
};

}  // namespace qv
