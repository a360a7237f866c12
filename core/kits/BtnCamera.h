#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
}
class DeviceCamera;

// Switches the device camera on or off, following the camera's own state.
class BtnCamera : public engine::Component {
public:
    engine::Ref<engine::Button> btnCamera;
    engine::Ref<DeviceCamera> deviceCamera;

    void OnClickBtnCamera();
    void Start() override;
};
