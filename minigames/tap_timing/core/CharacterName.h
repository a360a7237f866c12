#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class SceneObject;
}

namespace MiniGame::HorseRacing {

// Keeps a racer's floating name label turned to the camera, parallel to the screen.
class CharacterName : public engine::Component {
public:
    engine::Ref<engine::SceneObject> cameraTransform;  // the camera's object

    void LateUpdate() override;
};

}  // namespace MiniGame::HorseRacing
