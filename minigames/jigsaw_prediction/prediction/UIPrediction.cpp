/*
 * Leads from a running level back to the chooser. OnEnable ties the button to OnClickBack, which
 * has the manager leave the level, hides this overlay and brings back the normal in-game screen.
 */
#include "minigames/jigsaw_prediction/prediction/UIPrediction.h"

#include "core/game/GameManager.h"
#include "core/sound/SoundManager.h"
#include "core/ui/UIInGame.h"
#include "core/ui/UIInGameNormal.h"
#include "core/ui/UiController.h"
#include "engine/ui/Button.h"
#include "minigames/jigsaw_prediction/prediction/GameManager.h"

namespace Minigame::Prediction {

void UIPrediction::OnEnable() {
    UICanvas::OnEnable();
    // Enabling can happen many times; a second listener would run OnClickBack twice for one click.
    if (wired_ || !btnBack) return;
    wired_ = true;
    // The listener checks this reference, so a click after the overlay is gone does nothing.
    engine::Ref<UIPrediction> self = this;
    btnBack->onClick.AddListener([self] {
        if (self) self->OnClickBack();
    });
}

void UIPrediction::OnClickBack() {
    if (GameManager* manager = GameManager::Instance()) manager->BackUIChoose();
    Show(false, false);
    Pelican::GameManager* core = Pelican::GameManager::Instance();
    Pelican::UI::UiController* ui = core ? core->uiController.get() : nullptr;
    if (ui && ui->uiInGameNormal) ui->uiInGameNormal->Show(true, true);
    Pelican::SoundManager::PlayClick();
    if (ui && ui->UIEmoji) ui->UIEmoji->DOTweenDone();
}

}  // namespace Minigame::Prediction
