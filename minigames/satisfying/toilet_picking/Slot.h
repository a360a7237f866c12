#pragma once

#include <functional>

#include "engine/core/Math.h"

namespace Quillo::Minigame::ToiletPicking {

class Guest;
class Toilet;

// A place a guest stands on; owned by the container that holds it.
struct Slot {
    virtual ~Slot() = default;
    engine::Vector3 slotPos{};
    Guest* slotOwner = nullptr;
    std::function<void(Guest*)> OnSetOwner;
    virtual void SetSlotOwner(Guest* guest) {
        slotOwner = guest;
        if (OnSetOwner) OnSetOwner(guest);
    }
    virtual Toilet* ToiletOf() const { return nullptr; }
};

struct WaitingSlot : Slot {};

struct ToiletSlot : Slot {
    Toilet* toilet = nullptr;
    Toilet* ToiletOf() const override { return toilet; }
};

}  // namespace Quillo::Minigame::ToiletPicking
