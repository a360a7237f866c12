#pragma once

namespace engine {
class Scene;
}

namespace Minigame::DogWoof {

// Builds the dog woof scene: the bar, both dogs, the countdown and the shared end screens.
class DogWoofSceneBuilder {
public:
    static void Build(engine::Scene& scene);
};

}  // namespace Minigame::DogWoof
