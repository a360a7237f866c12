#pragma once

namespace Quillo::Minigame::LobbyDecoration {

// The persistent state of the decoration room (static accessors over the preference store).
class LobbyDecorDataManager {
public:
    static bool IsFirstOpenGame();
    static void SetFirstOpenGame();
};

}  // namespace Quillo::Minigame::LobbyDecoration
