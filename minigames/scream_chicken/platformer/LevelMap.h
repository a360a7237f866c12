/*
 * Gathers the parts of one level map in a single component, so that the loader can return the map
 * and the manager can reach its spawn point, goal and platform registry from it.
 */
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Transform;
}

namespace Quillo::Minigame::HoriEndless {

class CollisionManager;
class EndgameGoal;
class ItemCollectable;
class ObjectTrap;
class PlatformLevelManager;
class SC_Airship;
class SC_Enemy;
class SC_Platform;
class TrapBridge;

// The root of a level map: its spawn point, its goal, its platform registry and its behaviours.
class LevelMap : public engine::Component {
public:
    // Optional: Init and LoadMapTheme skip it when it is unset.
    engine::Ref<CollisionManager> collisionManager;
    // Null when the map has no spawn point; the getter passes that on, so callers check it.
    engine::Transform* playerSpawnPos = nullptr;
    engine::Ref<EndgameGoal> endgameGoal;
    std::vector<engine::Ref<ObjectTrap>> arrTraps;
    std::vector<engine::Ref<TrapBridge>> arrTrapBridges;
    // Takes whatever derives from SC_Platform, such as the FridgeCamelo camel, so new platform
    // kinds need no list of their own.
    std::vector<engine::Ref<SC_Platform>> arrMovingPlatforms;
    std::vector<engine::Ref<ItemCollectable>> arrItemsBuffs;
    std::vector<engine::Ref<SC_Enemy>> arrEnemies;
    std::vector<engine::Ref<SC_Airship>> arrAirships;

    engine::Transform* PlayerSpawnPos() const { return playerSpawnPos; }
    EndgameGoal* GetEndgameGoal() const { return endgameGoal.get(); }
    CollisionManager* GetCollisionManager() const { return collisionManager.get(); }

    void Init(PlatformLevelManager* manager);
    void LoadMapTheme();
};

}  // namespace Quillo::Minigame::HoriEndless
