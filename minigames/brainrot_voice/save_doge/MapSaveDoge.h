#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Rigidbody2D;
class SceneObject;
}  // namespace engine

namespace TobiRK::SaveDoge {

enum class TypeMap : int { Normal = 0, Lava = 1, Poison = 2, Candy = 3, Yellow = 4, Snow = 5 };

class ActorSave;
class NestManager;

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
