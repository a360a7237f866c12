#pragma once

namespace engine {
class Scene;
}

namespace Challenge::PassBomb {

// Pass the bomb: a ring of five players (the human at the bottom), the bomb in a hand, the blast, the
// tap hint, the countdown and the shared end screens.
struct PassBombSceneBuilder {
    static constexpr const char* kWord = "bomb";
    static constexpr const char* kTitle = "Pass The Bomb";
    static void Build(engine::Scene& scene);
};

}  // namespace Challenge::PassBomb
