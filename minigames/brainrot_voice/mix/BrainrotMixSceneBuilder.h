#pragma once

namespace engine {
class Scene;
}

namespace TobiRK::Minigame::BrainrotMix {

// Builds the brainrot mix scene: the picture panel, Next, Merge and Back, the tabs, the item lists, the end
// screen with its stars and the collection book.
class BrainrotMixSceneBuilder {
public:
    static void Build(engine::Scene& scene);
};

}  // namespace TobiRK::Minigame::BrainrotMix
