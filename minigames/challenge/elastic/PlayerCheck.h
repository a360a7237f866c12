#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Collider3D;
}

namespace Challenge::Elastic {

// The vehicle's trigger: what it meets decides a knock-back, the finish, a tutorial hint or a crash.
class PlayerCheck : public engine::Component {
public:
    bool isDoneGame = false;
    bool isAnimal = false;

    void OnTriggerEnter(engine::Collider3D* other) override;
};

}  // namespace Challenge::Elastic
