/*
 * Turns a notification status into fixed text; a number outside the enumeration passes the switch
 * and also reads as Unknown.
 */
#include "engine/sdk/platform/NotificationService.h"

namespace engine::sdk {

const char* ToString(NotificationStatus status) {
    switch (status) {
        case NotificationStatus::Unknown:
            return "Unknown";
        case NotificationStatus::Scheduled:
            return "Scheduled";
        case NotificationStatus::Delivered:
            return "Delivered";
    }
    return "Unknown";
}

}  // namespace engine::sdk
