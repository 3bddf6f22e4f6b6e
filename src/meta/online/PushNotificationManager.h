#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace qv {

struct Notification;

/// Schedules the reminders that bring the player back, anew at every start: one a day for ten days, one for full energy
/// and one for the free box.
class PushNotificationManager final : public Component {
public:
    void OnFirstFrame() override;

    void RegisterChannels();
    void RegisterNotificationChannel(const std::string& id, const std::string& name);
    void ScheduleDailyPush();
    void ScheduleNotification(const std::string& channel, const std::string& title, const std::string& text,
                              double delayMilliseconds);
    void ScheduledFullLivePush();
    void ScheduledFreeBox();
    void receivedNotificationHandler(const Notification& notification);
    void ClearAllSchedule();
    void ClearAllPush() { ClearAllSchedule(); }
    /// The whole schedule is replaced at each start, and the service asks no permission.
    void ClearOldFullLivesPush() {}
    void AskNotificationPermission() {}
};

}  // namespace qv
