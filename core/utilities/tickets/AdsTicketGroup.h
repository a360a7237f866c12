#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace Minigame::KirPA {

class AdsButton;
class TicketButton;

// Wires a ticket button and a video button to one action.
class AdsTicketGroup : public engine::Component {
public:
    engine::Ref<TicketButton> ticketBtn;
    engine::Ref<AdsButton> adsBtn;

    // Ticket event "ticket_" + eventName, video placement "video_" + eventName.
    void SetUp(const std::function<void()>& action, const std::string& eventName);
    void SetUp(const std::function<void()>& action, const std::string& ticketEventName,
               const std::string& videoEventName);
};

}  // namespace Minigame::KirPA
