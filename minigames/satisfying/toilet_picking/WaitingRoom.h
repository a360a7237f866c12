/*
 * Holds the bench's slots by value and offers the bench through IContainer, so code that knows
 * just containers can reach its transform and collider and hand it a guest.
 */
#pragma once

#include <vector>

#include "engine/physics2d/Collider2D.h"
#include "engine/scene/Component.h"
#include "minigames/satisfying/toilet_picking/IContainer.h"
#include "minigames/satisfying/toilet_picking/Slot.h"

namespace Quillo::Minigame::ToiletPicking {

// The bench the player's guests wait on, filled slot by slot in order.
class WaitingRoom : public engine::Component, public IContainer {
public:
    engine::Ref<engine::Collider2D> detectCollider;
    std::vector<WaitingSlot> arrSlots;

    int NumberOfSlot() const { return static_cast<int>(arrSlots.size()); }
    bool IsGuestInRoom(const Guest* guest) const;
    // The pointer aims into arrSlots, so changing the list's size can leave it dangling; null
    // means every slot has an owner.
    WaitingSlot* TryGetSlot();
    bool IsContainGuests() const;

    engine::Transform* ContainerTf() override { return transform(); }
    engine::Collider2D* DetectCollider() override { return detectCollider.get(); }
    void EnterContainer(Guest* guest) override;
};

}  // namespace Quillo::Minigame::ToiletPicking
