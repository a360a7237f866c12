#pragma once

namespace engine {
class Scene;
}

namespace OnetPuzzleClassic::SamoLD {

// Builds the classic mode's scene in code: the shared board parts on the 8 x 12 grid, the time bar, the
// score and best-score labels, the theme menu with its start control, the booster bar, and the shared
// score lose and revive screens.
class OnetClassicSceneBuilder {
public:
    static void Build(engine::Scene& scene);
};

}  // namespace OnetPuzzleClassic::SamoLD
