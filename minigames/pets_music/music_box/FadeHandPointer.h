#pragma once

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

namespace Minigame::KirPA {

class FadeAnim;

// The tutorial hand: glides onto a target, shows, and fades out 3 s after the last move.
class FadeHandPointer : public engine::Component {
public:
    static constexpr float kFadeDelay = 3.0f;
    engine::Ref<engine::RectTransform> pointer;
    engine::Ref<FadeAnim> fadeAnim;
    bool fading = true;  // hidden until the first move

    void Update() override;
    void MoveTo(engine::Transform* target, float time, engine::Vector3 targetPos, float targetOvershot);
    void RunTween(bool fade);
    void ForceFade();
    void ForceShow();
    engine::SceneObject* Target() const { return target_.get(); }

private:
    engine::Routine DelayFade();
    void StopDelay();
    engine::Ref<engine::SceneObject> target_;
    engine::RoutineHandle fadeRoutine_{};
    engine::Vector3 from_, to_;
    float moveTime_ = 0.0f, moveElapsed_ = 0.0f, overshoot_ = 0.0f;
    bool moving_ = false;
};

}  // namespace Minigame::KirPA
