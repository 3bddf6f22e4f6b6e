/*
 * Keeps channels and scheduled notifications in memory, announces those that fall due and saves
 * both lists after a change. The methods that change them only raise m_HasChanged; EndFrame lowers
 * it and writes once, however many changes the frame brought. BeginFrame compares fire times with
 * the clock and leaves the schedule as it is, so an announced notification stays listed until it
 * is cancelled.
 */
#include "services/notifications/Notifications.h"

#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"

namespace qv {

void NotificationChannel::Describe(Fields& fields) {
    fields("id", id);
    fields("name", name);
    fields("description", description);
    fields("importance", importance);
    fields("canBypassDnd", canBypassDnd);
    fields("canShowBadge", canShowBadge);
    fields("enableLights", enableLights);
    fields("enableVibration", enableVibration);
    fields("visibleOnLockScreen", visibleOnLockScreen);
}

void Notification::Describe(Fields& fields) {
    fields("id", id);
    fields("channel", channel);
    fields("title", title);
    fields("text", text);
    fields("smallIcon", smallIcon);
    fields("largeIcon", largeIcon);
    fields("fireTime", fireTime);
}

void Notifications::RegisterChannel(NotificationChannel channel) {
    // Registering an id again replaces the old channel, and the new one goes to the end of the
    // list.
    std::erase_if(m_Channels, [&channel](const NotificationChannel& old) { return old.id == channel.id; });
    m_Channels.push_back(std::move(channel));
    m_HasChanged = true;
}

void Notifications::Schedule(Notification notification) {
    // Overwrites any id the caller set. Ids start at 1 and go on rising after CancelAll, so a
    // cancelled id is not given out again in this run.
    notification.id = ++m_LastId;
    m_Scheduled.push_back(std::move(notification));
    m_HasChanged = true;
}

void Notifications::Cancel(int id) {
    // The |= keeps a change made earlier in the frame, and an unknown id adds none.
    m_HasChanged |= std::erase_if(m_Scheduled, [id](const Notification& each) { return each.id == id; }) > 0;
}

void Notifications::CancelAll() {
    m_Scheduled.clear();
    m_HasChanged = true;
}

void Notifications::BeginFrame() {
    const DateTime now = DateTime::Now();
    // Due notifications are copied out first, because a listener may call Schedule or Cancel, and
    // changing m_Scheduled during a loop over it would break the iteration.
    std::vector<Notification> due;
    for (const Notification& notification : m_Scheduled) {
        // The window includes its start and excludes its end, so successive ones meet without
        // overlap while the clock runs forward. With frames at second 4, 5 and 6, a fire time of
        // exactly 5 is reported at 6, and only then.
        if (notification.fireTime >= m_ReportedUntil && notification.fireTime < now) due.push_back(notification);
    }
    m_ReportedUntil = now;
    for (const Notification& notification : due) received(notification);
}

void Notifications::EndFrame() {
    // The flag is lowered whatever follows, so after a failed write the next attempt comes with
    // the next change.
    if (!std::exchange(m_HasChanged, false)) return;
    // A run that is refused at its start has scheduled nothing of its own, and keeps the last good run's schedule.
    if (!Engine::Get<Device>().m_AbortReason.empty()) return;
    const std::string path = Engine::Get<Device>().DataPath("notifications.json");
    if (path.empty()) return;

    const Json schedule = Json::MakeObject(
        {{"channels", ToJson(m_Channels, DataForm::WIRE)}, {"scheduled", ToJson(m_Scheduled, DataForm::WIRE)}});
    try {
        Files::Replace(path, schedule.Dump() + "\n");
    } catch (const std::exception& error) {
        Log::Error("The notifications could not be kept: {}", error.what());
    }
}

}  // namespace qv
