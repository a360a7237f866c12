#pragma once

namespace engine {
class Scene;
}

namespace Challenge::Tooth {

// The tooth press's scene: the animal with its row of teeth, the tutorial hand and hint, the two-skin
// chooser of free play, the countdown and the shared end screens.
struct ToothSceneBuilder {
    static constexpr const char* kWord = "tooth";
    static constexpr const char* kTitle = "Animal Tooth";
    static void Build(engine::Scene& scene);
};

}  // namespace Challenge::Tooth
