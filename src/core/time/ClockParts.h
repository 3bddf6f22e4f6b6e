#pragma once

#include <string>

namespace qv {

/// A span of time cut into whole units for display. A negative span shows as zero.
struct ClockParts {
    int totalMinutes;
    int totalHours;
    int days;
    /// What is left beyond the next larger unit.
    int hours;
    int minutes;
    int seconds;

    explicit ClockParts(double spanSeconds);

    /// "06D:23H:59M:08S"
    std::string DaysText() const;
    /// "25:01:01"
    std::string HoursText() const;
};

}  // namespace qv
