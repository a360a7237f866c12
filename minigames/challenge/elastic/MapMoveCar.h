#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace Challenge::Elastic {

class ChangeCar;

// The map root: it slides towards the vehicle along its z axis, picking up speed after a stop.
class MapMoveCar : public engine::Component {
public:
    float speedMove = 6.0f;
    float speedNow = 0.0f;
    bool isStopMove = false;
    engine::Ref<ChangeCar> changeCar;  // the vehicle shown now: its wheels pause during a stop

    void UpdateInGame();
    engine::Routine DelayStartBegin();
    void SetSpeedZero();
};

}  // namespace Challenge::Elastic
