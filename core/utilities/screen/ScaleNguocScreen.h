#pragma once

#include "engine/scene/Component.h"

// Shrinks its object on screens taller than 16:9 (the local scale multiplied by the ratio).
class ScaleNguocScreen : public engine::Component {
public:
    static inline float numScreen = 1.0f;  // the last factor computed
    void Awake() override;
};
