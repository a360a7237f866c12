#pragma once

namespace engine {
class Scene;
}

namespace Challenge::Elastic {

// The elastic voice runner's two scenes, the car and the animal: the sliding map with its hand-made and
// random pieces, the vehicle holder with its trigger, the following camera, the microphone bar, the
// hints, the tap-to-play button, the skin chooser, the revive popup and the shared end screens.
struct ElasticSceneBuilder {
    static constexpr const char* kCarWord = "elasticcar";
    static constexpr const char* kCarTitle = "Elastic Car";
    static constexpr const char* kAnimalWord = "elasticanimal";
    static constexpr const char* kAnimalTitle = "Elastic Animal";
    static void BuildCar(engine::Scene& scene);
    static void BuildAnimal(engine::Scene& scene);
};

}  // namespace Challenge::Elastic
