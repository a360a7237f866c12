#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"

// Keeps the master scene's camera off while the scene that holds it lives.
class TurnOffMainCamera : public engine::Component {
public:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::SceneObject> camera_;
};
