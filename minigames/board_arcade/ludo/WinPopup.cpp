/*
 * Shows and hides a popup by switching its game object on and off.
 */
#include "minigames/board_arcade/ludo/WinPopup.h"

#include "engine/scene/SceneObject.h"

namespace Ludo::SamoLD {

void PopupBase::Show() {
    gameObject()->SetActive(true);
}

void PopupBase::Hide() {
    gameObject()->SetActive(false);
}

}  // namespace Ludo::SamoLD
