/*
 * Lets the player pick one of two modes and passes the choice on through GameManager. Show works
 * out the lock state and the click handlers act on it; both open paths end in Choose, which stores
 * the mode, hides the screen and runs OnModeChosen. A locked challenge takes a detour through the
 * hub's unlock popup, whose callback rejoins the same path.
 */
#include "minigames/satisfying/candy_fruit_rhythm/UiChooseMode.h"

#include "core/SharedEnums.h"
#include "core/data/PlayerDataManager.h"
#include "core/data/PlayerLevelDataManager.h"
#include "core/game/GameManager.h"
#include "core/sound/SoundManager.h"
#include "core/ui/UIInGameNormal.h"
#include "core/ui/UiController.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "hub/level/PlayerLevelController.h"
#include "hub/unlock/DataUnlockModeMinigame.h"

namespace Parvand::Game2 {

void UiChooseMode::Start() {
    engine::Ref<UiChooseMode> self = this;
    if (btnClassic)
        btnClassic->onClick.AddListener([self] {
            if (self) self->OnClickClassic();
        });
    if (btnChallenge)
        btnChallenge->onClick.AddListener([self] {
            if (self) self->OnClickChallenge();
        });
}

bool UiChooseMode::IsChallengeOpen() const {
    // Without a record there is no condition to test, so the mode counts as open.
    if (!dataUnlockModeMinigame || dataUnlockModeMinigame->listInfoMode.empty()) {
        engine::Log::Error("The candy's challenge mode has no unlock record; it stays open.");
        return true;
    }
    const Pelican::InfoModeUnlock& info = dataUnlockModeMinigame->listInfoMode.front();
    auto* level = Quillo::Minigame::UserLevel::PlayerLevelController::Instance();
    // The fallback adds one to the stored level: a stored 4 is compared as 5, which passes a
    // LevelUnlock of 5.
    int shown =
        level ? level->DisplayLevel() : Quillo::Minigame::UserLevel::PlayerLevelDataManager::GetLevel() + 1;
    if (shown >= info.LevelUnlock) return true;
    auto* store = Pelican::PlayerDataManager::Instance();
    // Either condition is enough; with no store the video route counts as not met.
    return store &&
           store->GetNumberVideoUnlockMode(Pelican::TypeModeUnlock::Challenge_Candy) >= info.NumberVideo;
}

void UiChooseMode::Show(bool isShown, bool isShowAni) {
    UICanvas::Show(isShown, isShowAni);
    if (isShown) {
        isUnlockModeChallenge = IsChallengeOpen();
        if (objLock) objLock->SetActive(!isUnlockModeChallenge);
        return;
    }
    if (auto* ui = Pelican::UI::UiController::Current())
        if (ui->uiInGameNormal) ui->uiInGameNormal->ActiveLeftSide(false);
}

void UiChooseMode::OnClickClassic() {
    if (!IsShow()) return;
    Pelican::SoundManager::PlayClick();
    Choose(kModeClassic);
}

void UiChooseMode::OnClickChallenge() {
    if (!IsShow()) return;
    Pelican::SoundManager::PlayClick();
    // Checked again at the click, since the level or video count may have changed after Show.
    isUnlockModeChallenge = IsChallengeOpen();
    if (isUnlockModeChallenge) {
        ChooseChallenge();
        return;
    }
    auto* ui = Pelican::UI::UiController::Current();
    if (!ui) {
        engine::Log::Warning("No hub to unlock the candy's challenge mode; it stays locked.");
        return;
    }
    engine::Ref<UiChooseMode> self = this;
    ui->OpenPopupUnlockMode(Pelican::TypeModeUnlock::Challenge_Candy, [self] {
        // The popup may answer later, when this screen is gone or already hidden; the unlock must
        // not start a level then.
        if (!self || !self->IsShow()) return;
        self->isUnlockModeChallenge = true;
        if (self->objLock) self->objLock->SetActive(false);
        self->ChooseChallenge();
    });
}

void UiChooseMode::ChooseChallenge() {
    Choose(kModeChallenge);
}

void UiChooseMode::Choose(int mode) {
    // The mode is stored before OnModeChosen runs, so the level set-up can read it.
    if (auto* gm = Pelican::GameManager::Instance()) gm->MINIGAME_CURRENT_MODE = mode;
    Show(false, true);
    if (OnModeChosen) OnModeChosen();
}

}  // namespace Parvand::Game2
