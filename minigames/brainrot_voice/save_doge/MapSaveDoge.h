#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Rigidbody2D;
class SceneObject;
struct Collision2D;
}  // namespace engine

namespace TobiRK::SaveDoge {

enum class TypeMap : int { Normal = 0, Lava = 1, Poison = 2, Candy = 3, Yellow = 4, Snow = 5 };

class NestManager;

// A dog: a wall hurts it, a trap kills it; either loses the level.
class ActorSave : public engine::Component {
public:
    void OnCollisionEnter2D(const engine::Collision2D& c) override;
};

// One level's map: the dogs, the nests, the obstacles that drop with the line and the tutorial.
class MapSaveDoge : public engine::Component {
public:
    TypeMap typeMap = TypeMap::Normal;
    std::vector<engine::Ref<engine::Rigidbody2D>> listObstacleNonKinematic;
    std::vector<engine::Ref<NestManager>> nestManagers;
    std::vector<engine::Ref<ActorSave>> Doge;
    engine::Ref<engine::SceneObject> objectTut;

    // Drops the falling obstacles.
    void HamGiDo();
    // Loses when a dog fell below the map.
    void CheckGameOver();
};

}  // namespace TobiRK::SaveDoge
