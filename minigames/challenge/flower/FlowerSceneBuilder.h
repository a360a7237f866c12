#pragma once

namespace engine {
class Scene;
}

namespace Challenge::Flower {

// The petal game's scene: the flower in play, the flower picker in its side panel, the countdown and the
// shared end screens.
struct FlowerSceneBuilder {
    static constexpr const char* kWord = "flower";
    static constexpr const char* kTitle = "Flower Petals";
    static void Build(engine::Scene& scene);
};

}  // namespace Challenge::Flower
