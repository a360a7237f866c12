#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Minigame::KirPA {

// The ticket counter, kept under "TicketCount", with a change event. One lives for the whole run; it is
// made on first use from the template "System/PfTicketManager" (or as a bare object when none is
// registered) and kept across scene loads.
class TicketManager : public engine::Component {
public:
    static constexpr const char* kTemplate = "System/PfTicketManager";
    static constexpr const char* kKey = "TicketCount";

    static TicketManager* Instance();
    static bool HaveInstance() { return static_cast<bool>(_instance); }

    engine::Event<int> TicketChanged;

    int Ticket() const;
    // Stores the count and raises TicketChanged with it.
    void SetTicket(int value);

    void OnDestroy() override;

private:
    static inline engine::Ref<TicketManager> _instance;
};

}  // namespace Minigame::KirPA
