/*
 * Lets the player step the board size kept in the GameManager up or down. Each accepted press
 * changes the rows and columns together, refreshes the label and buttons, and then plays the
 * click.
 */
#include "minigames/board_arcade/tictactoe/SizeBoardController.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "minigames/board_arcade/tictactoe/GameManager.h"

namespace TicTacToe::SamoLD {

void SizeBoardController::Start() {
    engine::Ref<SizeBoardController> self(this);
    if (nextButton)
        nextButton->onClick.AddListener([self] {
            if (SizeBoardController* s = self.get()) s->IncreaseSizeBoard();
        });
    if (prevButton)
        prevButton->onClick.AddListener([self] {
            if (SizeBoardController* s = self.get()) s->ReduceSizeBoad();
        });
    UpdateText();
}

// At 3 the previous button is disabled and at 8 the next one, so each is usable only while a step
// remains.
void SizeBoardController::UpdateText() {
    GameManager* gm = GameManager::instance.get();
    if (!gm) return;
    if (sizeBoardText)
        sizeBoardText->setText(std::to_string(gm->rowGrid) + " x " + std::to_string(gm->colGrid));
    if (nextButton) nextButton->setInteractable(gm->rowGrid < kMaxSize);
    if (prevButton) prevButton->setInteractable(gm->rowGrid > kMinSize);
}

// The limit is checked again here, so a direct call cannot pass it either. Only rowGrid is tested,
// which holds for both dimensions as long as they change together and the board stays square.
void SizeBoardController::IncreaseSizeBoard() {
    GameManager* gm = GameManager::instance.get();
    if (!gm || gm->rowGrid >= kMaxSize) return;
    ++gm->rowGrid;
    ++gm->colGrid;
    UpdateText();
    GameManager::ButtonClick();
}

void SizeBoardController::ReduceSizeBoad() {
    GameManager* gm = GameManager::instance.get();
    if (!gm || gm->rowGrid <= kMinSize) return;
    --gm->rowGrid;
    --gm->colGrid;
    UpdateText();
    GameManager::ButtonClick();
}

}  // namespace TicTacToe::SamoLD
