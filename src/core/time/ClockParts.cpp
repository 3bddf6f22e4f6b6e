/*
 * Splits a span of seconds into clock units and prints them.
 */
#include "core/time/ClockParts.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/scene/Math.h"

namespace qv {

// 90061 seconds give 1501 total minutes and 25 total hours, which leave 1 day, 1 hour, 1 minute
// and 1 second.
ClockParts::ClockParts(double spanSeconds) {
    const int totalSeconds = std::max(ToInt(spanSeconds), 0);
    totalMinutes = totalSeconds / 60;
    totalHours = totalMinutes / 60;
    days = totalHours / 24;
    hours = totalHours % 24;
    minutes = totalMinutes % 60;
    seconds = totalSeconds % 60;
}

std::string ClockParts::DaysText() const {
    return fmt::format("{:02}D:{:02}H:{:02}M:{:02}S", days, hours, minutes, seconds);
}

std::string ClockParts::HoursText() const {
    return fmt::format("{:02}:{:02}:{:02}", totalHours, minutes, seconds);
}

}  // namespace qv
