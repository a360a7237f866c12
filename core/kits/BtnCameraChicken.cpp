/*
 * Toggles the device camera from a flag held here, which Start brings in line with TurnOnCam when
 * the camera was left on.
 */
#include "core/kits/BtnCameraChicken.h"

#include "core/game/GameManager.h"
#include "core/kits/DeviceCamera.h"
#include "core/ui/EndScreenKit.h"
#include "engine/ui/Button.h"

namespace {
constexpr int kTapMode = 2;  // MINIGAME_CURRENT_MODE: NONE 0, VOICE 1, TAP 2
}

void BtnCameraChicken::Start() {
    if (btnCamera) btnCamera->onClick.AddListener([this] { OnClickBtnCamera(); });
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    if (gm && gm->TurnOnCam && deviceCamera) {
        // Set along with Init so that the first click switches the camera off.
        isOpenCamera = true;
        deviceCamera->Init();
    }
}

void BtnCameraChicken::OnClickBtnCamera() {
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    if (gm && gm->MINIGAME_CURRENT_MODE == kTapMode) EndScreenKit::Click();
    // Flipped before the null check, so the flag changes with each click even when no camera is
    // attached.
    isOpenCamera = !isOpenCamera;
    if (!deviceCamera) return;
    if (isOpenCamera)
        deviceCamera->Init();
    else
        deviceCamera->TurnOff();
}
