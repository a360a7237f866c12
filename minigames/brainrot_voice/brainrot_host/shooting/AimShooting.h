#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Image;
class SceneObject;
}  // namespace engine

namespace Minigame::ValdekJO::BrainrotShooting {

// The crosshair: a tap outside the UI fires at its point.
class AimShooting : public engine::Component {
public:
    engine::Ref<engine::SceneObject> shootingPoint;
    void UpdateInGame();
    void FireRaycast();
};

}  // namespace Minigame::ValdekJO::BrainrotShooting
