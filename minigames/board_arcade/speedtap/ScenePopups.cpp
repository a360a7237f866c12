/*
 * Connects the buttons of the scene's own popups to the game manager and passes their input block
 * on to it. Each Start reads the button references, so they must be assigned before it runs.
 */
#include "minigames/board_arcade/speedtap/BasePopup.h"
#include "minigames/board_arcade/speedtap/GameManager.h"
#include "minigames/board_arcade/speedtap/LosePopup.h"
#include "minigames/board_arcade/speedtap/WinPopup.h"

namespace SpeedTap::SamoLD {

void BasePopup::BlockInput(bool blocked) {
    BoardArcade::BlockManagerInput<GameManager>(blocked);
}

void WinPopup::Start() {
    // RunThenHide pairs the manager's action with closing the popup, so the actions themselves
    // need not know about it.
    RunThenHide(tryAgainButton.get(), BoardArcade::RunOnManager<GameManager, &GameManager::TryAgain>);
    RunThenHide(nextButton.get(), BoardArcade::RunOnManager<GameManager, &GameManager::NextLevel>);
    RunThenHide(homeButton.get(), BoardArcade::RunOnManager<GameManager, &GameManager::Home>);
}

void LosePopup::Start() {
    RunThenHide(tryAgainButton.get(), BoardArcade::RunOnManager<GameManager, &GameManager::TryAgain>);
    RunThenHide(homeButton.get(), BoardArcade::RunOnManager<GameManager, &GameManager::Home>);
}

}  // namespace SpeedTap::SamoLD
