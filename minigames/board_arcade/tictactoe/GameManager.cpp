/*
 * Runs a match from start to result screen and holds the state the other components share: the
 * board, the turn, the level and the list of played cells. CheckGameState writes the outcome into
 * GameStateCurrent; Update turns it into a delayed call to the win screen, the lose screen or a
 * replay, then resets it. Starting, replaying and leaving reset the turn here and tell the rest
 * through ObserverManager events. A level of None means two people play, and otherwise the
 * computer has the side that does not begin.
 */
#include "minigames/board_arcade/tictactoe/GameManager.h"

#include "core/SharedEnums.h"
#include "core/data/SaveStep.h"
#include "core/game/GameManager.h"
#include "core/sound/SoundManager.h"
#include "core/ui/UIGameWin.h"
#include "core/ui/UILoseNormal.h"
#include "core/utilities/level/LevelControl.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "minigames/board_arcade/tictactoe/MenuPopup.h"
#include "minigames/board_arcade/tictactoe/ObserverManager.h"
#include "minigames/board_arcade/tictactoe/Tile.h"
#include "services/analytics/SDKManager.h"

namespace TicTacToe::SamoLD {

namespace {

// Null when the core manager or its camera is missing; both callers check for that.
engine::SceneObject* MasterCameraObject() {
    Pelican::GameManager* core = Pelican::GameManager::Instance();
    return core && core->mainCamera ? core->mainCamera->gameObject() : nullptr;
}

}  // namespace

void GameManager::Awake() {
    instance = this;
    Tile::ResetShared();
    // Invoke finds these by name, so the strings must match the ones Update and IsResultPending
    // use.
    RegisterInvokable("ShowWin", [this] { ShowWin(); });
    RegisterInvokable("ShowLose", [this] { ShowLose(); });
    RegisterInvokable("TryAgain", [this] { TryAgain(); });
    if (levelControl) levelControl->Init();
}

void GameManager::Start() {
    // Remembers the side that begins, taken from the turn set beforehand. StartGame, TryAgain and
    // Home return to it, and it also tells the player's side from the computer's.
    fristTurn = PlayerTurnCurrent;
    if (undoButton) {
        engine::Ref<GameManager> self(this);
        undoButton->onClick.AddListener([self] {
            if (GameManager* gm = self.get()) gm->Undo();
        });
    }
    // The scene draws the board with its own camera while it runs.
    if (engine::SceneObject* cam = MasterCameraObject()) cam->SetActive(false);
    // The tap hints are switched off once the level number is above 0.
    if (levelControl && levelControl->levelNow > 0)
        for (const auto& tap : tutTaps)
            if (tap) tap->SetActive(false);
}

void GameManager::Update() {
    // The outcome is handled once: the reset to None at the end makes later frames return here,
    // where otherwise each frame would schedule the result again.
    if (GameStateCurrent == GameState::None) return;
    gameOver_ = true;
    if (AIDifficultyCurrent == AIDifficulty::None) {
        // Without a computer player any ending, a draw included, leads to the win screen.
        Invoke("ShowWin", kShowResultDelay);
    } else if (GameStateCurrent == GameState::Draw) {
        Invoke("TryAgain", kDrawReplayDelay);
    } else {
        // The side that began is the player's. If O began, O_Win leads to ShowWin and X_Win to
        // ShowLose.
        bool firstSideWon = (GameStateCurrent == GameState::X_Win && fristTurn == PlayerTurn::Player_X) ||
                            (GameStateCurrent == GameState::O_Win && fristTurn == PlayerTurn::Player_O);
        Invoke(firstSideWon ? "ShowWin" : "ShowLose", kShowResultDelay);
    }
    GameStateCurrent = GameState::None;
}

// Covers both stages of an ending: the outcome not yet seen by Update, and the delayed call that
// Update has scheduled.
bool GameManager::IsResultPending() const {
    return GameStateCurrent != GameState::None || IsInvoking("ShowWin") || IsInvoking("ShowLose") ||
           IsInvoking("TryAgain");
}

void GameManager::OnDestroy() {
    if (engine::SceneObject* cam = MasterCameraObject()) cam->SetActive(true);
    // The screens may be gone before the manager when the scene unloads, so the manager keeps its own
    // note of whether a game is under way (not in the menu, no result shown or on its way).
    bool menuOpen = !inPlay_ || (menuPopup && menuPopup->gameObject()->activeSelf());
    bool winShowing = resultShown_ || (winUI && winUI->IsShow());
    bool loseShowing = loseUI && loseUI->gameObject()->activeSelf();
    // Leaving in the middle of a game counts as quitting it.
    if (!IsResultPending() && !menuOpen && !winShowing && !loseShowing)
        if (Pelican::SDKManager* sdk = Pelican::SDKManager::Instance())
            sdk->QuitLevelEvent(kEventLevel, false);
    // Cleared only if it still points here, so a manager that has since taken its place stays
    // registered.
    if (instance.get() == this) instance.reset();
}

float GameManager::Now() const {
    return static_cast<float>(engine().time().time);
}

void GameManager::ButtonClick() {
    if (Pelican::SoundManager* sound = Pelican::SoundManager::Instance()) sound->PlaySoundButton();
}

// All match state is reset before the event at the end is raised, so that listeners see a clean
// start and the right first turn.
void GameManager::StartGame() {
    tileInstance.clear();
    blockInput = false;
    canUndo = true;
    isHint = false;
    hintHeld_ = false;
    gameOver_ = false;
    inPlay_ = true;
    resultShown_ = false;
    PlayerTurnCurrent = fristTurn;
    if (inGame) inGame->SetActive(true);
    if (inGameTopUp) inGameTopUp->SetActive(true);
    if (Pelican::SDKManager* sdk = Pelican::SDKManager::Instance()) sdk->StartLevelEvent(kEventLevel, false);
    ObserverManager::OnStartNewGame();
}

// Restarts the board after a draw within the same session: no new start is reported to analytics,
// and the screens are left alone. The clear event makes CheckGameState remove its line while the
// score is kept.
void GameManager::TryAgain() {
    tileInstance.clear();
    isHint = false;
    hintHeld_ = false;
    gameOver_ = false;
    PlayerTurnCurrent = fristTurn;
    ObserverManager::OnStartClearData();
}

void GameManager::Home() {
    // Drops a result or replay still waiting, which would otherwise appear over the menu.
    CancelInvoke();
    hintHeld_ = false;
    PlayerTurnCurrent = fristTurn;
    GameStateCurrent = GameState::None;
    gameOver_ = false;
    // Also keeps OnDestroy from reporting a second quit, as this method reports its own below.
    inPlay_ = false;
    if (inGame) inGame->SetActive(false);
    if (inGameTopUp) inGameTopUp->SetActive(false);
    ObserverManager::OnBackToHome();
    if (menuPopup) menuPopup->Show();
    ButtonClick();
    if (Pelican::SDKManager* sdk = Pelican::SDKManager::Instance()) sdk->QuitLevelEvent(kEventLevel, false);
}

void GameManager::Undo() {
    ButtonClick();
    // A finished game keeps its last move: its screen or replay is already on the way.
    if (!canUndo || tileInstance.empty() || gameOver_) return;
    if (Now() - lastUndoTime < kUndoCooldown) return;
    ButtonClick();
    lastUndoTime = Now();
    if (AIDifficultyCurrent != AIDifficulty::None) {
        // Against the computer a round is two moves, so both are taken back or none. After X, O,
        // X, O the list is left with X, O, and the turn stays as it is because two moves cancel
        // out.
        if (tileInstance.size() < 2) return;
        engine::Ref<Tile> last = tileInstance.back();
        tileInstance.pop_back();
        engine::Ref<Tile> before = tileInstance.back();
        tileInstance.pop_back();
        if (Tile* t = last.get()) t->UndoTile();
        // Runs on the tile itself after a delay, so the two marks vanish one after the other.
        if (Tile* t = before.get()) t->Invoke("UndoTile", kSecondUndoDelay);
        return;
    }
    engine::Ref<Tile> last = tileInstance.back();
    tileInstance.pop_back();
    if (Tile* t = last.get()) t->UndoTile();
    // A single move taken back gives the turn to the side that made it.
    SwitchTurn();
}

void GameManager::Hint() {
    // isHint is true only during the request below, while hintHeld_ stays set after it. Until
    // something clears hintHeld_, as a new game, a replay or Home does, a further hint is refused
    // even after the cooldown.
    if (isHint || hintHeld_ || Now() - lastHintTime < kHintCooldown) return;
    lastHintTime = Now();
    isHint = true;
    hintHeld_ = true;
    // Asks for the Hard level whatever the match's own level is, which also makes hints work
    // between two players.
    ObserverManager::OnStartAI(AIDifficulty::Hard);
    // The computer player answers at once: a cell is marked now or there was none to mark (no board, a full
    // board). Either way nothing is pending any more, so no later computer move is taken for a hint.
    isHint = false;
}

void GameManager::ShowWin() {
    // Noted before any screen is touched, because OnDestroy relies on it when the win screen is
    // already gone.
    resultShown_ = true;
    if (audioSource) audioSource->Stop();
    if (inGameTopUp) inGameTopUp->SetActive(false);
    // The win screen's records, the raised level and the win's counters are saved as one step.
    Pelican::SaveStep::Run("Tic-tac-toe win", [&] {
        if (winUI) winUI->Show(true, true);
        if (levelControl) levelControl->SetNextLevel();
        if (Pelican::SDKManager* sdk = Pelican::SDKManager::Instance()) sdk->WinLevelEvent(kEventLevel);
    });
}

void GameManager::ShowLose() {
    resultShown_ = true;
    if (audioSource) audioSource->Stop();
    if (inGameTopUp) inGameTopUp->SetActive(false);
    if (loseUI) loseUI->Show(true);
    if (Pelican::SDKManager* sdk = Pelican::SDKManager::Instance())
        sdk->LoseLevelEvent(kEventLevel, REASON_LOSE::LOSE_TO_BOT);
}

void GameManager::SwitchTurn() {
    Vibrate(kSwitchTurnVibrationMs);
    // The turn changes before the events go out, so listeners read the new side.
    PlayerTurnCurrent = Other(PlayerTurnCurrent);
    ObserverManager::OnStartSwitchTurn();
    // With X beginning, the computer is asked to move each time the turn becomes O, and never when
    // it returns to X.
    if (AIDifficultyCurrent != AIDifficulty::None && PlayerTurnCurrent != fristTurn)
        ObserverManager::OnStartAI(AIDifficultyCurrent);
}

// The side that began is written first: with X on 2 and O on 1 the label is "2 : 1" if X began and
// "1 : 2" if O did.
void GameManager::SetScore(int xScore, int oScore, std::string& label) const {
    if (fristTurn == PlayerTurn::Player_X)
        label = std::to_string(xScore) + " : " + std::to_string(oScore);
    else
        label = std::to_string(oScore) + " : " + std::to_string(xScore);
}

// The column is checked against the length of its own row. Null means off the board or a cell
// without a live tile.
Tile* GameManager::TileAt(int row, int col) const {
    if (row < 0 || row >= static_cast<int>(board.size())) return nullptr;
    const auto& cells = board[static_cast<size_t>(row)];
    if (col < 0 || col >= static_cast<int>(cells.size())) return nullptr;
    return cells[static_cast<size_t>(col)].get();
}

BoardState GameManager::Snapshot() const {
    int rows = static_cast<int>(board.size());
    int cols = rows > 0 ? static_cast<int>(board[0].size()) : 0;
    // With no cells made yet, an empty board of the configured size is returned, so the rules
    // still get valid dimensions.
    if (rows == 0 || cols == 0) return BoardState(rowGrid, colGrid, winLength);
    BoardState state(rows, cols, winLength);
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j)
            if (Tile* t = TileAt(i, j)) state.Set(i, j, t->State());
    return state;
}

void GameManager::PlaySound(int soundEffect) const {
    // The callback is optional; with none set the call does nothing, and the same holds for
    // vibration.
    if (playSound) playSound(soundEffect);
}

void GameManager::Vibrate(int milliseconds) const {
    if (vibrate) vibrate(milliseconds);
}

}  // namespace TicTacToe::SamoLD
