#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class SceneObject;
}

namespace Challenge::Glass {

// One pane of the bridge: its green safe mark, the intact glass and the breaking glass.
class GlassSquid : public engine::Component {
public:
    engine::Ref<engine::SceneObject> objGreen;
    engine::Ref<engine::SceneObject> objGlass;
    engine::Ref<engine::SceneObject> objSpine;

    void Break();
    bool IsBroken() const;
};

}  // namespace Challenge::Glass
