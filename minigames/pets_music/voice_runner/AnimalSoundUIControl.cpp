/*
 * Connects the runner's screen to the stage and to the shared game services. Bind hooks up the two
 * buttons and hides the gauge; a click on start is passed on to the stage, while SwitchIngame
 * swaps the start button and the warning for the gauge. Each part is tested before use, so an
 * unset one is skipped.
 */
#include "minigames/pets_music/voice_runner/AnimalSoundUIControl.h"

#include <string>

#include "core/game/GameManager.h"
#include "core/kits/ScreenAds.h"
#include "core/sound/SoundManager.h"
#include "core/ui/UIGameWin.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "minigames/pets_music/voice_runner/AnimalSoundGauge.h"
#include "minigames/pets_music/voice_runner/AnimalSoundStageControl.h"

namespace Minigame::KirPA {

void AnimalSoundUIControl::Bind() {
    engine::Ref<AnimalSoundUIControl> self = this;
    if (backBtn)
        backBtn->onClick.AddListener([self] {
            if (self) self->OnClickBtnBackChoose();
        });
    if (startBtn)
        startBtn->onClick.AddListener([self] {
            if (self) self->StartGame();
        });
    if (soundGauge) soundGauge->gameObject()->SetActive(false);
}

void AnimalSoundUIControl::StartGame() {
    if (AnimalSoundStageControl* stage = AnimalSoundStageControl::Instance.get()) stage->StartGame();
    if (Pelican::SoundManager* sound = Pelican::SoundManager::Instance()) sound->PlaySoundButton();
}

// Without a game manager there is no home to load, so the click does nothing. StopFxSound2 comes
// before PlaySoundButton, so that the stop can't cut off the new sound.
void AnimalSoundUIControl::OnClickBtnBackChoose() {
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    if (!gm) return;
    gm->isPlaying = 0;
    Pelican::SoundManager* sound = Pelican::SoundManager::Instance();
    if (sound) sound->StopFxSound2();
    gm->LoadHome();
    if (sound) sound->PlaySoundButton();
    ScreenAds::Interstitial("it_home_{0}");
}

// The number is shown as given, so a caller holding a 0-based index has to add 1 first.
void AnimalSoundUIControl::SetLevel(int level) {
    if (levelDisplay) levelDisplay->setText("LEVEL " + std::to_string(level));
}

void AnimalSoundUIControl::EndVisual() {
    if (backBtn) backBtn->gameObject()->SetActive(false);
}

void AnimalSoundUIControl::SwitchIngame() {
    if (startBtn) startBtn->gameObject()->SetActive(false);
    ShowWarning(false);
    if (soundGauge) soundGauge->gameObject()->SetActive(true);
}

void AnimalSoundUIControl::ShowWarning(bool show) {
    if (warningMessage) warningMessage->SetActive(show);
}

void AnimalSoundUIControl::ShowUIWin() {
    if (uiWin) uiWin->Show(true, true);
}

}  // namespace Minigame::KirPA
