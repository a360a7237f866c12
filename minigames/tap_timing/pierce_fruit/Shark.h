#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace MiniGame::HorseRacing {

// A shark circling in the water: it swims `speed` radians a second round `center` at `radius`, facing the
// way it goes. Decoration only.
class Shark : public engine::Component {
public:
    float radius = 5.0f;
    float speed = 1.0f;
    engine::Vector3 center{0, 0, 0};
    float angle = 0.0f;
    engine::Vector3 lastPosition{0, 0, 0};

    void OnEnable() override;
    void Update() override;

private:
    bool enabledOnce_ = false;
};

}  // namespace MiniGame::HorseRacing
