/*
 * Turns the input handler's press, drag and release events into one selection at a time. A press
 * asks the collide handler for a draggable, drags send it world points and the release ends the
 * selection; the object itself responds through its own events. Init has to run first, as it makes
 * the connections.
 */
#include "minigames/satisfying/toilet_picking/InteractManager.h"

#include "core/utilities/input/InputHandler.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/PointerEventData.h"
#include "minigames/satisfying/toilet_picking/CollideHandler.h"
#include "minigames/satisfying/toilet_picking/DraggableObject.h"

namespace Quillo::Minigame::ToiletPicking {

void InteractManager::Init() {
    // Dropping earlier connections first lets Init run again without handling each press twice.
    Disconnect();
    if (inputHandler) {
        down_ =
            inputHandler->pointerDownAction.Add([this](engine::PointerEventData& e) { OnPointerDown(e); });
        up_ = inputHandler->pointerUpAction.Add([this](engine::PointerEventData& e) { OnPointerUp(e); });
        drag_ = inputHandler->dragAction.Add([this](engine::PointerEventData& e) { OnDrag(e); });
    }
    if (collideHandler) collideHandler->Init();
    isTouching = false;
    selectedObject = nullptr;
    ToggleInputHandler(true);
}

void InteractManager::Disconnect() {
    if (!inputHandler) return;
    inputHandler->pointerDownAction.Remove(down_);
    inputHandler->pointerUpAction.Remove(up_);
    inputHandler->dragAction.Remove(drag_);
    down_ = up_ = drag_ = 0;
}

void InteractManager::OnDestroy() {
    Disconnect();
}

void InteractManager::ToggleInputHandler(bool isOn) {
    if (inputHandler) inputHandler->Toggle(isOn);
}

bool InteractManager::IsInputOn() const {
    return inputHandler && inputHandler->gameObject()->activeSelf();
}

void InteractManager::OnPointerDown(engine::PointerEventData&) {
    // Set even when the press hits nothing, which is why OnDrag also checks for a selection.
    isTouching = true;
    DraggableObject* found = nullptr;
    if (!collideHandler || !collideHandler->ScanDraggableObject(found)) return;
    selectedObject = found;
    found->OnSelect.Invoke();
}

void InteractManager::OnDrag(engine::PointerEventData&) {
    if (!isTouching || !selectedObject || !collideHandler) return;
    // With the default offset, a touch at (1, 2) pulls toward (1, 2.35).
    selectedObject->OnDrag.Invoke(collideHandler->GetTouchPosInWorld() + dragObjectOffset);
}

void InteractManager::OnPointerUp(engine::PointerEventData&) {
    isTouching = false;
    // The object is told before the reference is cleared, so selectedObject still names it during
    // OnDeselect.
    if (selectedObject) selectedObject->OnDeselect.Invoke();
    selectedObject = nullptr;
}

}  // namespace Quillo::Minigame::ToiletPicking
