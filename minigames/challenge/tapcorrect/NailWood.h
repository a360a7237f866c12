#pragma once

#include "engine/scene/Component.h"

namespace engine {
class SceneObject;
}

namespace Challenge::TapCorrect {

// The plank (or needle) a tool strikes: the nail that a hit shows or sinks, the hint marker over the spot
// to hit, and a short shake played on a hit.
class NailWood : public engine::Component {
public:
    engine::Ref<engine::SceneObject> pointNail;
    engine::Ref<engine::SceneObject> objFakeSelect;

    void PlayActionMove();
};

}  // namespace Challenge::TapCorrect
