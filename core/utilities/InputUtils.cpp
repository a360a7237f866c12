/*
 * Asks the event system whether the UI lies under the pointer, choosing mouse or finger by the
 * touch count.
 */
#include "core/utilities/InputUtils.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

bool InputUtils::IsPointerOverUI() {
    engine::Engine* e = engine::Engine::Current();
    engine::EventSystem* events = e ? e->FindSystem<engine::EventSystem>() : nullptr;
    if (!events) return false;
    engine::Input* input = engine::Input::Current();
    if (!input || input->touchCount() == 0) return events->IsPointerOverGameObject();
    // The query takes the finger's ID, not the touch index 0.
    return events->IsPointerOverGameObject(input->GetTouch(0).fingerId);
}
