#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Quillo {
class InputHandler;
}
namespace engine {
class Camera;
}

// Spawns a small effect wherever the player touches the hub.
class TapEffect : public engine::Component {
public:
    engine::Ref<Quillo::InputHandler> inputHandler;
    std::string fxTapPrefab;  // template path of the effect, spawned through the shared pool
    engine::Ref<engine::Camera> camera;

    void Start() override;
    void OnDestroy() override;

private:
    void OnPointerDown();
    engine::Event<int>::Token token_ = 0;
};
