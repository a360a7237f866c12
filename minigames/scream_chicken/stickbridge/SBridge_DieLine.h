#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace Quillo::Minigame::StickBridge {

// The height below which a falling chicken counts as dead.
class SBridge_DieLine : public engine::Component {
public:
    float GetDieLineY() const { return transform()->position().y; }
};

}  // namespace Quillo::Minigame::StickBridge
