#pragma once

namespace engine {
class Scene;
}

namespace Challenge::Egg {

// The egg balance's scene: the spoon with its drag, the egg, the egg and spoon pickers of free play, the
// task text, the play time, the countdown and the shared end screens.
struct EggSceneBuilder {
    static constexpr const char* kWord = "egg";
    static constexpr const char* kTitle = "Egg Balance";
    static void Build(engine::Scene& scene);
};

}  // namespace Challenge::Egg
