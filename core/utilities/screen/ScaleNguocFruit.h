#pragma once

#include "engine/scene/Component.h"

// Shrinks its object on screens taller than 17:9.
class ScaleNguocFruit : public engine::Component {
public:
    void Awake() override;
};
