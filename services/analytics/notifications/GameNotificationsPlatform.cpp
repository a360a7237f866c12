/*
 * Translates between the game's notifications and the device's records, and passes the remaining
 * calls on to the notification service. The constructor registers the channel and then subscribes
 * to deliveries, which are converted and raised again through NotificationReceived until Dispose
 * ends the subscription. The service is held by reference and must outlive this object.
 */
#include "services/analytics/notifications/GameNotificationsPlatform.h"

#include "engine/core/Log.h"

namespace Pelican::Notifications {

namespace {

// The fire time is not carried over, as GameNotification has no field for it.
std::shared_ptr<GameNotification> FromDevice(const engine::sdk::LocalNotification& n) {
    auto g = std::make_shared<GameNotification>();
    g->Id = n.id;
    g->Title = n.title;
    g->Body = n.text;
    g->Data = n.data;
    g->BadgeNumber = n.badgeNumber;
    g->Channel = n.channel;
    return g;
}

}  // namespace

GameNotificationsPlatform::GameNotificationsPlatform(engine::sdk::NotificationService& service,
                                                     engine::sdk::NotificationChannel channel)
    : service_(service), channel_(std::move(channel)) {
    service_.RegisterChannel(channel_);
    // The callback captures this object, so the subscription must end before the object does; the
    // destructor sees to that.
    subscription_ = service_.SubscribeReceived(
        [this](const engine::sdk::LocalNotification& n) { NotificationReceived.Invoke(*FromDevice(n)); });
}

GameNotificationsPlatform::~GameNotificationsPlatform() {
    Dispose();
}

void GameNotificationsPlatform::Dispose() {
    // Zero means not subscribed, which makes a second call harmless.
    if (subscription_ != 0) {
        service_.UnsubscribeReceived(subscription_);
        subscription_ = 0;
    }
}

std::shared_ptr<GameNotification> GameNotificationsPlatform::CreateNotification() const {
    auto n = std::make_shared<GameNotification>();
    n->Channel = channel_.id;
    return n;
}

bool GameNotificationsPlatform::ScheduleNotification(const std::shared_ptr<GameNotification>& notification,
                                                     engine::DateTime deliveryTime) {
    if (!notification) {
        engine::Log::Error("GameNotificationsPlatform: no notification to schedule");
        return false;
    }
    engine::sdk::LocalNotification n;
    n.id = notification->Id;
    n.title = notification->Title;
    n.text = notification->Body;
    n.data = notification->Data;
    n.badgeNumber = notification->BadgeNumber;
    // A notification built without CreateNotification may have no channel and then gets the
    // registered one.
    n.channel = notification->Channel.empty() ? channel_.id : notification->Channel;
    n.fireTime = deliveryTime;
    // The id is written into the caller's own object, so a notification that came without one can
    // be cancelled later.
    notification->Id = service_.Schedule(n);
    return true;
}

void GameNotificationsPlatform::CancelNotification(int id) {
    service_.Cancel(id);
}
void GameNotificationsPlatform::CancelAllScheduledNotifications() {
    service_.CancelAll();
}
void GameNotificationsPlatform::DismissNotification(int id) {
    service_.CancelDisplayed(id);
}
void GameNotificationsPlatform::DismissAllDisplayedNotifications() {
    service_.CancelAllDisplayed();
}
void GameNotificationsPlatform::ClearBadge() {
    service_.SetBadgeCount(0);
}

std::shared_ptr<GameNotification> GameNotificationsPlatform::GetLastNotification() const {
    auto last = service_.LastOpenedNotification();
    // Null when the service reports no opened notification.
    return last ? FromDevice(*last) : nullptr;
}

void GameNotificationsPlatform::RequestNotificationPermission(std::function<void(bool)> done) {
    service_.RequestPermission([done = std::move(done)](engine::sdk::NotificationPermission answer) {
        // Any answer other than Granted is passed on as false, and an empty callback is accepted.
        if (done) done(answer == engine::sdk::NotificationPermission::Granted);
    });
}

}  // namespace Pelican::Notifications
