/*
 * Ties the popup buttons to GameManager's actions: the next level or home after a win, another try
 * or home after a loss. Each action goes through RunThenHide, and BlockInput passes the popup's
 * blocking on to the same manager.
 */
#include "minigames/board_arcade/taptoshoot/BasePopup.h"
#include "minigames/board_arcade/taptoshoot/GameManager.h"
#include "minigames/board_arcade/taptoshoot/LosePopup.h"
#include "minigames/board_arcade/taptoshoot/WinPopup.h"

namespace TapToShoot::SamoLD {

void BasePopup::BlockInput(bool blocked) {
    BoardArcade::BlockManagerInput<GameManager>(blocked);
}

void WinPopup::Start() {
    RunThenHide(nextButton.get(), BoardArcade::RunOnManager<GameManager, &GameManager::NextLevel>);
    RunThenHide(homeButton.get(), BoardArcade::RunOnManager<GameManager, &GameManager::Home>);
}

void LosePopup::Start() {
    RunThenHide(tryAgainButton.get(), BoardArcade::RunOnManager<GameManager, &GameManager::TryAgain>);
    RunThenHide(homeButton.get(), BoardArcade::RunOnManager<GameManager, &GameManager::Home>);
}

}  // namespace TapToShoot::SamoLD
