#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class SceneObject;
}

namespace FlappyDunk::SamoLD {

class ObjectPool;

// Two rings one above the other; the piece leaves once both are passed.
class DoubleRing : public engine::Component {
public:
    engine::Ref<engine::SceneObject> ringUp;
    engine::Ref<engine::SceneObject> ringDown;
    engine::Ref<ObjectPool> objectPool;

    void Update() override;
    void OnDisable() override;
};

}  // namespace FlappyDunk::SamoLD
