/*
 * Ties a popup's visibility to the board's input lock, setting or clearing blockInput before the
 * object is switched; without a GameManager only the visibility changes.
 */
#include "minigames/board_arcade/tictactoe/BasePopup.h"

#include "engine/scene/SceneObject.h"
#include "minigames/board_arcade/tictactoe/GameManager.h"

namespace TicTacToe::SamoLD {

void BasePopup::Show() {
    if (GameManager* gm = GameManager::instance.get()) gm->blockInput = true;
    gameObject()->SetActive(true);
}

void BasePopup::Hide() {
    if (GameManager* gm = GameManager::instance.get()) gm->blockInput = false;
    gameObject()->SetActive(false);
}

}  // namespace TicTacToe::SamoLD
