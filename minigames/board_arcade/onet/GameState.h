#pragma once

namespace Onet {

// The flow states of both tile-matching games.
enum class GameState : int { MainMenu = 0, Shuffling = 1, Playing = 2, Win = 3, Lose = 4 };

}  // namespace Onet
