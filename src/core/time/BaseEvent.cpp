/*
 * Counts down to an event's end; Setup leaves the remaining time untouched, so Update must run
 * before GetEventRemainingTime reflects a new end.
 */
#include "core/time/BaseEvent.h"

#include "core/time/DateTimeManager.h"
#include "core/utility/Utilss.h"

namespace qv {

void BaseEvent::Setup(int eventId, DateTime end) {
    id = eventId;
    de = end;
}

void BaseEvent::Update() {
    currentEventTime = de - DateTimeManager::Now();
}

std::string BaseEvent::GetEventRemainingTime() const {
    return Utilss::GetTimeStringFromSecond2(currentEventTime);
}

}  // namespace qv
