#include "server/RateLimiter.h"

#include <algorithm>

namespace qv {
namespace {

/// Beyond this many keys, those with every turn back are dropped.
constexpr std::size_t KEYS_KEPT = 10'000;

}  // namespace

RateLimiter::RateLimiter(int count, std::chrono::seconds period)
    : m_Count(std::max(count, 0)),
      m_Turn(m_Count > 0 ? std::chrono::duration_cast<Span>(period) / m_Count : Span::zero()),
      m_Slack(m_Turn * (m_Count - 1)) {}

int RateLimiter::SecondsToWait(const std::string& key, Moment now) {
    if (m_Count == 0) return 0;
    const Span early = FullAt(key, now) - now - m_Slack;
    if (early <= Span::zero()) return 0;
    return static_cast<int>(std::chrono::ceil<std::chrono::seconds>(early).count());
}

void RateLimiter::Take(const std::string& key, Moment now) {
    if (m_Count == 0) return;
    Moment& fullAt = FullAt(key, now);
    fullAt = std::max(fullAt, now) + m_Turn;
}

RateLimiter::Moment& RateLimiter::FullAt(const std::string& key, Moment now) {
    if (m_FullAt.size() >= KEYS_KEPT && !m_FullAt.contains(key)) {
        std::erase_if(m_FullAt, [now](const auto& entry) { return entry.second <= now; });
    }
    return m_FullAt.try_emplace(key, now).first->second;
}

}  // namespace qv
