#pragma once

#include <string>

#include "engine/platform/DateTime.h"

namespace qv {

/// A timed event that ends at a moment of the trusted clock.
class BaseEvent {
public:
    int id = 0;
    /// The event's end.
    DateTime de;
    /// The seconds left at the last `Update`; negative once the event has passed.
    double currentEventTime = 0;

    virtual ~BaseEvent() = default;

    virtual void Setup(int eventId, DateTime end);
    void Load() {}
    void Update();
    std::string GetEventRemainingTime() const;
};

}  // namespace qv
