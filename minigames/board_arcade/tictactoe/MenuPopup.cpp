/*
 * Wires the two start-menu buttons to their modes. The two-player button starts a game at once and
 * hides the menu, while the computer button only opens the difficulty menu and leaves the start to
 * it.
 */
#include "minigames/board_arcade/tictactoe/MenuPopup.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "minigames/board_arcade/tictactoe/GameManager.h"

namespace TicTacToe::SamoLD {

void MenuPopup::Start() {
    engine::Ref<MenuPopup> self(this);
    if (PVE_Button)
        PVE_Button->onClick.AddListener([self] {
            if (MenuPopup* m = self.get()) m->PlayerVSEnemy();
        });
    if (PVP_Button)
        PVP_Button->onClick.AddListener([self] {
            if (MenuPopup* m = self.get()) m->PlayerVSPlayer();
        });
}

void MenuPopup::PlayerVSEnemy() {
    GameManager::ButtonClick();
    if (chooseDifficultMenu) chooseDifficultMenu->SetActive(true);
}

// The difficulty is reset before StartGame, so a level left from an earlier game against the
// computer does not carry over.
void MenuPopup::PlayerVSPlayer() {
    GameManager::ButtonClick();
    GameManager* gm = GameManager::instance.get();
    if (!gm) return;
    gm->AIDifficultyCurrent = AIDifficulty::None;
    gm->StartGame();
    Hide();
}

}  // namespace TicTacToe::SamoLD
