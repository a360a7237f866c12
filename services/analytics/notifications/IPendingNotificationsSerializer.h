#pragma once

#include <optional>
#include <vector>

#include "services/analytics/notifications/PendingNotification.h"

namespace Pelican::Notifications {

class GameNotificationsPlatform;

// Keeps the notifications that must outlive the app's stay in the background.
class IPendingNotificationsSerializer {
public:
    virtual ~IPendingNotificationsSerializer() = default;
    virtual void Serialize(const std::vector<PendingNotificationPtr>& notifications) = 0;
    // The saved list; nullopt when there is none (or it could not be read).
    virtual std::optional<std::vector<PendingNotificationPtr>> Deserialize(
        GameNotificationsPlatform& platform) = 0;
};

}  // namespace Pelican::Notifications
