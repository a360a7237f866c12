#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Quillo::Minigame::HoriEndless {

// Holds the animator of the chicken's look (scene data). The movement drives the animator it is given by
// the skin changer; nothing reads this one.
class PlayerAnimation : public engine::Component {
public:
    std::string animator;

    const std::string& Animator() const { return animator; }
};

}  // namespace Quillo::Minigame::HoriEndless
