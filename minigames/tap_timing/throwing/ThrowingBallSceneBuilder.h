#pragma once

namespace engine {
class Scene;
}

namespace MiniGame::ThrowingBall {

// Builds the ball-throwing contest: four throwers before two rings, the lobby with its animal chooser,
// the match bar and score board, the swipe tutorial and the shared end screens.
class ThrowingBallSceneBuilder {
public:
    static void Build(engine::Scene& scene);

    // Where the scene puts things (the tests aim with them).
    static constexpr float kPlayerX = -1.0f;
    static constexpr float kThrowerXs[4] = {-1.0f, -3.0f, 1.0f, 3.0f};  // the player first
};

}  // namespace MiniGame::ThrowingBall
