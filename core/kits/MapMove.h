#pragma once

#include "engine/scene/Component.h"

// Scrolls its object to the left at a constant speed, one step per call.
class MapMove : public engine::Component {
public:
    float speedMove = 6.0f;  // units per second

    void UpdateInGame();
};
