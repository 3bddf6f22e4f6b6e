#include "server/RateLimiter.h"

#include <algorithm>
#include <cmath>

namespace qv {
namespace {

/// Beyond this many keys, those with every turn back are dropped.
constexpr std::size_t KEYS_KEPT = 10'000;

}  // namespace

RateLimiter::RateLimiter(int count, std::chrono::seconds period)
    : m_Count(std::max(count, 0)),
      m_SecondsPerTurn(count > 0 ? std::chrono::duration<double>(period).count() / count : 0) {}

int RateLimiter::SecondsToWait(const std::string& key, Moment now) {
    if (m_Count == 0) return 0;
    const Bucket& bucket = Refilled(key, now);
    return bucket.turns >= 1 ? 0 : std::max(1, static_cast<int>(std::ceil((1 - bucket.turns) * m_SecondsPerTurn)));
}

void RateLimiter::Take(const std::string& key, Moment now) {
    if (m_Count > 0) Refilled(key, now).turns -= 1;
}

RateLimiter::Bucket& RateLimiter::Refilled(const std::string& key, Moment now) {
    if (m_Buckets.size() >= KEYS_KEPT && !m_Buckets.contains(key)) ForgetTheRested(now);
    const auto [place, isNew] = m_Buckets.try_emplace(key, Bucket{m_Count, now});
    Bucket& bucket = place->second;
    const double seconds = std::chrono::duration<double>(now - bucket.updated).count();
    bucket.turns = std::min(m_Count, bucket.turns + seconds / m_SecondsPerTurn);
    bucket.updated = now;
    return bucket;
}

void RateLimiter::ForgetTheRested(Moment now) {
    std::erase_if(m_Buckets, [&](const auto& entry) {
        const double seconds = std::chrono::duration<double>(now - entry.second.updated).count();
        return entry.second.turns + seconds / m_SecondsPerTurn >= m_Count;
    });
}

}  // namespace qv
