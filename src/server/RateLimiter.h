#pragma once

#include <chrono>
#include <string>
#include <unordered_map>

namespace qv {

/// Lets each key go ahead `count` times a `period`, in a steady trickle: a key that has used them all waits for one
/// to come back; a count of 0 lets everyone go ahead. Keys that have every turn back are forgotten now and then, so
/// that many strangers cost little.
class RateLimiter {
public:
    using Moment = std::chrono::steady_clock::time_point;

    RateLimiter(int count, std::chrono::seconds period);

    /// 0 when the key may go ahead now; otherwise the whole seconds until it may.
    int SecondsToWait(const std::string& key, Moment now);
    /// Uses one of the key's turns.
    void Take(const std::string& key, Moment now);

private:
    using Span = std::chrono::steady_clock::duration;

    /// When the key will have all its turns back; a moment past is the same as now.
    Moment& FullAt(const std::string& key, Moment now);

    int m_Count;
    /// How long one turn takes to come back.
    Span m_Turn;
    /// How far ahead of now the key may be and still have a turn.
    Span m_Slack;
    std::unordered_map<std::string, Moment> m_FullAt;
};

}  // namespace qv
