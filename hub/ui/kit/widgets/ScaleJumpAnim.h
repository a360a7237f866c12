#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"

// Punches its object's scale over and over without end.
class ScaleJumpAnim : public engine::Component {
public:
    static constexpr float kStartDelay = 0.03f;

    float jumpForce = 0.1f;
    float jumpDuration = 0.4f;
    int jumpVibrato = 8;
    float jumpDelay = 0.5f;  // elasticity of the punch

    void ShakeHouse();

    void Awake() override;
    void Start() override;

private:
    engine::TweenHandle tween_;
};
