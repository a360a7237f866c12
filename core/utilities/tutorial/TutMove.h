/*
 * Declares a component that activates another object after a delay; Awake must run before TurnOn,
 * since it registers the callback.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class SceneObject;
}

// Shows objMove timeTurnOn seconds after TurnOn.
class TutMove : public engine::Component {
public:
    float timeTurnOn = 0.5f;
    engine::Ref<engine::SceneObject> objMove;

    void Awake() override;
    void TurnOn();
};
