#pragma once

#include "minigames/board_arcade/tictactoe/AIDifficulty.h"
#include "minigames/board_arcade/tictactoe/ObserverEvent.h"

namespace TicTacToe::SamoLD {

class Tile;

// The scene's static event hub. Components subscribe when enabled and unsubscribe when disabled; a raiser
// with nobody listening does nothing. Listeners run in subscription order.
class ObserverManager {
public:
    ObserverManager() = delete;

    static inline ObserverEvent<Tile*> OnCheckTilePlayed;
    static inline ObserverEvent<> OnClearData;
    static inline ObserverEvent<> OnNewGame;
    static inline ObserverEvent<AIDifficulty> OnAI;
    static inline ObserverEvent<> OnSwitchTurn;
    static inline ObserverEvent<> OnHome;

    static void OnStartCheckTilePlayed(Tile* tile) { OnCheckTilePlayed.Raise(tile); }
    static void OnStartClearData() { OnClearData.Raise(); }
    static void OnStartNewGame() { OnNewGame.Raise(); }
    static void OnStartAI(AIDifficulty difficulty) { OnAI.Raise(difficulty); }
    static void OnStartSwitchTurn() { OnSwitchTurn.Raise(); }
    static void OnBackToHome() { OnHome.Raise(); }
};

}  // namespace TicTacToe::SamoLD
