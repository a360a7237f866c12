#pragma once

#include <optional>
#include <string>

namespace Pelican::Notifications {

// One local notification as the game builds it; the platform wrapper turns it into the device's record.
struct GameNotification {
    std::optional<int> Id;
    std::string Title;
    std::string Body;
    std::string Data;
    int BadgeNumber = 0;
    std::string Channel;
};

}  // namespace Pelican::Notifications
