/*
 * Seats plugs in an outlet and passes the outlet's power to them. Physics contacts lead to PlugIn
 * and Unplug, while the socket sends changes of power through SetHaveElectric. An outlet and its
 * plug point at each other, and a long plug in outlet 0 also fills the neighbour's slot. Once the
 * level has ended, contacts no longer change anything.
 */
#include "minigames/challenge/phone/PowerOutlet.h"

#include "engine/physics2d/Collider2D.h"
#include "engine/scene/SceneObject.h"
#include "minigames/challenge/phone/BaseCharger.h"
#include "minigames/challenge/phone/ChargerSocket.h"
#include "minigames/challenge/phone/LevelController.h"
#include "minigames/challenge/phone/Socket.h"

namespace Challenge::PhoneCharge {

namespace {
BaseCharger* PlugOf(engine::Collider2D* collider) {
    return collider ? collider->gameObject()->GetComponent<BaseCharger>() : nullptr;
}
}  // namespace

void PowerOutlet::Init(int outletIndex, Socket* owner) {
    index = outletIndex;
    socket = owner;
}

// Null for the last outlet of a socket, and for an outlet that has not been given its socket yet.
PowerOutlet* PowerOutlet::Neighbour() const {
    if (!socket) return nullptr;
    const auto& outlets = socket->ListPowerOutlets();
    size_t next = static_cast<size_t>(index) + 1;
    return next < outlets.size() ? outlets[next].get() : nullptr;
}

void PowerOutlet::SetHaveElectric(bool isHave) {
    IsHaveElectric = isHave;
    if (!charger) return;
    // A strip's plug may sit in the strip's own outlet. It is not told of that power, or the strip
    // would feed itself.
    if (socket && charger.get() == static_cast<BaseCharger*>(socket->GetChargerSocket())) return;
    charger->Charger(isHave);
}

void PowerOutlet::OnTriggerEnter2D(engine::Collider2D* other) {
    PlugIn(PlugOf(other));
}

void PowerOutlet::OnTriggerExit2D(engine::Collider2D* other) {
    Unplug(PlugOf(other));
}

void PowerOutlet::PlugIn(BaseCharger* plug) {
    if (IsSlotFull() || !plug) return;
    // A plug sits in one outlet at a time: dragged over a neighbour before it left this one, it stays.
    if (plug->powerOuletSelected && plug->powerOuletSelected.get() != this) return;
    LevelController* level = LevelController::Running();
    if (level && level->IsEnded()) return;
    if (plug->IsChargerLong() && index == 0) {
        PowerOutlet* next = Neighbour();
        // Checked before anything changes, so a long plug that lacks room is left loose and still
        // being dragged.
        if (next && next->IsSlotFull()) return;
        Charge(plug);
        if (next) next->SetSlotFull(plug);
        return;
    }
    Charge(plug);
}

void PowerOutlet::Charge(BaseCharger* plug) {
    SetSlotFull(plug);
    // Ends the drag before the plug is moved, otherwise the next Update would pull it back to the
    // pointer.
    if (LevelController* level = LevelController::Running()) level->ResetCharger();
    plug->Charger(IsHaveElectric);
    plug->Move(transform()->position());
    plug->powerOuletSelected = this;
}

void PowerOutlet::Unplug(BaseCharger* plug) {
    // A plug that merely brushed past a full outlet is not the one seated here, so its leaving is
    // ignored.
    if (!plug || charger.get() != plug) return;
    LevelController* level = LevelController::Running();
    if (level && level->IsEnded()) return;
    if (plug->IsChargerLong() && index == 0)
        if (PowerOutlet* next = Neighbour(); next && next->charger.get() == plug) next->SetSlotEmpty();
    plug->powerOuletSelected = nullptr;
    plug->Exit();
    SetSlotEmpty();
}

}  // namespace Challenge::PhoneCharge
