#pragma once

namespace engine {
class Scene;
}

namespace Minigame::KirPA {

// Builds the face puzzle: the camera, the six classic faces (built on demand), the photo face and the
// selfie camera view, the in-game screen with its hearts and hint, the mode and face choosers and the
// shared end screens.
class FacePuzzleSceneBuilder {
public:
    static void Build(engine::Scene& scene);
};

}  // namespace Minigame::KirPA
