#pragma once

namespace engine {
class Scene;
}

namespace Minigame::AnimalVoice {

// Builds the animal voice scene in code: the lobby with the pool preview, the camera view, the in-game
// row of pictures, the backing track and the shared win screen.
class AnimalVoiceSceneBuilder {
public:
    static void Build(engine::Scene& scene);
};

}  // namespace Minigame::AnimalVoice
