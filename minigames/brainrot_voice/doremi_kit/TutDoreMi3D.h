#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class ParticleSystem;
class RectTransform;
class SceneObject;
class Text;
}  // namespace engine

// The tap-hold tutorial panel: a looping demonstration of tapping the ball up, holding it and releasing it.
class TutDoreMi3D : public engine::Component {
public:
    engine::Ref<engine::SceneObject> objFinger1;  // pressed
    engine::Ref<engine::SceneObject> objFinger2;  // lifted
    engine::TweenHandle doVibra;
    engine::Ref<engine::RectTransform> pointBall;
    engine::Ref<engine::ParticleSystem> fxTouch;
    engine::Ref<engine::Text> txtTut;

    void Init();
    void OnDisable() override;

private:
    void Finger(bool pressed);
    engine::Routine Loop();
    engine::RoutineHandle loop_;
};
