#pragma once

#include <string>

namespace engine {
class Engine;
}

namespace Pelican {

// The one table of the app's scenes: "Loading" (start-up), "Master" (game manager, hub, shared screens) and
// one scene per minigame. Also registers every room's resource templates.
void RegisterAllScenes(engine::Engine& engine);
// The scene name of a minigame's slot in the game manager's scene list.
std::string MinigameSceneName(int levelName);

inline constexpr const char* kLoadingScene = "Loading";
inline constexpr const char* kMasterScene = "Master";

}  // namespace Pelican
