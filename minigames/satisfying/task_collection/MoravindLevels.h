#pragma once

#include <string>

#include "minigames/satisfying/task_collection/LevelInfo.h"

namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace Quillo::Moravind {

// The collection's levels: their list and the builders of their scenes.
struct MoravindLevels {
    static const D_LevelInfo& All();
    static std::string SceneName(int index);
    // Adds the level scenes to the engine's scene table (once).
    static void RegisterLevelScenes(engine::Engine& engine);
    static void BuildLevel(engine::Scene& scene, int index);
};

}  // namespace Quillo::Moravind
