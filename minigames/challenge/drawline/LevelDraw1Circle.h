#pragma once

#include "minigames/challenge/drawline/LevelController.h"

namespace Challenge::DrawLine {

// A level of one circle: the target is the circle's length.
class LevelDraw1Circle : public LevelController {
public:
    LevelDraw1Circle() { shape = Shape::OneCircle; }
};

}  // namespace Challenge::DrawLine
