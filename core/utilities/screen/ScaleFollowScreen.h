#pragma once

#include "engine/scene/Component.h"

// Grows its object on screens taller than 16:9 (the local scale divided by the ratio).
class ScaleFollowScreen : public engine::Component {
public:
    static inline float numScreen = 1.0f;  // the last factor computed
    void Awake() override;
    // reference / (height / width).
    static float Ratio(int width, int height, float reference);
};
