#pragma once

namespace engine {
class Scene;
}

namespace Challenge::Cut50 {

// The cutting game's two scenes: the half cut (an item under a knife that slides sideways, the item row
// at the bottom) and the meat cut (hanging meat, a knife that slides up and down, the scale below).
struct Cut50SceneBuilder {
    static constexpr const char* kHalfWord = "cut50";
    static constexpr const char* kHalfTitle = "Cut In Half";
    static constexpr const char* kMeatWord = "cutmeat";
    static constexpr const char* kMeatTitle = "Cut Meat";
    static constexpr float kCountdownSeconds = 15.0f;
    static constexpr float kMeatKilograms = 8.0f;
    static void BuildHalf(engine::Scene& scene);
    static void BuildMeat(engine::Scene& scene);
};

}  // namespace Challenge::Cut50
