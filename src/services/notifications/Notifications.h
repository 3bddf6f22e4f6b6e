#pragma once

#include <string>
#include <vector>

#include "engine/platform/DateTime.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Engine.h"

namespace qv {

/// How the notifications of one kind are presented.
struct NotificationChannel {
    enum class Importance { LOW, DEFAULT, HIGH };

    std::string id;
    std::string name;
    std::string description;
    Importance importance = Importance::DEFAULT;
    bool canBypassDnd = false;
    bool canShowBadge = false;
    bool enableLights = false;
    bool enableVibration = false;
    bool visibleOnLockScreen = false;

    void Describe(Fields& fields);
};

/// A message for the player at a later local time.
struct Notification {
    /// Given when it is scheduled.
    int id = 0;
    std::string channel;
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    DateTime fireTime;

    void Describe(Fields& fields);
};

/// The local-notification service: `Engine::Get<Notifications>()`. It keeps this run's schedule in
/// `notifications.json` in the player's folder, and reports what falls due while the game runs.
class Notifications final : public System {
public:
    void RegisterChannel(NotificationChannel channel);
    void Schedule(Notification notification);
    void Cancel(int id);
    void CancelAll();
    const std::vector<Notification>& Scheduled() const { return m_Scheduled; }

    void BeginFrame() override;
    void EndFrame() override;

    Signal<const Notification&> received;

private:
    std::vector<NotificationChannel> m_Channels;
    std::vector<Notification> m_Scheduled;
    int m_LastId = 0;
    DateTime m_ReportedUntil;
    bool m_HasChanged = false;
};

}  // namespace qv
