#pragma once

namespace engine {

// Where content sits inside a rectangle: row (upper, middle, lower) by column (left, center, right).
enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

}  // namespace engine
