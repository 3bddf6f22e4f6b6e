/*
 * Tells the time from the machine's clock, or from a stored time once one is set. Local time is
 * UTC plus the offset from `UtcOffsetAt`, so both conversions go through that one method.
 */
#include "engine/platform/Clock.h"

#include <chrono>
#include <ctime>

#include "engine/scene/Engine.h"

namespace qv {

DateTime DateTime::Now() {
    return Engine::Get<Clock>().LocalNow();
}

DateTime DateTime::UtcNow() {
    return Engine::Get<Clock>().UtcNow();
}

DateTime Clock::UtcNow() const {
    if (m_IsSet) return DateTime::FromUnixMicroseconds(m_UnixMicroseconds);
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::FromUnixMicroseconds(std::chrono::duration_cast<std::chrono::microseconds>(sinceEpoch).count());
}

DateTime Clock::LocalNow() const {
    return ToLocal(UtcNow());
}

DateTime Clock::ToLocal(DateTime utc) const {
    return utc.AddSeconds(UtcOffsetAt(utc));
}

DateTime Clock::ToUtc(DateTime local) const {
    // The offset depends on the answer, and the first guess can lie on the wrong side of a change to summer time.
    const DateTime guess = local.AddSeconds(-UtcOffsetAt(local));
    // Say the offset goes from +1 h to +2 h at 01:00 UTC. Local 01:30 is first looked up as if it
    // were UTC and gets +2 h, but the guess of 23:30 gives +1 h, hence 00:30.
    return local.AddSeconds(-UtcOffsetAt(guess));
}

void Clock::SetUtcNow(DateTime utc) {
    m_UnixMicroseconds = utc.ToUnixMicroseconds();
    // Set after the time, so that a thread that sees the flag does not read the time from before.
    m_IsSet = true;
}

int Clock::UtcOffsetAt(DateTime utc) const {
    if (m_UtcOffset) return *m_UtcOffset;
    const auto seconds = static_cast<std::time_t>(utc - DateTime::FromUnixMicroseconds(0));
    std::tm local{};
    // The offset includes summer time. If the conversion fails, local time equals UTC.
    return localtime_r(&seconds, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

}  // namespace qv
