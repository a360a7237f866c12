#pragma once

#include <string>
#include <vector>

namespace engine {
class Engine;
class Scene;
}  // namespace engine

// The campaign's level scenes: their names in play order and their builders in the scene table.
namespace SoccerCampaign {

std::vector<std::string> LevelSceneNames();
// Adds the level scenes to the engine's scene table (once).
void RegisterLevelScenes(engine::Engine& engine);
// Builds level `index` (0-based) into the scene.
void BuildLevel(engine::Scene& scene, int index);
int LevelCount();

}  // namespace SoccerCampaign
