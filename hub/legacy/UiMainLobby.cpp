/*
 * Shows the lobby's buttons and routes their clicks to play, the no-ads popup and the level list.
 * Start binds the buttons once and decides on the tutorial from a stored preference. Init
 * refreshes what can change between showings, so both Start and Show call it.
 */
#include "hub/legacy/UiMainLobby.h"

#include "core/data/PlayerDataManager.h"
#include "core/data/Profile.h"
#include "core/game/GameManager.h"
#include "core/sound/SoundManager.h"
#include "core/tools/DeveloperMode.h"
#include "core/ui/UiController.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"

namespace Pelican::UI {

void UiMainLobby::Start() {
    if (started_) return;
    started_ = true;
    engine::Ref<UiMainLobby> self = this;
    // One helper binds every button through a member pointer. A button that is not assigned is
    // skipped, and the listener tests its ref to the lobby before calling the action.
    auto bind = [self](const engine::Ref<engine::Button>& button, void (UiMainLobby::*action)()) {
        if (button)
            button->onClick.AddListener([self, action] {
                if (self) (self.get()->*action)();
            });
    };
    bind(btnHide, &UiMainLobby::OnClickBtnPlay);
    bind(btnNoAds, &UiMainLobby::OnClickBtnNoAds);
    bind(btnSetting, &UiMainLobby::OnClickBtnSetting);
    bind(btnChooseLevel, &UiMainLobby::OnClickBtnChooseLevel);
    // The tutorial shows while the preference is 0 or absent; OnClickBtnPlay writes 1 to end it.
    if (objTut) objTut->SetActive(engine().prefs().GetInt("TutLobby", 0) == 0);
    Init();
}

void UiMainLobby::Init() {
    if (btnHide) btnHide->gameObject()->SetActive(true);
    auto* store = PlayerDataManager::Instance();
    // Without a player store the purchase state is unknown, and the button stays visible.
    if (btnNoAds) btnNoAds->gameObject()->SetActive(!(store && store->IsNoAds()));
}

void UiMainLobby::Show(bool isShown, bool isShowAni) {
    UICanvas::Show(isShown, isShowAni);
    if (isShown) {
        Init();
    } else if (btnHide) {
        // The play button is switched off separately from the canvas, so Init must switch it on
        // again at the next showing.
        btnHide->gameObject()->SetActive(false);
    }
}

void UiMainLobby::OnClickBtnPlay() {
    Show(false, true);
    Pelican::SoundManager::PlayClick();
    if (auto* gm = GameManager::Instance()) gm->typeLevelPlay = TypeLevelPlay::CHALLENGE;
    // The preference is written only when the tutorial is actually up, so later plays do not write
    // it again.
    if (objTut && objTut->activeSelf()) {
        engine().prefs().SetInt("TutLobby", 1);
        objTut->SetActive(false);
    }
}

void UiMainLobby::OnClickBtnNoAds() {
    Pelican::SoundManager::PlayClick();
    auto* ui = Pelican::UI::UiController::Current();
    // The no-ads pack popup is the ad layer's screen under the master canvas.
    engine::Transform* popup = ui ? ui->transform()->Find("PopupPackIAP") : nullptr;
    // The popup is found by its object name under the controller. If the controller, the child or
    // its UICanvas is missing, the click does nothing beyond its sound.
    if (auto* screen = popup ? popup->gameObject()->GetComponent<UICanvas>() : nullptr)
        screen->Show(true, true);
}

void UiMainLobby::OnClickBtnSetting() {
    Pelican::SoundManager::PlayClick();
}

void UiMainLobby::OnClickBtnChooseLevel() {
    // The level list is opened before the lobby hides itself.
    if (auto* ui = Pelican::UI::UiController::Current()) ui->OpenChooseLevel(true);
    Pelican::SoundManager::PlayClick();
    Show(false, true);
}

void UiMainLobby::Hack() {
    // The developer check comes first, so a refused call never reaches the profile.
    if (!Tools::DeveloperMode::Require("The lobby's gold cheat")) return;
    if (auto* gm = GameManager::Instance())
        if (auto* profile = gm->GetProfile()) profile->AddGold(100000, "");
}

}  // namespace Pelican::UI
