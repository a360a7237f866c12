/*
 * Wires a button to the device camera and restarts the camera in a new scene when TurnOnCam is
 * still set. Each click reads the camera's own flag, so after a refused permission the next click
 * asks again.
 */
#include "core/kits/BtnCamera.h"

#include "core/game/GameManager.h"
#include "core/kits/DeviceCamera.h"
#include "core/ui/EndScreenKit.h"
#include "engine/ui/Button.h"

void BtnCamera::Start() {
    if (btnCamera) btnCamera->onClick.AddListener([this] { OnClickBtnCamera(); });
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    if (gm && gm->TurnOnCam && deviceCamera) deviceCamera->Init();
}

void BtnCamera::OnClickBtnCamera() {
    EndScreenKit::Click();
    if (!deviceCamera) return;
    if (deviceCamera->isOpenCamera)
        deviceCamera->TurnOff();
    else
        deviceCamera->Init();
}
