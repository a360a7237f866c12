#pragma once

namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace Quillo::Minigame::HoriEndless {

// Builds the scream-chicken platformer's scene: the chicken, its camera and background, the water box,
// the event controller, the in-level bar and every screen.
class ScreamChickenSceneBuilder {
public:
    static void Build(engine::Scene& scene);
    // The sprites of the chicken skins, the world and the screens (once per engine).
    static void RegisterSprites(engine::Engine& engine);
};

}  // namespace Quillo::Minigame::HoriEndless
