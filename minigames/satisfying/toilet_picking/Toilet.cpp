/*
 * Seats guests on one toilet and keeps its sprite and drop collider in step with its status. Awake
 * links the slot back to the toilet, so a guest's connected slot can tell which toilet it sits on.
 */
#include "minigames/satisfying/toilet_picking/Toilet.h"

#include "engine/physics2d/Collider2D.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "minigames/satisfying/toilet_picking/Guest.h"
#include "minigames/satisfying/toilet_picking/GuestAnimation.h"

namespace Quillo::Minigame::ToiletPicking {

void Toilet::Awake() {
    guestSlot.toilet = this;
}

bool Toilet::IsOccupied() const {
    if (toiletStatus == ToiletStatus::BROKEN) return false;
    return guestSlot.slotOwner != nullptr;
}

void Toilet::SetStatus(ToiletStatus status) {
    toiletStatus = status;
    if (detectCollider) detectCollider->setEnabled(status != ToiletStatus::BROKEN);
    if (visual)
        visual->sprite =
            engine::SpriteLibrary::Load(status == ToiletStatus::BROKEN ? kBrokenSprite : kReadySprite);
}

void Toilet::RegisterIndexes(int column, int row) {
    columnIndex = column;
    rowIndex = row;
}

engine::Vector3 Toilet::GetGuestPos() const {
    engine::Vector3 p = transform()->position();
    return {p.x, p.y + 0.25f, p.z};
}

void Toilet::EnterContainer(Guest* guest) {
    if (!guest) return;
    if (IsOccupied()) {
        // A taken toilet seats nobody new: the guest returns to the slot it already has, and the
        // toggle runs only if that slot is on a toilet. OnGuestEnter stays silent, as no seat
        // changed.
        if (guestSlot.slotOwner == guest || (guest->ConnectedSlot() && guest->ConnectedSlot()->ToiletOf()))
            guest->Anim()->TogglePeeing();
        guest->GoToSlot();
        return;
    }
    guest->SetConnectedSlot(&guestSlot);
    guest->GoToSlot();
    if (OnGuestEnter) OnGuestEnter();
}

}  // namespace Quillo::Minigame::ToiletPicking
