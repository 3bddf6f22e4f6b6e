/*
 * Keeps for each owing key the moment when its turns will all be back, instead of counting calls.
 * SecondsToWait compares that moment with now, and Take moves it on by one turn. The map finds a
 * key and the queue orders the same keys by moment, so the two must change together.
 */
#include "server/RateLimiter.h"

#include <algorithm>

namespace qv {

RateLimiter::RateLimiter(int count, std::chrono::seconds period, std::size_t keys)
    : m_Count(std::max(count, 0)),
      m_Keys(keys),
      m_Turn(m_Count > 0 ? std::chrono::duration_cast<Span>(period) / m_Count : Span::zero()),
      m_Slack(m_Turn * (m_Count - 1)) {}

int RateLimiter::SecondsToWait(const std::string& key, Moment now) {
    if (m_Count == 0) return 0;
    ForgetPaid(now);
    // With 5 turns in 60 s, a turn is 12 s and the slack 48 s: five takes at once put FullAt 60 s
    // ahead, and the wait is 60 - 48 = 12 s.
    const Span early = FullAt(key) - now - m_Slack;
    if (early <= Span::zero()) return 0;
    return static_cast<int>(std::chrono::ceil<std::chrono::seconds>(early).count());
}

void RateLimiter::Take(const std::string& key, Moment now) {
    if (m_Count == 0) return;
    ForgetPaid(now);
    const Moment fullAt = std::max(FullAt(key), now) + m_Turn;
    if (const auto known = m_FullAt.find(key); known != m_FullAt.end()) {
        const std::string* name = known->second->second;
        m_Queue.erase(known->second);
        known->second = m_Queue.emplace(fullAt, name);
    } else if (m_FullAt.size() < m_Keys) {
        const auto added = m_FullAt.try_emplace(key).first;
        // The queue points at the map's own key, which stays put when the map rehashes.
        added->second = m_Queue.emplace(fullAt, &added->first);
    } else {
        m_OthersFullAt = fullAt;
    }
}

void RateLimiter::ForgetPaid(Moment now) {
    while (!m_Queue.empty() && m_Queue.begin()->first <= now) {
        m_FullAt.erase(m_FullAt.find(*m_Queue.begin()->second));
        m_Queue.erase(m_Queue.begin());
    }
}

RateLimiter::Moment RateLimiter::FullAt(const std::string& key) const {
    if (const auto known = m_FullAt.find(key); known != m_FullAt.end()) return known->second->first;
    return m_FullAt.size() < m_Keys ? Moment() : m_OthersFullAt;
}

}  // namespace qv
