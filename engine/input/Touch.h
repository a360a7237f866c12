#pragma once

#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen as seen during the current frame. Positions are screen pixels from the
// bottom-left corner.
struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 rawPosition;     // where the touch began
    Vector2 deltaPosition;   // movement since the previous frame
    float deltaTime = 0.0f;  // time since the touch last changed
    int tapCount = 1;
    TouchPhase phase = TouchPhase::Began;
};

// What happened to a pointer this frame, in the order it was injected. Mouse pointers use negative ids
// (-1 left, -2 right, -3 middle); touches use their finger id.
struct PointerInputEvent {
    enum class Kind { Down, Move, Up, Cancel };
    Kind kind = Kind::Down;
    int pointerId = -1;
    Vector2 position;
};

}  // namespace engine
