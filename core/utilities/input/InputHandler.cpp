/*
 * Turns the input relay on or off by activating or deactivating its whole scene object.
 */
#include "core/utilities/input/InputHandler.h"

#include "engine/scene/SceneObject.h"

namespace Quillo {

void InputHandler::Toggle(bool isOn) {
    gameObject()->SetActive(isOn);
}

}  // namespace Quillo
