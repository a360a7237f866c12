#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
}
class DeviceCamera;

// The camera toggle of the voice platformer: keeps its own on/off state and clicks only in tap mode, so the
// microphone hears no click in voice mode.
class BtnCameraChicken : public engine::Component {
public:
    engine::Ref<engine::Button> btnCamera;
    bool isOpenCamera = false;
    engine::Ref<DeviceCamera> deviceCamera;

    void OnClickBtnCamera();
    void Start() override;
};
