#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Animator;
}

namespace MiniGame::HorseRacing {

// Plays an animator's animations by trigger name, each new name once.
class TestAnim : public engine::Component {
public:
    engine::Ref<engine::Animator> animator;
    std::string currentAnimName;

    void ChangeAnim(const std::string& animName);
};

}  // namespace MiniGame::HorseRacing
