#pragma once

namespace engine {
class Scene;
}

namespace Challenge::RadishTap {

// The slicing toy: the vegetable on its board under the knife, the vegetable row at the bottom, the knife
// row at the side, the cut counter, the countdown and the shared end screens.
struct RadishTapSceneBuilder {
    static constexpr const char* kWord = "radishtap";
    static constexpr const char* kTitle = "Radish Slicing";
    static constexpr float kCountdownSeconds = 12.0f;
    static constexpr int kCutsMin = 20;
    static constexpr int kCutsMax = 26;  // excluded
    static void Build(engine::Scene& scene);
};

}  // namespace Challenge::RadishTap
