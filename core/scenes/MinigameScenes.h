#pragma once

#include <functional>

namespace engine {
class Scene;
}

namespace Pelican {

using SceneBuilder = std::function<void(engine::Scene&)>;
// The builder of a minigame's scene; a minigame not built yet gets a small placeholder scene whose level
// manager registers with the game manager, so that the whole hub list can be walked.
SceneBuilder MinigameSceneBuilder(int levelName);
void BuildPlaceholderMinigame(engine::Scene& scene, int levelName);

}  // namespace Pelican
