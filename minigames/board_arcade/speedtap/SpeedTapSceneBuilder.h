#pragma once

#include <vector>

#include "minigames/board_arcade/speedtap/GameDifficulty.h"
#include "minigames/board_arcade/speedtap/SpeedTapCharacterData.h"

namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace SpeedTap::SamoLD {

// Builds speed tap's scene in code: the field of two closing walls and the character, the score and step
// banner, the menu with the character and hat choosers, the shared end screens.
class SpeedTapSceneBuilder {
public:
    static void Build(engine::Scene& scene);
    static void RegisterSprites(engine::Engine& engine);
    static std::vector<GameDifficulty> Steps();
    static SpeedTapCharacterData Characters();
};

}  // namespace SpeedTap::SamoLD
