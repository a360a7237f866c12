#include "minigames/satisfying/toilet_picking/WaitingRoom.h"

#include <cmath>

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

engine::Vector3 WaitingRoom::ContainerPos() const {
    return transform()->position();
}

bool WaitingRoom::Contains(engine::Vector3 world) const {
    engine::Vector3 p = transform()->position();
    return std::fabs(world.x - p.x) <= halfSize.x && std::fabs(world.y - p.y) <= halfSize.y;
}

void WaitingRoom::EnterContainer(Guest* guest) {
    if (!guest) return;
    if (IsGuestInRoom(guest)) {
        guest->GoToSlot();
        return;
    }
    WaitingSlot* slot = TryGetSlot();
    if (!slot) return;
    guest->SetConnectedSlot(slot);
    guest->GoToSlot();
}

}  // namespace Quillo::Minigame::ToiletPicking
