#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "services/analytics/notifications/Message.h"
#include "services/analytics/notifications/PendingNotification.h"

namespace Pelican::Notifications {

// Schedules one notification of a kind from "notification.csv" and keeps at most one pending per kind:
// a new one replaces the last one of its kind, also one carried over from an earlier run.
class NotificationHelper {
public:
    static constexpr const char* kTextsFile = "notification.csv";

    // Title and body ({0}, {1} ... filled from the arguments when given). With `reschedule` the notification
    // is carried across returns to the foreground; without it a return cancels it.
    static void SendNotificationMessage(Message message, engine::DateTime deliveryTime,
                                        std::optional<std::vector<std::string>> argsTitle = {},
                                        std::optional<std::vector<std::string>> args = {},
                                        std::optional<int> badgeNumber = {}, bool reschedule = false);

    // The pending notification last scheduled per kind (this run only).
    static std::map<Message, PendingNotificationPtr>& PushedMessageID();

    // The text that marks a notification as the one of its kind.
    static std::string KindTag(Message message);
    // Title and body of the kind's line; false when the text has no such line or the line too few fields.
    // Line feeds split lines; a carriage return before one is dropped.
    static bool ReadTexts(const std::string& csv, Message message, std::string& title, std::string& body);
    // Replaces {n} with the n-th argument; a placeholder without an argument stays as written.
    static std::string Format(const std::string& format, const std::vector<std::string>& args);

    // The newest call for a kind; an older routine for the same kind schedules nothing.
    static uint64_t Generation(Message message);
    // Empties the table (a new app run).
    static void Reset();
};

}  // namespace Pelican::Notifications
