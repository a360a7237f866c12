#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class SceneObject;
}

namespace MiniGame::HorseRacing {

// The rings of one lane. A nice tap pushes the rings ahead of the racer forward, an early or late one
// pulls them back; the last ten never move.
class CharacterStepController : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> steps;
    float moveAmout = 1.5f;
    float moveDuration = 0.3f;

    // Sorts the steps by z, nearest first.
    void Init();
    void EvaluateStep(bool isNice, float zValue);
};

}  // namespace MiniGame::HorseRacing
