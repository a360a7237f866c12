/*
 * Gives a notification kind the spelling of its enumerator, for log lines and for the tag by which
 * NotificationHelper finds a kind's notification again.
 */
#include "services/analytics/notifications/Message.h"

namespace Pelican::Notifications {

std::string_view ToString(Message message) {
    switch (message) {
        case Message::REPLAY:
            return "REPLAY";
        case Message::DAILY_REWARD:
            return "DAILY_REWARD";
        case Message::COMBO_DASH:
            return "COMBO_DASH";
        case Message::CAMPAIGN_2:
            return "CAMPAIGN_2";
        case Message::DAILY_CHALLENGE:
            return "DAILY_CHALLENGE";
        case Message::CAMPAIGN_1_DAY:
            return "CAMPAIGN_1_DAY";
        case Message::CAMPAIGN_15_MIN:
            return "CAMPAIGN_15_MIN";
        case Message::CAMPAIGN_7_DAY:
            return "CAMPAIGN_7_DAY";
    }
    // A value outside the enumerators, such as one made by a cast, ends here as empty text.
    return "";
}

}  // namespace Pelican::Notifications
