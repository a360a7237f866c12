#include "minigames/board_arcade/knifehit/BasePopup.h"

#include "engine/scene/SceneObject.h"
#include "minigames/board_arcade/knifehit/GameManager.h"

namespace KnifeHit::SamoLD {

void BasePopup::Show() {
    gameObject()->SetActive(true);
    if (GameManager* gm = GameManager::instance.get()) gm->blockInput = true;
}

void BasePopup::Hide() {
    gameObject()->SetActive(false);
    if (GameManager* gm = GameManager::instance.get()) gm->blockInput = false;
}

}  // namespace KnifeHit::SamoLD
