#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Pelican::Utilities {

// Turns its object by rotationSpeed degrees per second around the world axes.
class Spinner : public engine::Component {
public:
    engine::Vector3 rotationSpeed{0, 120, 0};
    engine::Vector3 lastEulerAngles;

    void OnEnable() override;
    void Update() override;
};

}  // namespace Pelican::Utilities
