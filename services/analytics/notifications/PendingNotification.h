#pragma once

#include <memory>

#include "engine/core/DateTime.h"
#include "services/analytics/notifications/GameNotification.h"

namespace Pelican::Notifications {

// One entry of the notification queue.
struct PendingNotification {
    explicit PendingNotification(std::shared_ptr<GameNotification> notification,
                                 engine::DateTime deliveryTime = {})
        : Notification(std::move(notification)), DeliveryTime(deliveryTime) {}

    // Carried across a return to the foreground.
    bool Reschedule = false;
    // Already handed to the platform.
    bool Scheduled = false;
    std::shared_ptr<GameNotification> Notification;  // never null
    engine::DateTime DeliveryTime;                   // local time
};

using PendingNotificationPtr = std::shared_ptr<PendingNotification>;

}  // namespace Pelican::Notifications
