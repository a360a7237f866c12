#pragma once

#include "engine/scene/Component.h"

namespace Onet {

// What the shared add-time booster needs of either game's clock.
class OnetTimer : public engine::Component {
public:
    float remainedTime = 0.0f;
    // Adds seconds to the clock.
    virtual void ExtraTime(int extraSeconds) = 0;
};

}  // namespace Onet
