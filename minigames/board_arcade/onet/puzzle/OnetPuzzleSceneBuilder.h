#pragma once

namespace engine {
class Scene;
}

namespace OnetPuzzle::SamoLD {

// Builds the level mode's scene in code: the shared board parts, the level clock and star bar, the theme
// menu with its start control, the booster bar, and the shared win, lose and revive screens.
class OnetPuzzleSceneBuilder {
public:
    // The preference key of the saved level.
    static constexpr const char* kLevelKey = "OnetPuzzle_Level";

    static void Build(engine::Scene& scene);
};

}  // namespace OnetPuzzle::SamoLD
