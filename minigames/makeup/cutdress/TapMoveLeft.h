#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class SceneObject;
class SkeletonAnimation;
}  // namespace engine

namespace TobiRK::Minigame::CutDress {

// The scissors: they sweep up and down beside the dress until the tap, then cut sideways once, their
// snipping running twice as fast during the cut and stopping at its end.
class TapMoveLeft : public engine::Component {
public:
    float leftDistance = 0.5f;
    float moveDuration = 1.2f;
    float tapMoveDuration = 0.15f;
    engine::TweenHandle verticalTween;
    engine::TweenHandle tapTween;
    engine::Vector2 endPos;
    engine::Ref<engine::SkeletonAnimation> animScissor;
    engine::Ref<engine::SceneObject> objLine;

    void Init(engine::Vector2 end, float moveDur, float leftDist, float tapDur);
    void StopVerticalAndMoveLeft();
    void OnDestroy() override;
};

}  // namespace TobiRK::Minigame::CutDress
