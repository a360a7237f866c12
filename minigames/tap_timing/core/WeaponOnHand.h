#pragma once

#include <vector>

#include "core/kits/valdek/PoolType.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/TemplateRegistry.h"

namespace engine {
class SceneObject;
}

namespace MiniGame::HorseRacing {

// The weapon a racer holds: pierced fruit stack up on it, one on each place along it in filling order.
// A full weapon takes no more fruit.
class WeaponOnHand : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> spawnPosition;      // the places, in filling order
    std::vector<engine::Ref<engine::SceneObject>> fruitOnWeaponList;  // the fruit now on the weapon
    // The look of each fruit on the weapon, indexed by its pool type minus 2 (apple first).
    std::vector<engine::TemplateRegistry::Factory> fruitInHand;

    // Puts a fruit of the type on the next free place. False, and nothing shown, when the weapon is full or
    // has no look for that fruit.
    virtual bool SpawnFruitOnWeapon(MiniGame::ValdekJO::PoolType fruit);
    int CurrentFruitAmount() const;
    bool HasFruit() const { return CurrentFruitAmount() > 0; }
    virtual void ClearFruitList();
};

}  // namespace MiniGame::HorseRacing
