#pragma once

namespace engine {
class Scene;
}

namespace Parvand::Game9 {

// The fruit stacks' scene: five sticks, the fruit pool, the best-fruit and target groups, the tutorial
// hints, the CHALLENGE countdown and the shared end screens.
struct FruitStacksSceneBuilder {
    static constexpr int kSticks = 5;
    static constexpr float kStickSpacing = 2.0f;
    static constexpr float kBaseY = -6.5f;
    static constexpr float kOutY = 3.6f;
    static constexpr float kChallengeSeconds = 120.0f;
    static void Build(engine::Scene& scene);
};

}  // namespace Parvand::Game9
