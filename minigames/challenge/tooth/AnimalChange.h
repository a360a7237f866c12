#pragma once

#include "engine/scene/Component.h"

namespace engine {
class SceneObject;
}

namespace Challenge::Tooth {

// One animal: its open and its closed mouth.
class AnimalChange : public engine::Component {
public:
    engine::Ref<engine::SceneObject> objAnimalOpen;
    engine::Ref<engine::SceneObject> objAnimalClose;

    // The mouth snaps shut.
    void ChangeObjDead();
};

}  // namespace Challenge::Tooth
