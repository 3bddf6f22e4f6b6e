/*
 * Polls the universal clock at each update, noting the seconds left in the season and firing an
 * event when the week number differs from the one held. The text shows the time as of the last
 * `UpdateRemainTime`.
 */
#include "core/time/WeeklyTimeHandler.h"

#include "core/events/EventManager.h"
#include "core/time/ClockParts.h"
#include "core/utility/Utilss.h"
#include "engine/scene/Fields.h"

namespace qv {
namespace {

constexpr DayOfWeek SEASON_START = DayOfWeek::FRIDAY;
constexpr int DAYS_PER_WEEK = 7;

}  // namespace

void WeeklyTimeHandler::Describe(Fields& fields) {
    fields("woy", woy);
}

void WeeklyTimeHandler::Update() {
    UpdateRemainTime();
    UpdateWeekOfYear();
}

void WeeklyTimeHandler::UpdateRemainTime() {
    const DateTime now = DateTime::UtcNow();
    // On Wednesday at 00:00, 7 - 5 = 2 days remain.
    remain = ToInt(Utilss::StartOfWeek(now, SEASON_START).AddDays(DAYS_PER_WEEK) - now);
}

void WeeklyTimeHandler::UpdateWeekOfYear() {
    const int week = DateTime::UtcNow().WeekOfYear(SEASON_START);
    if (week == woy) return;
    // Stored before the event, so a listener that calls back here does not fire it again.
    woy = week;
    EventManager::TriggerEvent(Event::RESET_ENDLESS_MODE);
}

std::string WeeklyTimeHandler::GetTimeToTheEnd() const {
    return ClockParts(remain).DaysText();
}

}  // namespace qv
