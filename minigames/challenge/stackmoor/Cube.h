#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class SpriteRenderer;
}

namespace Challenge::Stackmoor {

// A block of the row: while it moves it swings between minY and maxY at its speed; a tap freezes it.
class Cube : public engine::Component {
public:
    float speed = 10.0f;
    engine::Ref<engine::SpriteRenderer> sprRenderer;
    float minY = -5.0f;
    float maxY = 5.0f;
    bool isMoveDown = true;
    bool IsMoveCompleted = false;  // frozen
    bool IsStartMove = false;

    void StartMove();
    void Freeze() { IsMoveCompleted = true; }
    void Update() override;
};

}  // namespace Challenge::Stackmoor
