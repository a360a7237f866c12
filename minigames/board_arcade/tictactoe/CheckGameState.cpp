/*
 * Decides after each played cell whether the match is won, drawn or goes on, and animates the
 * winning line. A move arrives through the observer event, the rules run on a snapshot of the
 * manager's board, and the outcome is left in the manager's GameStateCurrent, which its Update
 * picks up. A win also updates the score and starts a coroutine that extends the line and lights
 * the cells it passes. The line exists only as data here; BoardView draws it.
 */
#include "minigames/board_arcade/tictactoe/CheckGameState.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/routine/Routine.h"
#include "minigames/board_arcade/tictactoe/BoardRules.h"
#include "minigames/board_arcade/tictactoe/GameManager.h"
#include "minigames/board_arcade/tictactoe/ObserverManager.h"
#include "minigames/board_arcade/tictactoe/Tile.h"

namespace TicTacToe::SamoLD {

namespace {

// Cells without a live tile are left out, so the result can be shorter than the run.
std::vector<engine::Ref<Tile>> ToTiles(const GameManager& gm, const std::vector<BoardState::Cell>& cells) {
    std::vector<engine::Ref<Tile>> out;
    for (const auto& c : cells)
        if (Tile* t = gm.TileAt(c.row, c.col)) out.emplace_back(t);
    return out;
}

}  // namespace

void CheckGameState::Start() {
    if (!lineRenderer) lineRenderer = LineView{};
}

void CheckGameState::OnEnable() {
    // The handlers hold a Ref instead of the bare pointer and look it up on each call, so an event
    // that comes after this component is gone does nothing. The returned ids are kept because
    // OnDisable needs them to unsubscribe.
    engine::Ref<CheckGameState> self(this);
    subTilePlayed_ = ObserverManager::OnCheckTilePlayed.Subscribe([self](Tile* tile) {
        if (CheckGameState* c = self.get()) c->OnTilePlayed(tile);
    });
    subClearData_ = ObserverManager::OnClearData.Subscribe([self] {
        if (CheckGameState* c = self.get()) c->ClearLine();
    });
    subNewGame_ = ObserverManager::OnNewGame.Subscribe([self] {
        if (CheckGameState* c = self.get()) c->ClearLine();
    });
}

void CheckGameState::OnDisable() {
    ObserverManager::OnCheckTilePlayed.Unsubscribe(subTilePlayed_);
    ObserverManager::OnClearData.Unsubscribe(subClearData_);
    ObserverManager::OnNewGame.Unsubscribe(subNewGame_);
    // Reset here too, so that IsDrawingLine does not depend on the sweep reaching its last step.
    drawing_ = false;
}

void CheckGameState::OnTilePlayed(Tile* tile) {
    GameManager* gm = GameManager::instance.get();
    if (!gm || !tile) {
        engine::Log::Warning("CheckGameState: a move was reported without a game manager or cell; ignored.");
        return;
    }
    // The win is tested before the full board, so a last cell that completes a run counts as a win
    // and not as a draw.
    if (CheckWin(tile)) {
        // Stays set until StartGame clears it. The turn is not switched after a win either, so no
        // computer move is requested.
        gm->blockInput = true;
        TileState state = tile->State();
        engine::Log::Info(std::string(ToString(state)) + " wins!");
        bool xWins = state == TileState::X_State;
        gm->GameStateCurrent = xWins ? GameState::X_Win : GameState::O_Win;
        if (xWins)
            ++X_Score;
        else
            ++O_Score;
        if (lineRenderer) lineRenderer->material = xWins ? greenMaterial : redMaterial;
        gm->SetScore(X_Score, O_Score, textScore);
        DrawLine(winningTiles);
    } else if (!IsBoardFull()) {
        // Against the computer this also requests its move when the turn passes to its side.
        gm->SwitchTurn();
    } else {
        engine::Log::Info("Draw!");
        gm->GameStateCurrent = GameState::Draw;
    }
}

// Stops at the first direction that wins, so winningTiles holds one run only. A move that
// completes both a column and a row reports the column, because the vertical direction is tried
// first.
bool CheckGameState::CheckWin(Tile* tile) {
    for (const auto& d : BoardRules::kDirections)
        if (CheckDirection(tile, d.dx, d.dy)) return true;
    return false;
}

bool CheckGameState::CheckDirection(Tile* tile, int dirX, int dirY) {
    GameManager* gm = GameManager::instance.get();
    if (!gm || !tile) return false;
    BoardState board = gm->Snapshot();
    std::vector<BoardState::Cell> line;
    // On failure winningTiles keeps its earlier content; it is replaced only by a winning run.
    if (!BoardRules::CheckDirection(board, {tile->row, tile->col}, dirX, dirY, &line)) return false;
    winningTiles = ToTiles(*gm, line);
    return true;
}

std::vector<Tile*> CheckGameState::CollectInDirection(int startRow, int startCol, int dx, int dy,
                                                      TileState state) const {
    std::vector<Tile*> out;
    GameManager* gm = GameManager::instance.get();
    if (!gm) return out;
    for (const auto& c : BoardRules::CollectInDirection(gm->Snapshot(), startRow, startCol, dx, dy, state))
        if (Tile* t = gm->TileAt(c.row, c.col)) out.push_back(t);
    return out;
}

bool CheckGameState::IsInBounds(int row, int col) const {
    GameManager* gm = GameManager::instance.get();
    return gm && gm->TileAt(row, col) != nullptr;
}

bool CheckGameState::IsBoardFull() const {
    GameManager* gm = GameManager::instance.get();
    return gm && gm->HasBoard() && gm->Snapshot().IsBoardFull();
}

void CheckGameState::DrawLine(const std::vector<engine::Ref<Tile>>& cells) {
    if (!lineRenderer) return;
    lineRenderer->numCapVertices = kLineCapVertices;
    std::vector<engine::Ref<Tile>> sorted;
    for (const auto& c : cells)
        if (c) sorted.push_back(c);
    // A line needs two ends; with fewer live cells the current line and sweep are left as they
    // are.
    if (sorted.size() < 2) return;
    // The run arrives with the played cell first and its two sides after it. Sorting by row, then
    // column, brings the ends to front and back: (1,1), (0,0), (2,2) becomes (0,0), (1,1), (2,2).
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const engine::Ref<Tile>& a, const engine::Ref<Tile>& b) {
                         return a->row != b->row ? a->row < b->row : a->col < b->col;
                     });
    engine::Vector3 a = sorted.front()->transform()->position();
    engine::Vector3 b = sorted.back()->transform()->position();
    // Two centres in the same place have no direction, so zero is used rather than normalizing a
    // vector of no length.
    engine::Vector3 d = (b - a).magnitude() <= 0.00001f ? engine::Vector3::zero() : (b - a).normalized();
    // The line reaches past the outer centres: for centres at x = 0 and x = 2 it runs from -0.25
    // to 2.25.
    engine::Vector3 start = a - d * kLineOvershoot;
    engine::Vector3 end = b + d * kLineOvershoot;
    // Both points begin at the start, so the line has no length until the sweep moves the second
    // one.
    lineRenderer->positions = {start, start};
    // An earlier sweep has to end first, or two coroutines would move the same end point.
    StopCoroutine(sweep_);
    drawing_ = true;
    sweep_ = StartCoroutine(SweepLine(start, end, std::move(sorted)));
}

