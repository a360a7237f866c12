#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/sdk/platform/NotificationService.h"
#include "services/analytics/notifications/GameNotification.h"

namespace Pelican::Notifications {

// A thin wrapper over the device's local notifications: one channel, game notifications in and out.
class GameNotificationsPlatform {
public:
    // Registers the channel and listens for deliveries while the app runs.
    GameNotificationsPlatform(engine::sdk::NotificationService& service,
                              engine::sdk::NotificationChannel channel);
    ~GameNotificationsPlatform();
    GameNotificationsPlatform(const GameNotificationsPlatform&) = delete;
    GameNotificationsPlatform& operator=(const GameNotificationsPlatform&) = delete;

    std::shared_ptr<GameNotification> CreateNotification() const;
    // Hands the notification to the device at the local time; gives it the device's id when it had none.
    // False (logged) for no notification.
    bool ScheduleNotification(const std::shared_ptr<GameNotification>& notification,
                              engine::DateTime deliveryTime);
    void CancelNotification(int id);
    void CancelAllScheduledNotifications();
    void DismissNotification(int id);
    void DismissAllDisplayedNotifications();
    void ClearBadge();
    std::shared_ptr<GameNotification> GetLastNotification() const;
    void RequestNotificationPermission(std::function<void(bool granted)> done);
    void OnForeground() {}
    void OnBackground() {}
    // Stops listening for deliveries; called again by the destructor.
    void Dispose();

    engine::Event<const GameNotification&> NotificationReceived;

    engine::sdk::NotificationService& service() { return service_; }
    const std::string& channelId() const { return channel_.id; }

private:
    engine::sdk::NotificationService& service_;
    engine::sdk::NotificationChannel channel_;
    int subscription_ = 0;
};

}  // namespace Pelican::Notifications
