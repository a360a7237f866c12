/*
 * State of a round; a win or a loss counts only in Playing.
 */
#pragma once

namespace TobiRK::Minigame::ChickenRoad {

enum class GameState { WaitingToStart = 0, Playing = 1, Win = 2, Lose = 3 };

}  // namespace TobiRK::Minigame::ChickenRoad
