/*
 * Seats a guest on the bench: one that already owns a slot is told to go to it again, any other
 * gets the first ownerless slot in list order.
 */
#include "minigames/satisfying/toilet_picking/WaitingRoom.h"

#include "engine/scene/SceneObject.h"
#include "minigames/satisfying/toilet_picking/Guest.h"

namespace Quillo::Minigame::ToiletPicking {

bool WaitingRoom::IsGuestInRoom(const Guest* guest) const {
    for (const auto& s : arrSlots)
        if (s.slotOwner == guest) return true;
    return false;
}

WaitingSlot* WaitingRoom::TryGetSlot() {
    for (auto& s : arrSlots)
        if (!s.slotOwner) return &s;
    return nullptr;
}

bool WaitingRoom::IsContainGuests() const {
    for (const auto& s : arrSlots)
        if (s.slotOwner) return true;
    return false;
}

void WaitingRoom::EnterContainer(Guest* guest) {
    // A null guest would match the null owner of an empty slot in IsGuestInRoom.
    if (!guest) return;
    if (IsGuestInRoom(guest)) {
        guest->GoToSlot();
        return;
    }
    WaitingSlot* slot = TryGetSlot();
    // A full bench leaves the guest as it was.
    if (!slot) return;
    guest->SetConnectedSlot(slot);
    guest->GoToSlot();
}

}  // namespace Quillo::Minigame::ToiletPicking
