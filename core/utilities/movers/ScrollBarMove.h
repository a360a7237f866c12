#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class SceneObject;
}

// A side scroll bar that slides in (local x -55) while the watched content moves and back out (x 55) one
// second after it stops.
class ScrollBarMove : public engine::Component {
public:
    engine::Ref<engine::SceneObject> pointMove;
    engine::Ref<engine::SceneObject> pointCheckMove;
    engine::Vector3 previousPosition;
    float timeCheckBack = 0.0f;
    bool isInBack = false;

    static constexpr float kShownX = -55.0f;
    static constexpr float kHiddenX = 55.0f;

    void Init();
    void MoveCenter();
    void MoveBack();
    void Update() override;

private:
    void SlideTo(float x);
};
