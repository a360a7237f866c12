#pragma once

#include <vector>

#include "core/kits/valdek/PoolType.h"
#include "engine/scene/Component.h"

namespace MiniGame::HorseRacing {

// The weapon a racer holds, on which pierced fruit stack up to a capacity. A full weapon takes no more.
class WeaponOnHand : public engine::Component {
public:
    int maxFruit = 4;
    std::vector<MiniGame::ValdekJO::PoolType> fruits;

    // False when the weapon is full: the fruit is not taken.
    virtual bool SpawnFruitOnWeapon(MiniGame::ValdekJO::PoolType type);
    bool HasFruit() const { return !fruits.empty(); }
    virtual void ClearFruitList() { fruits.clear(); }
};

}  // namespace MiniGame::HorseRacing
