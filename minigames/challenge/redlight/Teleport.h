#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class SceneObject;
}

namespace Challenge::RedLight {

// A teleport pad (tag "Shape"): a runner that jumps on it lands on its far point.
class Teleport : public engine::Component {
public:
    engine::Ref<engine::SceneObject> pointTele;
};

}  // namespace Challenge::RedLight
