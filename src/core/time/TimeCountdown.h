#pragma once

#include <string>

#include "engine/platform/DateTime.h"

namespace qv {

/// A span on the device's local clock, from `st` to `et`.
class TimeCountdown {
public:
    DateTime st;
    DateTime et;

    void Start(int seconds);
    bool IsExpired() const;
    /// Whether it ended at least that long ago.
    bool IsReadyNextRound(int seconds) const;
    /// 1 at the start, 0 at the end and negative afterwards.
    float GetProgress() const;
    /// "07:45", or empty once it has ended.
    std::string GetRemainingTime() const;
};

}  // namespace qv
