#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class SceneObject;
}

namespace Quillo::Minigame::StickBridge {

class SBridge_Bridge;

// The chicken's note detector: while on, it looks straight down from under the chicken and pops the note
// tile it finds there, so each tile sounds once per crossing.
class SBridge_PlayerDancer : public engine::Component {
public:
    bool isEnabled = false;
    float bridgeCheckDistance = 0.5f;
    engine::Ref<engine::SceneObject> bridgeChecker;
    engine::Ref<SBridge_Bridge> crossing;  // the bridge whose tiles are looked for

    void Update() override;
};

}  // namespace Quillo::Minigame::StickBridge
