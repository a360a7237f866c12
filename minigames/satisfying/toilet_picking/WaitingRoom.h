#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "minigames/satisfying/toilet_picking/IContainer.h"
#include "minigames/satisfying/toilet_picking/Slot.h"

namespace Quillo::Minigame::ToiletPicking {

// The bench the player's guests wait on, filled slot by slot in order.
class WaitingRoom : public engine::Component, public IContainer {
public:
    std::vector<WaitingSlot> arrSlots;
    engine::Vector2 halfSize{4.2f, 1.0f};

    int NumberOfSlot() const { return static_cast<int>(arrSlots.size()); }
    bool IsGuestInRoom(const Guest* guest) const;
    WaitingSlot* TryGetSlot();
    bool IsContainGuests() const;

    engine::Vector3 ContainerPos() const override;
    bool Contains(engine::Vector3 world) const override;
    void EnterContainer(Guest* guest) override;
};

}  // namespace Quillo::Minigame::ToiletPicking
