#pragma once

namespace engine {
class Scene;
}

namespace Challenge::TapCorrect {

// The tap-correct scenes: the hammered nail, the drilled screw and the bomb's fuses, each with its
// countdown, counter and the shared end screens.
struct TapCorrectSceneBuilder {
    static constexpr const char* kStarWord = "tapnail";
    static constexpr const char* kStarTitle = "Tap The Nail";
    static constexpr const char* kDrillWord = "tapdrill";
    static constexpr const char* kDrillTitle = "Tap The Drill";
    static constexpr const char* kBombWord = "tapbomb";
    static constexpr const char* kBombTitle = "Defuse The Bomb";
    static constexpr const char* kPartWord = "tappart";
    static constexpr const char* kPartTitle = "Five Nails";
    static constexpr const char* kNeedleWord = "tapneedle";
    static constexpr const char* kNeedleTitle = "Thread The Needle";
    static void BuildStar(engine::Scene& scene);
    static void BuildNeedle(engine::Scene& scene);
    static void BuildPart(engine::Scene& scene);
    static void BuildDrill(engine::Scene& scene);
    static void BuildBomb(engine::Scene& scene);
};

}  // namespace Challenge::TapCorrect
