#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class ChickenFly;

// The ground tile under the flier: it jumps in steps of its 7-unit length to stay under the chicken.
class MapLoop : public engine::Component {
public:
    static constexpr float kTileLength = 7.0f;
    engine::Ref<ChickenFly> flier;

    void Update() override;
};
