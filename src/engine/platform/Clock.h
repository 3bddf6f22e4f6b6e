#pragma once

#include <atomic>
#include <cstdint>
#include <optional>

#include "engine/platform/DateTime.h"

namespace qv {

/// The device's wall clock and time zone: `Engine::Get<Clock>()`. It follows the machine until it is set; from then
/// on it moves only when told. `UtcNow` may be read from any thread.
class Clock {
public:
    DateTime UtcNow() const;
    DateTime LocalNow() const;
    DateTime ToLocal(DateTime utc) const;
    DateTime ToUtc(DateTime local) const;

    /// Replaces the machine's time zone by a fixed one, east of Greenwich when positive.
    void SetUtcOffset(int seconds) { m_UtcOffset = seconds; }
    void SetUtcNow(DateTime utc);
    void SetLocalNow(DateTime local) { SetUtcNow(ToUtc(local)); }
    void Advance(double seconds) { SetUtcNow(UtcNow().AddSeconds(seconds)); }

private:
    int UtcOffsetAt(DateTime utc) const;

    std::atomic<bool> m_IsSet = false;
    std::atomic<std::int64_t> m_UnixMicroseconds = 0;
    std::optional<int> m_UtcOffset;
};

}  // namespace qv
