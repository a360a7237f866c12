#pragma once

#include "engine/core/Math.h"

namespace engine {

// How a stroke changes the pixels it covers. Inside size x hardness / 2 of the stroke's centre line the
// brush covers fully; from there to size / 2 its cover falls off linearly. Painting moves each covered
// pixel toward the colour by the cover; erasing moves its alpha toward zero.
struct PaintBrush {
    float size = 16.0f;  // diameter in texture pixels
    float hardness = 1.0f;
    Color color = Color::white();
    bool erase = false;
};

}  // namespace engine
