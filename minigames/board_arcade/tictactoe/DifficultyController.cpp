/*
 * Lets the player pick the computer's level and starts the match with it. The three button
 * handlers pass a fixed index to Choose, which stores it, has UpdateUI publish the level to the
 * label and the game manager, starts the game and closes the menu. The label's visibility follows
 * the menu being enabled and disabled.
 */
#include "minigames/board_arcade/tictactoe/DifficultyController.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "minigames/board_arcade/tictactoe/GameManager.h"
#include "minigames/board_arcade/tictactoe/MenuPopup.h"

namespace TicTacToe::SamoLD {

// Covers levels beyond those the menu offers; None falls through to white.
engine::Color DifficultyController::ColorOf(AIDifficulty difficulty) {
    switch (difficulty) {
        case AIDifficulty::Easy:
            return {0.4f, 1.0f, 0.4f, 1.0f};
        case AIDifficulty::Medium:
            return {1.0f, 0.8f, 0.0f, 1.0f};
        case AIDifficulty::Hard:
            return {1.0f, 0.4f, 0.0f, 1.0f};
        case AIDifficulty::Challenge:
            return {1.0f, 0.2f, 0.2f, 1.0f};
        case AIDifficulty::None:
            break;
    }
    return engine::Color::white();
}

void DifficultyController::Start() {
    engine::Ref<DifficultyController> self(this);
    // Takes the handler as a member pointer so that one lambda serves all three buttons. A button
    // that is not set is skipped.
    auto wire = [self](engine::Button* button, void (DifficultyController::*action)()) {
        if (button)
            button->onClick.AddListener([self, action] {
                if (DifficultyController* d = self.get()) (d->*action)();
            });
    };
    wire(easyButton.get(), &DifficultyController::EasyButton);
    wire(mediumButton.get(), &DifficultyController::MediumButton);
    wire(hardButton.get(), &DifficultyController::HardButton);
    GameManager* gm = GameManager::instance.get();
    if (gm && gm->AIDifficultyCurrent != AIDifficulty::None) UpdateUI();
}

void DifficultyController::OnEnable() {
    GameManager* gm = GameManager::instance.get();
    // While no level is set, as in a match between two players, there is nothing to name, so the
    // label is hidden along with a missing manager.
    if (difficultyText)
        difficultyText->gameObject()->SetActive(gm && gm->AIDifficultyCurrent != AIDifficulty::None);
}

void DifficultyController::OnDisable() {
    // Undoes the hiding done on enable, so the label is visible once the menu has closed.
    if (difficultyText) difficultyText->gameObject()->SetActive(true);
}

void DifficultyController::EasyButton() {
    Choose(0);
}
void DifficultyController::MediumButton() {
    Choose(1);
}
void DifficultyController::HardButton() {
    Choose(2);
}

// The order matters: UpdateUI gives the manager its level before StartGame announces the new game,
// so listeners find the level already set. Deactivating this object comes last and leads to
// OnDisable, which shows the label.
void DifficultyController::Choose(int index) {
    GameManager::ButtonClick();
    currentIndex = index;
    UpdateUI();
    if (GameManager* gm = GameManager::instance.get()) gm->StartGame();
    if (menuPopup) menuPopup->Hide();
    gameObject()->SetActive(false);
}

void DifficultyController::UpdateUI() {
    // Valid indices are 0 to 2. Anything else, such as -1 or 3, is reset to 0, and the corrected
    // index is kept.
    if (currentIndex < 0 || currentIndex >= static_cast<int>(availableDifficulties.size())) {
        engine::Log::Warning("DifficultyController: no level at index " + std::to_string(currentIndex) +
                             "; the first level is used.");
        currentIndex = 0;
    }
    AIDifficulty d = availableDifficulties[static_cast<size_t>(currentIndex)];
    engine::Log::Info(std::string(ToString(d)) + " " + std::to_string(currentIndex));
    if (difficultyText) {
        difficultyText->setText(std::string(ToString(d)));
        engine::Color c = ColorOf(d);
        c.a = 1.0f;
        difficultyText->color = c;
    }
    // From here on SwitchTurn sees a level other than None and requests computer moves.
    if (GameManager* gm = GameManager::instance.get()) gm->AIDifficultyCurrent = d;
}

}  // namespace TicTacToe::SamoLD
