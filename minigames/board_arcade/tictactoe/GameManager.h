#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "minigames/board_arcade/tictactoe/AIDifficulty.h"
#include "minigames/board_arcade/tictactoe/BoardState.h"
#include "minigames/board_arcade/tictactoe/GameState.h"
#include "minigames/board_arcade/tictactoe/PlayerTurn.h"

namespace engine {
class AudioSource;
class Button;
}  // namespace engine
class LevelControl;
class UIGameWin;
class UILoseNormal;

namespace TicTacToe::SamoLD {

class MenuPopup;
class ResultPopup;
class Tile;

// The tic-tac-toe scene's manager: the match state that the board, the win check and the computer player
// share, the turn switch and the score label, and the game flow around them: starting a game from the
// menu, the reaction to a finished game, try-again, home, undo and hint, and the level events.
class GameManager : public engine::Component {
public:
    // A piece template; its sprite is the side's current skin.
    struct PieceTemplate {
        std::string sprite;
    };

    // Effect ids of the shared effect player and the vibration of a turn switch.
    static constexpr int kSoundXO_Tap = 42;
    static constexpr int kSoundXO_Connect = 43;
    static constexpr int kSwitchTurnVibrationMs = 40;
    // Flow timings in seconds.
    static constexpr float kShowResultDelay = 2.0f;
    static constexpr float kDrawReplayDelay = 1.0f;
    static constexpr float kUndoCooldown = 1.0f;
    static constexpr float kHintCooldown = 1.0f;
    static constexpr float kSecondUndoDelay = 0.35f;
    // Every level event of this minigame reports level 1.
    static constexpr int kEventLevel = 1;

    static inline engine::Ref<GameManager> instance;

    PlayerTurn PlayerTurnCurrent = PlayerTurn::Player_X;
    PlayerTurn fristTurn = PlayerTurn::Player_X;
    AIDifficulty AIDifficultyCurrent = AIDifficulty::None;
    GameState GameStateCurrent = GameState::None;
    int winLength = 3;
    int rowGrid = 3;
    int colGrid = 3;
    // rowGrid rows of colGrid cells, [row][column]; empty between games.
    std::vector<std::vector<engine::Ref<Tile>>> board;
    // The cells played in the current game, the last move at the back.
    std::vector<engine::Ref<Tile>> tileInstance;
    bool blockInput = false;
    bool canUndo = true;
    bool isHint = false;
    bool isChangeSkin = false;
    PieceTemplate XPrefab{"X_Default"};
    PieceTemplate OPrefab{"O_Default"};

    // Scene data of the flow.
    engine::Ref<UIGameWin> winUI;
    engine::Ref<UILoseNormal> loseUI;
    engine::Ref<MenuPopup> menuPopup;
    engine::Ref<ResultPopup> resultPopup;
    engine::Ref<engine::SceneObject> inGame;
    engine::Ref<engine::SceneObject> inGameTopUp;
    engine::Ref<engine::Button> undoButton;
    engine::Ref<LevelControl> levelControl;
    std::vector<engine::Ref<engine::SceneObject>> tutTaps;
    engine::Ref<engine::AudioSource> audioSource;
    // Times (scene seconds) of the last accepted undo and hint; far in the past at first.
    float lastUndoTime = -1000.0f;
    float lastHintTime = -1000.0f;

    // Outlets to the shared effect player and the device; unset outlets do nothing.
    std::function<void(int soundEffect)> playSound;
    std::function<void(int milliseconds)> vibrate;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // A new game on the chosen board size, the first-moving side to move.
    void StartGame();
    // A new game on the same board.
    void TryAgain();
    // Back from a game to the start menu.
    void Home();
    void Undo();
    // Marks the strong level's cell for the side to move. A hint is held from an accepted press until the
    // next piece is placed: presses meanwhile are ignored, so the board never shows two hint marks.
    void Hint();
    // A piece was placed: the held hint is used up.
    void ReleaseHint() { hintHeld_ = false; }
    void ShowWin();
    void ShowLose();
    // Whether a finished game is waiting for its screen or replay.
    bool IsResultPending() const;
    // The interface click of every button of the scene.
    static void ButtonClick();

    // Vibrates, flips the side to move, raises OnSwitchTurn and, in a game against the computer when the
    // computer's side is now to move, asks it for a move.
    void SwitchTurn();
    // The first-moving side's score, " : ", the other side's.
    void SetScore(int xScore, int oScore, std::string& label) const;

    // The cell at [row][column], or null off the board or between games.
    Tile* TileAt(int row, int col) const;
    // The marks now on the board with the current win length; between games an empty rowGrid x colGrid
    // board (check HasBoard first).
    BoardState Snapshot() const;
    bool HasBoard() const { return !board.empty(); }

    void PlaySound(int soundEffect) const;
    void Vibrate(int milliseconds) const;

private:
    float Now() const;
    // Cleared by a new game; set once the finished game has been acted on.
    bool gameOver_ = false;
    bool hintHeld_ = false;
    // A game was started from the menu and has not gone back to it.
    bool inPlay_ = false;
    // The shared win or lose screen was opened for the current game.
    bool resultShown_ = false;
};

}  // namespace TicTacToe::SamoLD
