#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Image;
class SceneObject;
class Transform;
}  // namespace engine

namespace TobiRK::Minigame::DoReMi {

// The DoReMi power display: fills with the ball's height (full at height 8).
class PowerBar : public engine::Component {
public:
    engine::Ref<engine::Image> powerBar;
    float timeFloat = 50.0f;
    engine::Ref<engine::SceneObject> pointSquere;

    void Update() override;
};

// Keeps a stretched road piece's texture at its scale: the z scale divides the texture's tiling.
class MatChange : public engine::Component {
public:
    void Start() override;
};

}  // namespace TobiRK::Minigame::DoReMi
