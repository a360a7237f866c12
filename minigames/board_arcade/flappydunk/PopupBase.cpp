/*
 * Switches a panel's object on or off and sets the course's input block with it. The block is one
 * flag, not a count, so the last call decides.
 */
#include "minigames/board_arcade/flappydunk/PopupBase.h"

#include "engine/scene/SceneObject.h"
#include "minigames/board_arcade/flappydunk/GameController.h"

namespace FlappyDunk::SamoLD {

void PopupBase::Show() {
    gameObject()->SetActive(true);
    if (GameController* course = GameController::instance.get()) course->blockInput = true;
}

void PopupBase::Hide() {
    gameObject()->SetActive(false);
    if (GameController* course = GameController::instance.get()) course->blockInput = false;
}

}  // namespace FlappyDunk::SamoLD
