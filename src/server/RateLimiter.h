#pragma once

#include <chrono>
#include <map>
#include <string>
#include <unordered_map>

namespace qv {

/// Lets each key go ahead `count` times a `period`, in a steady trickle: a key that has used them all waits for one
/// to come back; a count of 0 lets everyone go ahead. It remembers only the keys that still owe turns, and at most
/// `keys` of them: while that many owe, every other key shares the turns of one. So a flood of ever-new keys costs a
/// bounded table, and no key's debt is forgotten to make room.
class RateLimiter {
public:
    using Moment = std::chrono::steady_clock::time_point;

    /// More than a busy server's senders owe turns at once; each costs under 200 bytes.
    static constexpr std::size_t KEYS = 50'000;

    RateLimiter(int count, std::chrono::seconds period, std::size_t keys = KEYS);

    /// 0 when the key may go ahead now; otherwise the whole seconds until it may.
    int SecondsToWait(const std::string& key, Moment now);
    /// Uses one of the key's turns.
    void Take(const std::string& key, Moment now);
    /// The keys remembered, those that share the last table place not counted.
    std::size_t Keys() const { return m_FullAt.size(); }

private:
    using Span = std::chrono::steady_clock::duration;
    /// The keys by the moment they have all their turns back, earliest first.
    using Queue = std::multimap<Moment, const std::string*>;

    /// Forgets the keys that have all their turns back by now.
    void ForgetPaid(Moment now);
    /// When the key will have all its turns back: its own, or for a key without a place, the shared one's.
    Moment FullAt(const std::string& key) const;

    int m_Count;
    std::size_t m_Keys;
    /// How long one turn takes to come back.
    Span m_Turn;
    /// How far ahead of now the key may be and still have a turn.
    Span m_Slack;
    /// Each key's place in the queue.
    std::unordered_map<std::string, Queue::iterator> m_FullAt;
    Queue m_Queue;
    /// Of the keys that came while the table was full.
    Moment m_OthersFullAt;
};

}  // namespace qv
