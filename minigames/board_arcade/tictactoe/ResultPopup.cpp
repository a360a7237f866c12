/*
 * Shows the outcome of a match and offers a replay or the way back to the menu. SetResultPopup
 * reads the result, the first side and the current skins from the GameManager, and both buttons
 * hand the choice to the manager before hiding the popup.
 */
#include "minigames/board_arcade/tictactoe/ResultPopup.h"

#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/board_arcade/tictactoe/GameManager.h"

namespace TicTacToe::SamoLD {

void ResultPopup::Start() {
    engine::Ref<ResultPopup> self(this);
    if (tryAgainButton)
        tryAgainButton->onClick.AddListener([self] {
            if (ResultPopup* p = self.get()) p->TryAgain();
        });
    if (homeButton)
        homeButton->onClick.AddListener([self] {
            if (ResultPopup* p = self.get()) p->Home();
        });
}

void ResultPopup::TryAgain() {
    if (GameManager* gm = GameManager::instance.get()) gm->TryAgain();
    Hide();
}

void ResultPopup::Home() {
    if (GameManager* gm = GameManager::instance.get()) gm->Home();
    Hide();
}

// Fills the images and text from the manager's state at the time of the call, so it has to run
// after the result is set. With no manager the popup keeps its earlier content.
void ResultPopup::SetResultPopup() {
    GameManager* gm = GameManager::instance.get();
    if (!gm) return;
    auto set = [](const engine::Ref<engine::Image>& image, const std::string& sprite) {
        if (image) image->setSprite(engine::SpriteLibrary::Load(sprite));
    };
    if (gm->GameStateCurrent == GameState::X_Win || gm->GameStateCurrent == GameState::O_Win) {
        // Both images show the winning side's skin.
        const std::string& winner =
            gm->GameStateCurrent == GameState::X_Win ? gm->XPrefab.sprite : gm->OPrefab.sprite;
        set(fristImageResult, winner);
        set(lastImageResult, winner);
        if (resultText) resultText->setText("WIN!");
        return;
    }
    // Any state other than the two wins gets here. The symbols appear in playing order, so if O
    // moved first, O's skin is on the first image.
    bool xFirst = gm->fristTurn == PlayerTurn::Player_X;
    set(fristImageResult, xFirst ? gm->XPrefab.sprite : gm->OPrefab.sprite);
    set(lastImageResult, xFirst ? gm->OPrefab.sprite : gm->XPrefab.sprite);
    if (resultText) resultText->setText("DRAW");
}

}  // namespace TicTacToe::SamoLD
