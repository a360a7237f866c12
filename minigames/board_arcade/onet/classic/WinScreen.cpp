/*
 * Holds the next-level button back for a moment each time the screen is enabled, then lets a press
 * set the game to shuffling and close the screen.
 */
#include "minigames/board_arcade/onet/classic/WinScreen.h"

#include "core/game/Yielders.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "minigames/board_arcade/onet/classic/GameManager.h"

namespace OnetPuzzleClassic::SamoLD {

void WinScreen::Awake() {
    if (!nextLevelButton) return;
    engine::Ref<WinScreen> self(this);
    nextLevelButton->onClick.AddListener([self] {
        if (WinScreen* w = self.get()) w->NextLevel();
    });
}

void WinScreen::OnEnable() {
    StartCoroutine(EnableNextButtonAfterDelay(kNextButtonDelay));
}

// The button is tested again after the wait, since it may have been destroyed meanwhile.
engine::Routine WinScreen::EnableNextButtonAfterDelay(float delay) {
    if (!nextLevelButton) co_return;
    nextLevelButton->setInteractable(false);
    co_await Pelican::Yielders::Get(delay);
    if (nextLevelButton) nextLevelButton->setInteractable(true);
}

void WinScreen::NextLevel() {
    // Direct calls are held to the button's delay as well.
    if (!nextLevelButton || !nextLevelButton->interactable()) return;
    if (GameManager* gm = gameManager.get()) gm->gameState = Onet::GameState::Shuffling;
    gameObject()->SetActive(false);
}

}  // namespace OnetPuzzleClassic::SamoLD
