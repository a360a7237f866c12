/*
 * Runs the end of a won level as a timed routine: the overlay goes at once, and after a pause the
 * level number is passed to the core, the win screen opens and the win is reported.
 */
#include "minigames/jigsaw_prediction/prediction/UIBrain.h"

#include "core/game/GameManager.h"
#include "core/game/Yielders.h"
#include "core/ui/UIGameWin.h"
#include "core/ui/UIInGame.h"
#include "core/ui/UiController.h"
#include "minigames/jigsaw_prediction/prediction/GameManager.h"
#include "minigames/jigsaw_prediction/prediction/UIPrediction.h"
#include "services/analytics/SDKManager.h"

namespace Minigame::Prediction {

void UIBrain::OnDestroy() {
    if (instance_.get() == this) instance_ = nullptr;
}

engine::Routine UIBrain::ShowPanelWin(bool isEmoji) {
    Pelican::GameManager* core = Pelican::GameManager::Instance();
    Pelican::UI::UiController* ui = core ? core->uiController.get() : nullptr;
    if (isEmoji && ui && ui->UIEmoji) ui->UIEmoji->TurnOnEmoji();
    UIBrain* brain = Instance();
    if (brain && brain->uiPrediction) brain->uiPrediction->Show(false, true);
    co_await Pelican::Yielders::Get(1.5f);
    // Everything is looked up again after the wait, as objects found before it may have been
    // destroyed meanwhile.
    GameManager* manager = GameManager::Instance();
    core = Pelican::GameManager::Instance();
    // One more than nowLevel: 4 is reported as level 5. Without a manager it is 1.
    int level = manager ? manager->nowLevel + 1 : 1;
    if (core) core->isPlaying = level;
    brain = Instance();
    if (brain && brain->uIGameWin) brain->uIGameWin->Show(true, true);
    if (Pelican::SDKManager* sdk = Pelican::SDKManager::Instance()) sdk->WinLevelEvent(level);
}

}  // namespace Minigame::Prediction
