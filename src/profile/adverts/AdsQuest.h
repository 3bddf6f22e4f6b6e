#pragma once

#include <string>

#include "core/time/MiniTimeRefill.h"
#include "data/items/ItemPackage.h"

namespace qv {

/// A reward for watching a number of videos, with a wait between them and a limit on the claims of a day.
class AdsQuest {
public:
    static constexpr int UNLIMITED = -1;

    void Describe(Fields& fields);

    void Init(int id, int goal, int cooldownTime, int limit);
    void Load();
    void Update() { t.Update(); }

    void SetReadyTriggerName(const std::string& eventName);
    void SetAdsCooldownTime(int seconds);
    void SetRewards(ItemPackage reward) { m_ItemPackage = std::move(reward); }
    const ItemPackage& GetRewards() const { return m_ItemPackage; }

    bool IsReadyToWatch() const { return !IsLimited() && !IsWaiting(); }
    bool IsWaiting() const;
    std::string GetRemainingTime() const;
    /// Starts the wait.
    void Consume();

    int GetGoal() const { return g; }
    void Collect();
    float GetProgress() const;
    std::string GetProgressString() const;
    bool IsGoodToClaim() const { return c >= g; }
    void Claim();

    void SetLimit(int limit) { l = limit; }
    void ResetLimit() { m = 0; }
    bool IsUnlimited() const { return l == UNLIMITED; }
    bool IsLimited() const { return !IsUnlimited() && m >= l; }
    std::string GetLimitProgress() const;

    int i = 0;  ///< Id.
    int c = 0;  ///< Videos collected.
    int g = 0;  ///< Videos needed.
    int m = 0;  ///< Claims made today.
    int l = 0;  ///< Claims allowed a day.
    MiniTimeRefill t;

    ItemPackage m_ItemPackage;  ///< Not saved.
};

}  // namespace qv
