#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class SceneObject;
}

// The flier of chicken fly: loud shouting lifts it (up to a ceiling) while it flies forward; when the
// shouting stops it glides down, and once it touches the ground after having been airborne the run ends.
class ChickenFly : public engine::Component {
public:
    static constexpr float kCeiling = 3.6f;

    engine::Ref<engine::SceneObject> pointCamera;   // what the camera rig follows
    engine::Ref<engine::SceneObject> doMoveZicZac;  // the sway holder; the chicken model is its child
    engine::TweenHandle swayTween;
    bool isMoveZicZac = false;
    float moveSpeed = 5.0f;
    float riseSpeedMultiplier = 10.0f;
    float fallSpeed = 5.0f;
    bool isFlyMoveUp = false;
    float timeDelayTalk = 0.1f;
    float volume = 0.0f;

    void UpdateInGame();
    void Fly(float v);
    void Fall();
    void MoveForward();

private:
    void SettleSway();
};
