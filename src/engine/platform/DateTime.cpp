/*
 * Keeps a moment as one count of microseconds from the start of the year 1, and derives the
 * calendar fields from it by division and remainder. The constructor and the arithmetic go through
 * `FromUnixMicroseconds`, which clamps the count to the years 1 to 9999; it is thus never
 * negative, and the divisions round down. The three text forms are read by `ParsePattern`, which
 * checks the fields before it builds a value. They hold whole seconds, so a fraction is lost when
 * the codec saves a value.
 */
#include "engine/platform/DateTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>

namespace qv {
namespace {

constexpr std::int64_t SECOND = 1'000'000;
constexpr std::int64_t MINUTE = 60 * SECOND;
constexpr std::int64_t HOUR = 60 * MINUTE;
constexpr std::int64_t DAY = 24 * HOUR;
// 1969 years of 365 days, and 477 leap days.
constexpr std::int64_t DAYS_BEFORE_1970 = 719'162;
constexpr std::int64_t DAYS_BEFORE_10000 = 3'652'059;
constexpr std::int64_t LAST_MOMENT = DAYS_BEFORE_10000 * DAY - 1;
constexpr int DAYS_PER_WEEK = 7;

constexpr std::array<std::string_view, 7> DAY_NAMES{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 12> MONTH_NAMES{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

std::chrono::year_month_day CalendarDay(int year, int month, int day) {
    return std::chrono::year{year} / month / day;
}

std::chrono::year_month_day CalendarDay(std::int64_t microseconds) {
    // The calendar library counts days from 1970. A count of 0 becomes day -719,162, which is 1
    // January of the year 1.
    return std::chrono::sys_days{std::chrono::days{microseconds / DAY - DAYS_BEFORE_1970}};
}

/// In `pattern`, the letters y, n, d, h, i and s stand for a digit of the year, month, day, hour, minute and second,
/// and "?" for any character.
std::optional<DateTime> ParsePattern(std::string_view text, std::string_view pattern, int knownMonth = 0) {
    constexpr std::string_view LETTERS = "yndhis";
    if (text.size() != pattern.size()) return std::nullopt;

    // The known month is only a starting value, and a digit read for "n" would be appended to it.
    // A pattern used with a known month therefore has no "n".
    std::array<int, LETTERS.size()> numbers{0, knownMonth};
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The place of a letter in `LETTERS` is also its index in `numbers`, so both must keep the
        // order in which the fields are unpacked below.
        const std::size_t field = LETTERS.find(pattern[i]);
        if (field == std::string_view::npos) {
            if (pattern[i] != '?' && pattern[i] != text[i]) return std::nullopt;
        } else {
            if (text[i] < '0' || text[i] > '9') return std::nullopt;
            // "2021" grows as 2, 20, 202, 2021.
            numbers[field] = numbers[field] * 10 + (text[i] - '0');
        }
    }
    const auto [year, month, day, hour, minute, second] = numbers;
    // `ok` refuses days that the calendar lacks, such as 29 February 2021. A leap second, written
    // as 60, is refused too.
    if (year < 1 || !CalendarDay(year, month, day).ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    return DateTime(year, month, day, hour, minute, second);
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    // The month must be from 1 to 12. Other fields may run over: 30 February 2021 becomes 2 March,
    // and hour 24 is midnight of the next day.
    const std::int64_t days = std::chrono::sys_days{CalendarDay(year, month, day)}.time_since_epoch().count();
    *this = FromUnixMicroseconds(days * DAY + hour * HOUR + minute * MINUTE + second * SECOND);
}

DateTime DateTime::FromUnixMicroseconds(std::int64_t microseconds) {
    DateTime moment;
    // A moment outside the range becomes its nearest end instead of failing.
    moment.m_Microseconds = std::clamp<std::int64_t>(microseconds + DAYS_BEFORE_1970 * DAY, 0, LAST_MOMENT);
    return moment;
}

std::int64_t DateTime::ToUnixMicroseconds() const {
    return m_Microseconds - DAYS_BEFORE_1970 * DAY;
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDay(m_Microseconds).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(m_Microseconds).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(m_Microseconds).day()));
}

int DateTime::Hour() const {
    // Each of these getters drops the larger units by a remainder and then divides by its own. At
    // 14:07:09 the day is 50,829 seconds old: that holds 14 hours, the 429 seconds left hold 7
    // minutes, and 9 seconds remain.
    return static_cast<int>(m_Microseconds % DAY / HOUR);
}

int DateTime::Minute() const {
    return static_cast<int>(m_Microseconds % HOUR / MINUTE);
}

int DateTime::Second() const {
    return static_cast<int>(m_Microseconds % MINUTE / SECOND);
}

int DateTime::DayOfYear() const {
    return static_cast<int>((m_Microseconds - DateTime(Year(), 1, 1).m_Microseconds) / DAY) + 1;
}

DayOfWeek DateTime::Weekday() const {
    // The year 1 began on a Monday.
    return static_cast<DayOfWeek>((m_Microseconds / DAY + 1) % DAYS_PER_WEEK);
}

int DateTime::WeekOfYear(DayOfWeek firstDay) const {
    const int newYear = static_cast<int>(DateTime(Year(), 1, 1).Weekday());
    // The number of days by which the first week began before 1 January; adding 7 keeps the
    // remainder from being negative. 2021 began on a Friday, so with weeks from Monday the offset
    // is 5 - 1 = 4. Sunday 3 January gives (2 + 4) / 7 + 1 = week 1, and Monday 4 January gives (3
    // + 4) / 7 + 1 = week 2.
    const int offset = (newYear - static_cast<int>(firstDay) + DAYS_PER_WEEK) % DAYS_PER_WEEK;
    return (DayOfYear() - 1 + offset) / DAYS_PER_WEEK + 1;
}

DateTime DateTime::Date() const {
    return FromUnixMicroseconds(ToUnixMicroseconds() - m_Microseconds % DAY);
}

DateTime DateTime::AddMilliseconds(double milliseconds) const {
    return AddSeconds(milliseconds / 1000);
}

DateTime DateTime::AddSeconds(double seconds) const {
    constexpr double LONGEST = static_cast<double>(LAST_MOMENT);
    // Not a number has no defined rounding, and `clamp` would let it through.
    if (std::isnan(seconds)) return *this;
    // Clamped before rounding, so that a huge or infinite number still fits 64 bits. The sum then
    // ends at the first or last moment of the range.
    return FromUnixMicroseconds(ToUnixMicroseconds() + std::llround(std::clamp(seconds * SECOND, -LONGEST, LONGEST)));
}

DateTime DateTime::AddDays(double days) const {
    return AddSeconds(days * SECONDS_PER_DAY);
}

double DateTime::operator-(DateTime earlier) const {
    return static_cast<double>(m_Microseconds - earlier.m_Microseconds) / SECOND;
}

std::string DateTime::ToString() const {
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", Month(), Day(), Year(), Hour(), Minute(), Second());
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    // The length must match exactly, so "3/5/2021 14:07:09", without its leading zeros, is
    // refused.
    return ParsePattern(text, "nn/dd/yyyy hh:ii:ss");
}

std::string DateTime::ToIsoString() const {
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    return ParsePattern(text, "yyyy-nn-ddThh:ii:ss");
}

std::string DateTime::ToHttpString() const {
    return fmt::format("{}, {:02} {} {:04} {:02}:{:02}:{:02} GMT", DAY_NAMES[static_cast<std::size_t>(Weekday())],
                       Day(), MONTH_NAMES[static_cast<std::size_t>(Month() - 1)], Year(), Hour(), Minute(), Second());
}

std::optional<DateTime> DateTime::ParseHttp(std::string_view text) {
    constexpr std::string_view PATTERN = "???, dd ??? yyyy hh:ii:ss GMT";
    if (text.size() != PATTERN.size()) return std::nullopt;

    const auto name = std::find(MONTH_NAMES.begin(), MONTH_NAMES.end(), text.substr(PATTERN.rfind("???"), 3));
    // "Sep" is at index 8 and gives 9. An unknown name gives 12 + 1 = 13, which `ParsePattern`
    // refuses as a month.
    const auto moment = ParsePattern(text, PATTERN, static_cast<int>(name - MONTH_NAMES.begin()) + 1);
    // The weekday must agree with the date: "Mon, 15 Sep 2020 10:20:30 GMT" is refused, since that
    // day was a Tuesday.
    if (!moment || !text.starts_with(DAY_NAMES[static_cast<std::size_t>(moment->Weekday())])) return std::nullopt;
    return moment;
}

void Codec<DateTime>::Read(const Json& json, DateTime& value, const DataContext&) {
    // Null leaves the value as it was, so a default set beforehand stands.
    if (json.IsNull()) return;
    const auto moment = DateTime::Parse(json.AsString());
    if (!moment) throw DataError("expected a date and time, as MM/dd/yyyy HH:mm:ss");
    value = *moment;
}

Json Codec<DateTime>::Write(const DateTime& value, const DataContext&) {
    return value.ToString();
}

}  // namespace qv
