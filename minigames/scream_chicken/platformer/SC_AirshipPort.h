#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace Quillo::Minigame::HoriEndless {

class SC_Airship;

// Where an airship lands: once the ship's x reaches the port's near edge the ride ends.
class SC_AirshipPort : public engine::Component {
public:
    engine::Vector2 portSize{2.0f, 1.0f};
    engine::Ref<SC_Airship> incomingShip;

    void Update() override;
};

}  // namespace Quillo::Minigame::HoriEndless
