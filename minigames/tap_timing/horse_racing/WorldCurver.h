#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Camera;
}

namespace MiniGame::HorseRacing {

// Puts its own sky on the camera while it lives and gives the camera its sky back when it goes. The sky is
// the camera's background colour here.
class WorldCurver : public engine::Component {
public:
    engine::Color originalSkybox = engine::Color::white();
    engine::Color customSkybox{0.62f, 0.82f, 0.98f, 1};
    // The main camera when unset.
    engine::Ref<engine::Camera> skyCamera;

    void OnEnable() override;
    void OnDestroy() override;

private:
    bool remembered_ = false;
};

}  // namespace MiniGame::HorseRacing
