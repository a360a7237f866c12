#pragma once

namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace Challenge::StrikingTiger {

// The hop game's scene: the character at the foot of the shaft, the rows from the shared pool, the
// climbing camera with the floor trigger, the counter, the character picker and the end screens.
struct StrikingSceneBuilder {
    static constexpr const char* kWord = "striking";
    static constexpr const char* kTitle = "Striking Tiger";
    static void Build(engine::Scene& scene);
    // The three row templates of the pool, registered once.
    static void RegisterRows(engine::Engine& engine);
};

}  // namespace Challenge::StrikingTiger
