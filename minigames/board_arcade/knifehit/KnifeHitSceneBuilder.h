#pragma once

#include <vector>

#include "minigames/board_arcade/knifehit/BoardSkin.h"
#include "minigames/board_arcade/knifehit/LevelData.h"

namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace KnifeHit::SamoLD {

// Builds the knife game's scene in code: camera, board and knife templates, the menu with the skin
// choosers, the counters and the shared end screens.
class KnifeHitSceneBuilder {
public:
    static constexpr float kBoardRadius = 1.8f;
    static constexpr float kKnifeLength = 1.3f;
    static constexpr float kKnifeWidth = 0.3f;
    static constexpr int kSlots = 8;

    static void Build(engine::Scene& scene);
    static void RegisterSprites(engine::Engine& engine);
    // The authored stages and skins.
    static std::vector<LevelData> Stages();
    static BoardSkinData BoardSkins();
    static BoardSkinData KnifeSkins();
};

}  // namespace KnifeHit::SamoLD
