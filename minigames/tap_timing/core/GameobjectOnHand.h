#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class SceneObject;
}

namespace MiniGame::HorseRacing {

// On a catalogue model: the object held in the model's hand (a weapon, a bat), which the racer takes over
// when the model is placed on it.
class GameobjectOnHand : public engine::Component {
public:
    engine::Ref<engine::SceneObject> objectOnHand;
};

}  // namespace MiniGame::HorseRacing
