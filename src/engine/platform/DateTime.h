#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Fields.h"

namespace qv {

enum class DayOfWeek { SUNDAY, MONDAY, TUESDAY, WEDNESDAY, THURSDAY, FRIDAY, SATURDAY };

/// A date and time of the Gregorian calendar, to the microsecond, in the years 1 to 9999. It carries no time zone:
/// it is local or universal according to the clock it came from. The default value is the start of the year 1.
class DateTime {
public:
    static constexpr int SECONDS_PER_DAY = 86'400;

    constexpr DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    /// The device's local time, from the running engine's `Clock`.
    static DateTime Now();
    static DateTime UtcNow();

    static DateTime FromUnixMicroseconds(std::int64_t microseconds);
    std::int64_t ToUnixMicroseconds() const;

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    /// 1 on the first of January.
    int DayOfYear() const;
    DayOfWeek Weekday() const;
    /// The first of January is in week 1, and each `firstDay` after it starts a new week.
    int WeekOfYear(DayOfWeek firstDay) const;
    /// Midnight at the start of this day.
    DateTime Date() const;

    [[nodiscard]] DateTime AddMilliseconds(double milliseconds) const;
    [[nodiscard]] DateTime AddSeconds(double seconds) const;
    [[nodiscard]] DateTime AddDays(double days) const;
    /// The seconds from `earlier` to this moment, with their fraction.
    double operator-(DateTime earlier) const;
    auto operator<=>(const DateTime&) const = default;

    /// The general form, which is also the saved one: "03/05/2021 14:07:09" is in March.
    std::string ToString() const;
    static std::optional<DateTime> Parse(std::string_view text);
    /// "2021-03-05T14:07:09"
    std::string ToIsoString() const;
    static std::optional<DateTime> ParseIso(std::string_view text);
    /// "Tue, 15 Sep 2020 10:20:30 GMT", in universal time.
    std::string ToHttpString() const;
    static std::optional<DateTime> ParseHttp(std::string_view text);

private:
    std::int64_t m_Microseconds = 0;
};

DECLARE_CODEC(DateTime);

}  // namespace qv
