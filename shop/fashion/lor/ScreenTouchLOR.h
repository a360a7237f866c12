#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class SceneObject;
}

namespace Pelican::LeftOrRight {

// A short-lived effect wherever the screen is pressed, taken from the core object pool and given back
// after its life time.
class ScreenTouchLOR : public engine::Component {
public:
    // The effect's template path.
    std::string fxPrefab;
    float fxLifeTime = 0.6f;

    void Update() override;
    engine::SceneObject* SpawnFx(engine::Vector3 position);

private:
    engine::Routine ReturnAfterLifeTime(engine::Ref<engine::SceneObject> fx);
};

}  // namespace Pelican::LeftOrRight
