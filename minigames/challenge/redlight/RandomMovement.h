#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Challenge::RedLight {

// A decoration that wanders in the upper part of the screen: it starts on a random point of the box
// (a fifth to eight tenths of the width, six to nine tenths of the height, in screen pixels) and drifts
// 0.65 a frame toward a target, drawing a new one once it is closer than 0.5.
class RandomMovement : public engine::Component {
public:
    static constexpr float kStep = 0.65f;
    static constexpr float kReach = 0.5f;
    int minX = 0;
    int minY = 0;
    int maxX = 0;
    int maxY = 0;
    float targetX = 0.0f;
    float targetY = 0.0f;
    engine::Vector2 v2Target;

    void Start() override;
    void Update() override;

private:
    void NewTarget();
};

}  // namespace Challenge::RedLight
