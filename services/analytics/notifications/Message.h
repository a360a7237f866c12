#pragma once

#include <string_view>

namespace Pelican::Notifications {

// The notification kinds; the value is the line index in "notification.csv".
enum class Message : int {
    REPLAY = 0,
    DAILY_REWARD = 1,
    COMBO_DASH = 2,
    CAMPAIGN_2 = 3,
    DAILY_CHALLENGE = 4,
    CAMPAIGN_1_DAY = 5,
    CAMPAIGN_15_MIN = 6,
    CAMPAIGN_7_DAY = 7,
};

inline constexpr int kMessageCount = 8;

std::string_view ToString(Message message);

}  // namespace Pelican::Notifications
