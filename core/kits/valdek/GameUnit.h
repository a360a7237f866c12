#pragma once

#include "core/kits/valdek/PoolType.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace MiniGame::ValdekJO {

// Base of the units the unit pool hands out.
class GameUnit : public engine::Component {
public:
    PoolType poolType = PoolType::Coin;
    engine::Transform* TF() { return gameObject()->transform(); }
};

}  // namespace MiniGame::ValdekJO
