#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class SceneObject;
}

namespace Pelican::Utilities {

// A billboard: faces the screen plane by taking the main camera's forward direction every frame.
class LookAtCamera : public engine::Component {
public:
    engine::Ref<engine::SceneObject> mainCamera;

    void Start() override;
    void Update() override;
};

}  // namespace Pelican::Utilities
