#pragma once

#include "minigames/challenge/drawline/LevelController.h"

namespace Challenge::DrawLine {

// A level of a half circle: the target is half the circle's length, which the pour fills to its half.
class LevelDrawHalfCircle : public LevelController {
public:
    LevelDrawHalfCircle() { shape = Shape::HalfCircle; }
};

}  // namespace Challenge::DrawLine
