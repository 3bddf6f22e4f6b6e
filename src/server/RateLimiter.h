#pragma once

#include <chrono>
#include <string>
#include <unordered_map>

namespace qv {

/// Lets each key go ahead `count` times a `period`, in a steady trickle: a key that has used them all waits for one
/// to come back; a count of 0 lets everyone go ahead. Keys that have every one back are forgotten now and then, so that
/// many strangers cost little.
class RateLimiter {
public:
    using Moment = std::chrono::steady_clock::time_point;

    RateLimiter(int count, std::chrono::seconds period);

    /// 0 when the key may go ahead now; otherwise the whole seconds until it may.
    int SecondsToWait(const std::string& key, Moment now);
    /// Uses one of the key's turns.
    void Take(const std::string& key, Moment now);

private:
    struct Bucket {
        double turns;
        Moment updated;
    };

    Bucket& Refilled(const std::string& key, Moment now);
    void ForgetTheRested(Moment now);

    double m_Count;
    double m_SecondsPerTurn;
    std::unordered_map<std::string, Bucket> m_Buckets;
};

}  // namespace qv
