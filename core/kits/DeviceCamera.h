#pragma once

#include <memory>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class RawImage;
class RectTransform;
namespace device {
class CameraTexture;
}
}  // namespace engine

// The player's own camera image behind the game, in a raw image sized to cover a box. Switching cameras
// stops the stream it replaces.
class DeviceCamera : public engine::Component {
public:
    std::shared_ptr<engine::device::CameraTexture> webcamTexture;
    engine::Ref<engine::RectTransform> displayBox;
    engine::Ref<engine::RawImage> imgCam;
    bool isNotCamFace = false;
    bool isOpenCamera = false;

    void Init();
    void TurnOff();
    void ChangeCam();
    void InitializeCamera();
    void InitializeCameraNotFace();
    void AskCameraPermission();
    void AdjustAspectRatio();

private:
    bool HasPermission();
    void ShowImage(bool on);
    // Starts a stream on a device (stopping the one it replaces).
    void StartOn(const std::string& deviceName);
    engine::Routine StartNextFrame();
};
