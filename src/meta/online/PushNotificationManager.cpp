/*
 * Plans the reminders that reach the player outside the game. On the first frame it registers the
 * channels, cancels what was scheduled before, and schedules one reminder a day plus, when they
 * apply, one for full energy and one for the free box. All of them go through
 * `ScheduleNotification`, which takes a delay in milliseconds, while the profile's times are in
 * seconds.
 */
#include "meta/online/PushNotificationManager.h"

#include "data/GameData.h"
#include "engine/platform/Log.h"
#include "engine/scene/Random.h"
#include "profile/ProfileManager.h"
#include "services/notifications/Notifications.h"

namespace qv {
namespace {

constexpr const char* TITLE = "Quorvane: Vorek Stalvik";
constexpr const char* FREE_BOX_CHANNEL = "freebox";
constexpr const char* ENERGY_CHANNEL = "energy";
// Keep this at or above `REMINDER_DAYS`, because the reminder for a day is posted to that day's
// channel.
constexpr int DAY_CHANNELS = 20;
constexpr int REMINDER_DAYS = 10;
/// With this much energy the player is not told when it is full.
constexpr int PLENTY_OF_ENERGY = 80;
constexpr double MILLISECONDS = 1000;

std::string DayChannel(int day) {
    return fmt::format("day-{}", day);
}

Notifications& Service() {
    return Engine::Get<Notifications>();
}

}  // namespace

REGISTER_COMPONENT(PushNotificationManager);

void PushNotificationManager::OnFirstFrame() {
    // Channels come first, since each notification scheduled afterwards names one.
    RegisterChannels();
    ScheduleDailyPush();
    Service().received.Add(this,
                           [this](const Notification& notification) { receivedNotificationHandler(notification); });
}

void PushNotificationManager::RegisterChannels() {
    for (int day = 1; day <= DAY_CHANNELS; ++day) RegisterNotificationChannel(DayChannel(day), DayChannel(day));
    RegisterNotificationChannel(FREE_BOX_CHANNEL, FREE_BOX_CHANNEL);
    RegisterNotificationChannel(ENERGY_CHANNEL, ENERGY_CHANNEL);
}

void PushNotificationManager::RegisterNotificationChannel(const std::string& id, const std::string& name) {
    Service().RegisterChannel({.id = id,
                               .name = name,
                               .description = TITLE,
                               .importance = NotificationChannel::Importance::HIGH,
                               .canBypassDnd = true,
                               .canShowBadge = true,
                               .enableLights = true,
                               .enableVibration = true,
                               .visibleOnLockScreen = true});
}

void PushNotificationManager::ScheduleDailyPush() {
    Log::Info("Start schedule");
    // Without this, each start would add another set to the last one. Clearing also restarts the
    // count, so the first daily reminder comes a full day after the latest start.
    ClearAllSchedule();
    for (int day = 1; day <= REMINDER_DAYS; ++day) {
        // Drawn separately for each day, so a text can repeat; the + 1 brings the last reminder
        // into the range.
        const std::string text =
            GameData::Instance()->GetGameTextByID(Random::Range(Text::FIRST_REMINDER, Text::LAST_REMINDER + 1));
        // Day 3 gives 3 * 86,400 = 259,200 seconds, or 259,200,000 milliseconds from now.
        ScheduleNotification(DayChannel(day), TITLE, text, day * DateTime::SECONDS_PER_DAY * MILLISECONDS);
    }
    ScheduledFullLivePush();
    ScheduledFreeBox();
    Log::Info("End schedule");
}

void PushNotificationManager::ScheduleNotification(const std::string& channel, const std::string& title,
                                                   const std::string& text, double delayMilliseconds) {
    Service().Schedule({.channel = channel,
                        .title = title,
                        .text = text,
                        .smallIcon = "icon_0",
                        .largeIcon = "icon_1",
                        .fireTime = DateTime::Now().AddMilliseconds(delayMilliseconds)});
}

void PushNotificationManager::ScheduledFullLivePush() {
    const auto profile = ProfileManager::MyProfile();
    // At 79 energy the reminder is scheduled, at 80 it is not.
    if (profile->GetCurrentEnergy() >= PLENTY_OF_ENERGY) return;
    ScheduleNotification(ENERGY_CHANNEL, TITLE, GameData::Instance()->GetGameTextByID(Text::ENERGY_FULL_REMINDER),
                         profile->GetTimeToFullEnergy() * MILLISECONDS);
}

void PushNotificationManager::ScheduledFreeBox() {
    const auto profile = ProfileManager::MyProfile();
    const int seconds = profile->GetTimeToNextAddLootBox();
    // No reminder is needed when a box video can be watched already, and a wait of 0 would give a
    // fire time of now. A wait of 1,800 seconds is passed on as 1,800,000 milliseconds.
    if (profile->IsGoodToWatchLootBoxVideo() || seconds == 0) return;
    ScheduleNotification(FREE_BOX_CHANNEL, TITLE, GameData::Instance()->GetGameTextByID(Text::FREE_BOX_REMINDER),
                         seconds * MILLISECONDS);
}

void PushNotificationManager::receivedNotificationHandler(const Notification& notification) {
    // Cancels only the notification that arrived, by its id, and leaves the other reminders
    // scheduled.
    Service().Cancel(notification.id);
}

void PushNotificationManager::ClearAllSchedule() {
    Service().CancelAll();
}

}  // namespace qv
