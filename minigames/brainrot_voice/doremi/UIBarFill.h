#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Image;
class SceneObject;
}  // namespace engine

namespace TobiRK::Minigame::DoReMi {

// The 2D runner's progress bar: the farthest distance the ball has come from the start over the way to
// the finish; it never goes back, not even during a knock-back.
class UIBarFill : public engine::Component {
public:
    engine::Ref<engine::SceneObject> ballTransform;
    engine::Ref<engine::SceneObject> startPoint;
    engine::Ref<engine::SceneObject> endPoint;
    engine::Ref<engine::Image> uiImageBar;
    float totalDistanceX = 0.0f;
    float maxXReached = 0.0f;

    void Init(engine::SceneObject* finish);
    void Update() override;
};

}  // namespace TobiRK::Minigame::DoReMi
