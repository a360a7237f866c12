#pragma once

#include <vector>

#include "minigames/board_arcade/taptoshoot/GameManager.h"

namespace engine {
class Engine;
class Scene;
class SceneObject;
}  // namespace engine

namespace TapToShoot::SamoLD {

// Builds tap-to-shoot's scene in code: camera, gun, the level templates, the menu with the gun skins,
// the shared end screens.
class TapToShootSceneBuilder {
public:
    static constexpr const char* kLevelKey = "TapToShoot_Level";

    static void Build(engine::Scene& scene);
    static void RegisterSprites(engine::Engine& engine);
    // The authored level templates; their labels go under `hud`.
    static std::vector<GameManager::LevelTemplate> Templates(engine::Engine& engine,
                                                             engine::SceneObject* hud);
};

}  // namespace TapToShoot::SamoLD
