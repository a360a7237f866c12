/*
 * Hands one action to both buttons, each with its own event name; a button that is not set is
 * skipped.
 */
#include "core/utilities/tickets/AdsTicketGroup.h"

#include "core/utilities/tickets/AdsButton.h"
#include "core/utilities/tickets/TicketButton.h"

namespace Minigame::KirPA {

void AdsTicketGroup::SetUp(const std::function<void()>& action, const std::string& eventName) {
    // For example "shop" becomes "ticket_shop" and "video_shop".
    SetUp(action, "ticket_" + eventName, "video_" + eventName);
}

void AdsTicketGroup::SetUp(const std::function<void()>& action, const std::string& ticketEventName,
                           const std::string& videoEventName) {
    if (ticketBtn) ticketBtn->SetUp(action, ticketEventName);
    if (adsBtn) adsBtn->SetUp(action, videoEventName);
}

}  // namespace Minigame::KirPA
