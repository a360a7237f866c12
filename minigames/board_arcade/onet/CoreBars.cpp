/*
 * Forwards calls from the tile-matching scenes to the core's UI controller and sound manager. The
 * target is looked up anew on each call and nothing is cached, so the calls follow the core as it
 * comes and goes. A null at any link of the lookup ends the call without effect.
 */
#include "minigames/board_arcade/onet/CoreBars.h"

#include "core/game/GameManager.h"
#include "core/sound/SoundManager.h"
#include "core/ui/UIInGame.h"
#include "core/ui/UIInGameNormal.h"
#include "core/ui/UiController.h"
#include "engine/scene/SceneObject.h"

namespace Onet {

namespace {
Pelican::UI::UiController* Ui() {
    Pelican::GameManager* core = Pelican::GameManager::Instance();
    return core ? core->UiController() : nullptr;
}
}  // namespace

void CoreBars::ShowInGameNormal(bool isShown) {
    Pelican::UI::UiController* ui = Ui();
    UIInGameNormal* bar = ui ? ui->uiInGameNormal.get() : nullptr;
    if (!bar) return;
    // The object must be active before Show brings the bar in; on hiding, this method leaves the
    // object's active state alone.
    if (isShown) bar->gameObject()->SetActive(true);
    bar->Show(isShown, true);
}

void CoreBars::RefreshInGameNormal() {
    Pelican::UI::UiController* ui = Ui();
    UIInGameNormal* bar = ui ? ui->uiInGameNormal.get() : nullptr;
    if (!bar) return;
    bar->Show(true, true);
    bar->Show(false, true);
}

void CoreBars::TurnOnEmoji() {
    Pelican::UI::UiController* ui = Ui();
    if (Pelican::UIInGame* emoji = ui ? ui->UIEmoji.get() : nullptr) emoji->TurnOnEmoji();
}

void CoreBars::HideEmoji() {
    Pelican::UI::UiController* ui = Ui();
    if (Pelican::UIInGame* emoji = ui ? ui->UIEmoji.get() : nullptr) emoji->DOTweenDone();
}

void CoreBars::ButtonClick() {
    if (Pelican::SoundManager* sound = Pelican::SoundManager::Instance()) sound->PlaySoundButton();
}

}  // namespace Onet
