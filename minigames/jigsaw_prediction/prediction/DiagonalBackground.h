#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class RawImage;
}

namespace Minigame::Prediction {

// A tiled picture that drifts diagonally behind the chooser.
class DiagonalBackground : public engine::Component {
public:
    engine::Ref<engine::RawImage> rawImage;
    engine::Vector2 scrollSpeed{0.1f, 0.1f};
    engine::Vector2 uvOffset{0, 0};
    float scaleImage = 1.0f;

    void OnEnable() override;
    void Update() override;

private:
    bool sized_ = false;
};

}  // namespace Minigame::Prediction
