#pragma once

#include "engine/scene/Component.h"

namespace Pelican {

// Animation-event target for a short vibration.
class VibraCheckAnim : public engine::Component {
public:
    // A 30 ms vibration, whatever the vibration setting.
    void Vibra();
};

}  // namespace Pelican
