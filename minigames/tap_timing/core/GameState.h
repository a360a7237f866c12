#pragma once

namespace MiniGame::HorseRacing {

// Where a tap-timing manager is: the lobby before the tap to play, the race or contest, its end.
enum class GameState : int { Lobby = 0, Playing = 1, End = 2 };

}  // namespace MiniGame::HorseRacing
