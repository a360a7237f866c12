/*
 * Spends a ticket on each click that runs the action, then logs the event name given to SetUp.
 */
#include "core/utilities/tickets/TicketButton.h"

#include "core/gateways/AnalyticsGateway.h"
#include "core/utilities/tickets/TicketManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"

namespace Minigame::KirPA {

void TicketButton::SetUp(std::function<void()> onUse, const std::string& name) {
    action = std::move(onUse);
    eventName = name;
}

void TicketButton::Start() {
    if (!button) button = GetComponent<engine::Button>();
    if (button) button->onClick.AddListener([this] { OnClick(); });
}

void TicketButton::OnClick() {
    TicketManager* tickets = TicketManager::Instance();
    if (!tickets || tickets->Ticket() <= 0) return;
    if (action) action();
    // The count is read again after the action, so tickets it grants are kept: 3 plus 1 granted
    // leaves 3.
    tickets->SetTicket(tickets->Ticket() - 1);
    Pelican::AnalyticsGateway::Get().LogEventByName(eventName);
}

}  // namespace Minigame::KirPA
