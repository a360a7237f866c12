#pragma once

namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace TobiRK::Minigame::MakeUpASMR {

// The two make-up scenes (face looks and body parts): camera, background, sound, the manager with its
// level list, and the make-up screens.
class MakeUpSceneBuilder {
public:
    static void BuildHuman(engine::Scene& scene);
    static void BuildBody(engine::Scene& scene);
    static void RegisterSprites(engine::Engine& engine);
};

}  // namespace TobiRK::Minigame::MakeUpASMR
