/*
 * Subscribes a label to ticket changes at Start and unsubscribes when destroyed.
 */
#include "core/utilities/tickets/TicketDisplay.h"

#include "core/utilities/tickets/TicketManager.h"
#include "engine/ui/Text.h"

namespace Minigame::KirPA {

void TicketDisplay::UpdateDisplay(int amount) {
    if (amountDisplay) amountDisplay->setText(std::to_string(amount));
}

void TicketDisplay::Start() {
    if (TicketManager* tickets = TicketManager::Instance())
        token_ = tickets->TicketChanged.Add([this](int amount) { UpdateDisplay(amount); });
}

void TicketDisplay::OnDestroy() {
    // The listener captures this, so it must be removed before the label goes; token 0 means it
    // never subscribed.
    if (token_ && TicketManager::HaveInstance()) TicketManager::Instance()->TicketChanged.Remove(token_);
    token_ = 0;
}

}  // namespace Minigame::KirPA
