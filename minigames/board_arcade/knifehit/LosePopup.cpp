/*
 * Connects the popup's three buttons to their actions. Continues leaves the stage as it is and
 * asks GameManager to go on, while TryAgain and Home first empty it through ClearStage. The popup
 * hides at the end of each action, even when there is no GameManager.
 */
#include "minigames/board_arcade/knifehit/LosePopup.h"

#include "engine/ui/Button.h"
#include "minigames/board_arcade/knifehit/BoardController.h"
#include "minigames/board_arcade/knifehit/GameManager.h"

namespace KnifeHit::SamoLD {

void LosePopup::Start() {
    engine::Ref<LosePopup> self(this);
    auto wire = [self](engine::Button* button, void (LosePopup::*action)()) {
        if (!button) return;
        button->onClick.AddListener([self, action] {
            if (LosePopup* popup = self.get()) (popup->*action)();
        });
    };
    wire(ContinuesButton.get(), &LosePopup::Continues);
    wire(TryAgainButton.get(), &LosePopup::TryAgain);
    wire(HomeButton.get(), &LosePopup::Home);
}

void LosePopup::ClearStage() {
    GameManager* gm = GameManager::instance.get();
    if (!gm) return;
    gm->DestroyAllKnife();
    if (BoardController* board = gm->boardInstance.get()) board->ClearBoard(false);
}

void LosePopup::Continues() {
    if (GameManager* gm = GameManager::instance.get()) gm->Continues();
    Hide();
}

void LosePopup::TryAgain() {
    // The old stage is cleared before StartLevel, so the wipe cannot hit what the new run sets up.
    ClearStage();
    if (GameManager* gm = GameManager::instance.get()) gm->StartLevel();
    Hide();
}

void LosePopup::Home() {
    ClearStage();
    if (GameManager* gm = GameManager::instance.get()) gm->Home();
    Hide();
}

}  // namespace KnifeHit::SamoLD
