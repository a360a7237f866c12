/*
 * Switches the parts of the in-game bar on and off for its callers and handles the way back to the
 * mode chooser. Each toggle passes its flag to one scene object and does nothing when that
 * reference is unset. Going back clears the endless flag and the current mode before the scene
 * reloads, then asks for an interstitial.
 */
#include "minigames/scream_chicken/stickbridge/UiIngame.h"

#include <string>

#include "core/data/ScreamChickenDataManager.h"
#include "core/game/GameManager.h"
#include "core/kits/ScreenAds.h"
#include "core/sound/SoundManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Quillo::Minigame::StickBridge {

void UiIngame::ToggleInstruction(bool isOn, int typeMode) {
    // An index outside arrTxtTut, such as -1, keeps the previous text, while the panel still
    // switches.
    if (isOn && txtTut && typeMode >= 0 && typeMode < static_cast<int>(arrTxtTut.size()))
        txtTut->setText(arrTxtTut[static_cast<size_t>(typeMode)]);
    if (instruction) instruction->SetActive(isOn);
}

void UiIngame::ToggleVoiceBar(bool on) {
    if (voiceBar) voiceBar->SetActive(on);
}

void UiIngame::ToggleRecordingObject(bool on) {
    if (recordingObject) recordingObject->SetActive(on);
}

void UiIngame::SetVoiceFill(float value) {
    if (imgVoiceFill) imgVoiceFill->setFillAmount(value);
}

void UiIngame::OnClickBtnBack() {
    HoriEndless::ScreamChickenDataManager::SetEndless(false);
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    if (gm) gm->MINIGAME_CURRENT_MODE = 0;
    Pelican::SoundManager::PlayClick();
    // Named before the reload, which forgets the running minigame until the scene is built again.
    std::string placement = ScreenAds::Placement("it_jump2_{0}");
    if (gm) gm->LoadLevelReplay();
    ScreenAds::Interstitial(placement);
}

}  // namespace Quillo::Minigame::StickBridge
