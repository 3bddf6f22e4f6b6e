#pragma once

#include "core/managers/SingleInstance.h"
#include "engine/platform/DateTime.h"

namespace qv {

/// The trusted clock, which the device's date setting cannot move: local time from a web server's "date" header,
/// advanced by the scaled frame time. The device's time serves until an answer arrives, and when none does.
class DateTimeManager final : public Component, public SingleInstance<DateTimeManager> {
public:
    DateTime m_GoogleDateTime = DateTime::Now();
    bool IsConnectedTimeToNetwork = false;

    static Ref<DateTimeManager> Instance() { return InstanceOrCreate(""); }
    static DateTime Now() { return Instance()->GetDateTimeNow(); }

    DateTime GetDateTimeNow() const { return m_GoogleDateTime; }
    /// Asks the server again.
    void LoadTimeCurrent();

    void OnCreate() override;
    void OnUpdate() override;
    void OnAppPause(bool paused) override;

private:
    Routine GetWorldAsynDateTimeNow();

    /// The frame time that was too fine for a date to hold.
    double m_CarriedSeconds = 0;
};

}  // namespace qv
