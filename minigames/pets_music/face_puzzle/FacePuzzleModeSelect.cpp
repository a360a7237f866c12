/*
 * Passes the player's choice between classic faces and a selfie to the puzzle manager. Bind has to
 * run after the buttons are assigned, since it skips a null one. Either choice closes the shared
 * in-game bar through Leave, starts its mode and hides the chooser, while Return goes back to the
 * home screen.
 */
#include "minigames/pets_music/face_puzzle/FacePuzzleModeSelect.h"

#include "core/game/GameManager.h"
#include "core/kits/ScreenAds.h"
#include "core/sound/SoundManager.h"
#include "core/ui/UIInGameNormal.h"
#include "core/ui/UiController.h"
#include "engine/ui/Button.h"
#include "minigames/pets_music/face_puzzle/FacePuzzleManager.h"

namespace Minigame::KirPA {

void FacePuzzleModeSelect::Bind() {
    // The listeners test this reference on each click and do nothing once it is empty.
    engine::Ref<FacePuzzleModeSelect> self = this;
    if (easyBtn)
        easyBtn->onClick.AddListener([self] {
            if (self) self->EnterClassic();
        });
    if (normalBtn)
        normalBtn->onClick.AddListener([self] {
            if (self) self->EnterSelfie();
        });
}

void FacePuzzleModeSelect::Leave() {
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    Pelican::UI::UiController* ui = gm ? gm->UiController() : nullptr;
    if (ui && ui->uiInGameNormal) ui->uiInGameNormal->Show(false, true);
    if (Pelican::SoundManager* sound = Pelican::SoundManager::Instance()) sound->PlaySoundButton();
}

void FacePuzzleModeSelect::EnterClassic() {
    Leave();
    if (FacePuzzleManager* manager = FacePuzzleManager::Instance.get()) manager->InitClassicMode();
    Show(false, true);
}

void FacePuzzleModeSelect::EnterSelfie() {
    FacePuzzleManager* manager = FacePuzzleManager::Instance.get();
    // Saves EASY under the selfie key, which InitSelfieMode reads back; otherwise the difficulty
    // raised by an earlier win would carry over.
    if (manager) manager->SetDifficulty(FacePuzzleManager::Difficulty::EASY, false);
    Leave();
    if (manager) manager->InitSelfieMode();
    Show(false, true);
}

void FacePuzzleModeSelect::Return() {
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    if (!gm) return;
    // Mode 0 makes the next Start show the chooser instead of re-entering the last mode.
    gm->isPlaying = 0;
    Pelican::SoundManager* sound = Pelican::SoundManager::Instance();
    if (sound) sound->StopFxSound2();
    gm->LoadHome();
    if (sound) sound->PlaySoundButton();
    ScreenAds::Interstitial("it_home_{0}");
}

}  // namespace Minigame::KirPA
