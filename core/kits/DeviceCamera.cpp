/*
 * Shows a live device camera stream in a raw image and sizes it to cover the display box. Init is
 * the entry point: with permission it opens the camera at once, otherwise it asks and the grant
 * callback starts a routine that opens it a frame later. Both camera choices go through StartOn,
 * which binds the stream to the image and then fits it. isOpenCamera and the game manager's
 * TurnOnCam are changed together, and the latter lets camera buttons in a later scene resume the
 * camera.
 */
#include "core/kits/DeviceCamera.h"

#include <cmath>
#include <string>

#include "core/game/GameManager.h"
#include "core/utilities/Helper.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/device/CameraDevice.h"
#include "engine/device/CameraTexture.h"
#include "engine/device/Permissions.h"
#include "engine/scene/SceneObject.h"
#include "engine/sdk/PlatformServices.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

using engine::device::Permissions;

bool DeviceCamera::HasPermission() {
    return engine().System<engine::PlatformServices>().permissions().HasPermission(Permissions::kCamera);
}

void DeviceCamera::ShowImage(bool on) {
    if (imgCam) imgCam->gameObject()->SetActive(on);
}

void DeviceCamera::Init() {
    if (!HasPermission()) {
        AskCameraPermission();
        return;
    }
    ShowImage(true);
    InitializeCamera();
}

void DeviceCamera::AskCameraPermission() {
    Pelican::Utilities::Helper::IsPausePermission = true;
    // The answer can come after this component is gone; the handle then reads as empty and the
    // grant is ignored, where a captured this would dangle.
    engine::Ref<DeviceCamera> self(this);
    Permissions::Callbacks callbacks;
    callbacks.granted = [self](const std::string&) {
        if (self) self->StartCoroutine(self->StartNextFrame());
    };
    // A refusal only logs, so isOpenCamera stays as it was.
    auto denied = [](const std::string& permission) {
        engine::Log::Warning("Permission " + permission + " Denied");
    };
    callbacks.denied = denied;
    callbacks.deniedForGood = denied;
    engine().System<engine::PlatformServices>().permissions().Request(Permissions::kCamera,
                                                                      std::move(callbacks));
}

engine::Routine DeviceCamera::StartNextFrame() {
    co_await engine::NextFrame();
    ShowImage(true);
    InitializeCamera();
}

void DeviceCamera::StartOn(const std::string& deviceName) {
    if (webcamTexture) webcamTexture->Stop();
    webcamTexture = engine().System<engine::PlatformServices>().camera().Open(deviceName, 1920, 1080, 30);
    // With no stream the image keeps its previous texture and size.
    if (!webcamTexture) return;
    if (imgCam) {
        imgCam->textureName = "camera:" + deviceName;
        imgCam->liveTexture = webcamTexture;
        // Taken from the opened stream, which need not match the 1920 by 1080 asked for.
        imgCam->textureSize = {static_cast<float>(webcamTexture->Width()),
                               static_cast<float>(webcamTexture->Height())};
    }
    webcamTexture->Play();
    AdjustAspectRatio();
}

void DeviceCamera::InitializeCamera() {
    isOpenCamera = true;
    if (Pelican::GameManager* gm = Pelican::GameManager::Instance()) gm->TurnOnCam = 1;
    auto devices = engine().System<engine::PlatformServices>().camera().Devices();
    for (const auto& d : devices)
        if (d.isFrontFacing) {
            StartOn(d.name);
            return;
        }
    if (!webcamTexture && !devices.empty()) StartOn(devices.front().name);
}

void DeviceCamera::InitializeCameraNotFace() {
    for (const auto& d : engine().System<engine::PlatformServices>().camera().Devices())
        if (!d.isFrontFacing) {
            StartOn(d.name);
            return;
        }
}

// Without permission the facing flag is left untouched and no request is made; asking belongs to
// Init.
void DeviceCamera::ChangeCam() {
    if (!HasPermission()) return;
    if (isNotCamFace) {
        isNotCamFace = false;
        InitializeCamera();
    } else {
        isNotCamFace = true;
        InitializeCameraNotFace();
    }
}

void DeviceCamera::TurnOff() {
    ShowImage(false);
    if (webcamTexture) webcamTexture->Stop();
    isOpenCamera = false;
    if (Pelican::GameManager* gm = Pelican::GameManager::Instance()) gm->TurnOnCam = 0;
}

void DeviceCamera::AdjustAspectRatio() {
    // The height check also guards the division for the aspect ratio below.
    if (!webcamTexture || !imgCam || webcamTexture->Height() == 0) return;
    int a = webcamTexture->VideoRotationAngle();
    imgCam->transform()->setLocalEulerAngles(
        {webcamTexture->VideoVerticallyMirrored() ? 0.0f : 180.0f, 0.0f, static_cast<float>(a)});
    float r = static_cast<float>(webcamTexture->Width()) / static_cast<float>(webcamTexture->Height());
    engine::Vector2 box = displayBox ? displayBox->rect().size() : engine::Vector2{0, 0};
    // True for quarter turns in either direction: 270 leaves 90, and -90 becomes 90 once 180 is
    // added.
    bool sideways = ((a % 180) + 180) % 180 == 90;
    // The image is sized before its rotation, so for a sideways stream the box's width limits the
    // image's height and the box's height its width.
    float g = sideways ? box.x : box.y;
    float f = sideways ? box.y : box.x;
    float w = r * g;
    // Takes the smaller size that still covers the box. A 1920 by 1080 stream turned 90 degrees in
    // a 1080 by 2340 box gives g 1080, f 2340 and w 1920; w falls short, so the size is 2340 by
    // about 1316, and the excess spills over the sides.
    engine::Vector2 size = w > f ? engine::Vector2{w, g} : engine::Vector2{f, f / r};
    if (auto* rect = imgCam->rectTransform()) {
        rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, size.x);
        rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, size.y);
    }
}
