/*
 * Switches the panel's own scene object on to show it and off to hide it.
 */
#include "minigames/board_arcade/drawstickman/PopupBase.h"

#include "engine/scene/SceneObject.h"

namespace DrawStickMan::SamoLD {

void PopupBase::Show() {
    gameObject()->SetActive(true);
}

void PopupBase::Hide() {
    gameObject()->SetActive(false);
}

}  // namespace DrawStickMan::SamoLD
