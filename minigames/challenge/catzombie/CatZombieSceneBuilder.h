#pragma once

namespace engine {
class Scene;
}

namespace Challenge::CatZombie {

// The candy shooter: the cat on the left, the zombie walking in from the right with its health bar, the
// hint and the shared end screens.
struct CatZombieSceneBuilder {
    static constexpr const char* kWord = "catzombie";
    static constexpr const char* kTitle = "Cat Vs Zombie";
    static constexpr float kWalkSeconds = 15.0f;
    static constexpr float kZombieStartX = 2.6f;
    static constexpr float kZombieReachX = -1.3f;
    static void Build(engine::Scene& scene);
};

}  // namespace Challenge::CatZombie
