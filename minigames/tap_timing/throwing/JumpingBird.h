#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Animator;
}

namespace MiniGame::ThrowingBall {

// The bird perched on a ring: it hops in ("Begin") while the ring claps and leaves ("End") after.
class JumpingBird : public engine::Component {
public:
    engine::Ref<engine::Animator> animator;
    std::string currentAnimName;
    engine::Ref<engine::SceneObject> body;  // shown while it claps

    void ChangeAnim(const std::string& name);
};

}  // namespace MiniGame::ThrowingBall
