/*
 * Builds the built-in notification texts, a list of titles and a list of bodies for each of two
 * kinds; None has no entry.
 */
#include "services/analytics/notifications/DataNotification.h"

namespace Pelican::Notifications {

const DataNotification& DataNotification::Default() {
    // Built on the first call, then shared by reference; the two lists may differ in length.
    static const DataNotification data = [] {
        DataNotification d;
        d.DictDataNoti[TypeNoti::Spin] = DataNoti{
            {"Your games miss you!", "A new day, new minigames!", "Time for a quick break?"},
            {"Come back and play a minigame or two.", "Your stamps are waiting for you.",
             "Pick a favourite and beat your best score!"},
        };
        d.DictDataNoti[TypeNoti::Open_App] = DataNoti{
            {"Ready to play?"},
            {"Sixty little games are one tap away."},
        };
        return d;
    }();
    return data;
}

}  // namespace Pelican::Notifications
