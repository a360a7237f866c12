#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/DateTime.h"

namespace engine::sdk {

enum class NotificationImportance { None = 0, Min = 1, Low = 2, Default = 3, High = 4 };

struct NotificationChannel {
    std::string id;
    std::string name;
    NotificationImportance importance = NotificationImportance::Default;
    std::string description;
};

struct LocalNotification {
    std::optional<int> id;  // given by the service when absent
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    DateTime fireTime;  // local time
    std::string channel;
    std::string data;     // handed back when the notification opens the app
    int badgeNumber = 0;  // when above 0, the app badge takes this number on delivery
};

enum class NotificationStatus { Unknown, Scheduled, Delivered };

enum class NotificationPermission { Granted, Denied };

// The device's local notifications. The permission answer arrives later on the main thread; a
// delivery is reported to the received listeners when the calendar time passes the fire time.
class NotificationService {
public:
    using ReceivedCallback = std::function<void(const LocalNotification&)>;
    using PermissionCallback = std::function<void(NotificationPermission)>;

    virtual ~NotificationService() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // Schedules the notification (replacing a scheduled or shown one of the same id) and answers its id.
    virtual int Schedule(const LocalNotification& notification) = 0;
    virtual NotificationStatus GetStatus(int id) const = 0;
    // Replaces the content and time of a scheduled notification; false (and a warning) for any other id.
    virtual bool Update(int id, const LocalNotification& notification) = 0;
    // Removes the notification whether scheduled or shown.
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;  // every scheduled one
    virtual void CancelDisplayed(int id) = 0;
    virtual void CancelAllDisplayed() = 0;  // every shown one
    virtual void SetBadgeCount(int count) = 0;
    virtual int BadgeCount() const = 0;
    // The notification the player tapped to open the app, if any.
    virtual std::optional<LocalNotification> LastOpenedNotification() const = 0;
    virtual void RequestPermission(PermissionCallback done) = 0;
    virtual bool HasPermission() const = 0;

    virtual int SubscribeReceived(ReceivedCallback onReceived) = 0;
    virtual void UnsubscribeReceived(int subscription) = 0;
};

const char* ToString(NotificationStatus status);

}  // namespace engine::sdk