// Only the line goes; the score and winningTiles stay. The sweep is stopped before the positions
// are cleared, so it cannot go on lighting cells of the old run.
void CheckGameState::ClearLine() {
    if (!lineRenderer) return;
    StopCoroutine(sweep_);
    drawing_ = false;
    lineRenderer->positions.clear();
}

engine::Routine CheckGameState::SweepLine(engine::Vector3 start, engine::Vector3 end,
                                          std::vector<engine::Ref<Tile>> cells) {
    // A cell lights up once the moving point has come within the highlight distance of its centre or gone
    // past it, so a long line swept in few frames still lights every cell it crosses.
    engine::Vector3 span = end - start;
    float length = span.magnitude();
    engine::Vector3 dir = length > 0.00001f ? span * (1.0f / length) : engine::Vector3::zero();
    std::vector<bool> lit(cells.size(), false);
    float elapsed = 0.0f;
    for (;;) {
        co_await engine::NextFrame();
        elapsed += engine().time().deltaTime;
        // Capped at 1 so that a long frame lands on the end point and not beyond it; 0.25 seconds
        // elapsed gives 0.5.
        float t = std::min(elapsed / kLineSeconds, 1.0f);
        engine::Vector3 point = engine::Vector3::LerpUnclamped(start, end, t);
        // The size is checked in each frame because the positions can be emptied between two
        // steps.
        if (lineRenderer && lineRenderer->positions.size() >= 2) lineRenderer->positions[1] = point;
        float travelled = length * t;
        for (size_t i = 0; i < cells.size(); ++i) {
            Tile* tile = cells[i].get();
            if (lit[i] || !tile) continue;
            engine::Vector3 centre = tile->transform()->position();
            // Distance of the cell's centre from the start, measured along the line. With centres
            // at 0, 1 and 2 the line is 2.5 long and the middle cell lies at 1.25, so it lights
            // once 1.15 has been travelled, at t = 0.46.
            float along = engine::Vector3::Dot(centre - start, dir);
            if (engine::Vector3::Distance(centre, point) <= kHighlightDistance ||
                travelled >= along - kHighlightDistance) {
                // Remembered per cell so that SetSpriteWin is called once and not again in each
                // later frame.
                lit[i] = true;
                tile->SetSpriteWin();
            }
        }
        if (t >= 1.0f) break;
    }
    drawing_ = false;
}

}  // namespace TicTacToe::SamoLD
