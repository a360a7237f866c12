/*
 * Rewrites the score label from the game manager's current score on each frame; the win screen is
 * switched on by a delayed call, which Awake registers by name.
 */
#include "minigames/board_arcade/onet/classic/GameUI.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "minigames/board_arcade/onet/classic/GameManager.h"

namespace OnetPuzzleClassic::SamoLD {

void GameUI::Awake() {
    RegisterInvokable("DisplayRewardUI", [this] { DisplayRewardUI(); });
}

void GameUI::ShowWinScreen() {
    Invoke("DisplayRewardUI", kRewardDelay);
}

void GameUI::DisplayRewardUI() {
    if (WinScreen) WinScreen->SetActive(true);
}

void GameUI::Update() {
    GameManager* gm = gameManager.get();
    engine::Text* label = scoreText.get();
    if (gm && label) label->setText(GameManager::D6(gm->currentScore));
}

}  // namespace OnetPuzzleClassic::SamoLD
