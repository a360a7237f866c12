#pragma once

namespace Flappy {

enum class GameState { Intro = 0, Playing = 1, Dead = 2 };

// The run's state, shared by the bird, the spawner and the floor.
class GameStateManager {
public:
    static inline Flappy::GameState GameState = Flappy::GameState::Intro;
};

}  // namespace Flappy
