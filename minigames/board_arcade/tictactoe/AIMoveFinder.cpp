/*
 * Picks a cell for the side to move, either by ordered rules or by a minimax search with
 * alpha-beta cut-offs. Choose sends each level to its Play method; the rule-based ones try finders
 * in order of urgency and take the first hit. The search copies the board into a SearchBoard,
 * which keeps line counts and the score up to date as marks are put and taken back. The finders
 * that write trial marks use the caller's board and must restore each cell before going on, since
 * later finders read the same board.
 */
#include "minigames/board_arcade/tictactoe/AIMoveFinder.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "engine/core/Random.h"
#include "minigames/board_arcade/tictactoe/BoardRules.h"

namespace TicTacToe::SamoLD {

namespace {
// Compared with >, so a node at depth 4 still expands and one at depth 5 is scored at once.
// MinimaxMove makes its own mark before depth 0, so the search looks at most six marks ahead.
constexpr int kMaxSearchDepth = 4;
// Stands for "no last move"; as the largest size_t it cannot be mistaken for a cell index.
constexpr size_t kNoCell = static_cast<size_t>(-1);
}  // namespace

// Keeps references to the board and the random source, so both must outlive the finder.
AIMoveFinder::AIMoveFinder(BoardState& board, PlayerTurn sideToMove, engine::Random& random)
    : board_(board), side_(sideToMove), random_(random) {}

std::optional<AIMoveFinder::Cell> AIMoveFinder::Choose(AIDifficulty difficulty) {
    switch (difficulty) {
        case AIDifficulty::Easy:
            return PlayRandom();
        case AIDifficulty::Medium:
            return PlayMedium();
        case AIDifficulty::Hard:
            return PlayHard();
        case AIDifficulty::Challenge:
            return PlayChallenge();
        case AIDifficulty::None:
            break;
    }
    return std::nullopt;
}

TileState AIMoveFinder::GetTileState(bool isBlock) const {
    TileState own = StateOf(side_);
    return isBlock ? Opposite(own) : own;
}

// Here dx steps the row and dy the column. The start cell is not counted, and the walk ends at the
// first other mark or the edge. At least one step must be non-zero, or the walk would stay on one
// cell.
int AIMoveFinder::CountInDirection(int startRow, int startCol, int dx, int dy, TileState state) const {
    int count = 0;
    int r = startRow + dx;
    int c = startCol + dy;
    while (board_.IsInBounds(r, c) && board_.Get(r, c) == state) {
        ++count;
        r += dx;
        c += dy;
    }
    return count;
}

// Adds the runs on both sides and 1 for the cell itself, whose content is not read. An empty cell
// is therefore measured as if state had been played there: with two marks on its left and one on
// its right the result is 4.
int AIMoveFinder::GetLineLength(Cell cell, int dx, int dy, TileState state) const {
    return CountInDirection(cell.row, cell.col, dx, dy, state) +
           CountInDirection(cell.row, cell.col, -dx, -dy, state) + 1;
}

int AIMoveFinder::GetMaxLineLength(Cell cell, TileState state) const {
    int best = 0;
    for (const auto& d : BoardRules::kDirections)
        best = std::max(best, GetLineLength(cell, d.dx, d.dy, state));
    return best;
}

bool AIMoveFinder::CheckTemporaryWin(Cell cell) const {
    return BoardRules::CheckWin(board_, cell);
}

// True when the run through the cell is at most one short of winning: with a win length of 5, four
// marks including this cell are enough.
bool AIMoveFinder::CheckLinePotential(Cell cell, int dx, int dy, TileState state) const {
    return GetLineLength(cell, dx, dy, state) >= board_.winLength() - 1;
}

// A direction counts once however long its run is, so a result of 2 means two different
// directions.
int AIMoveFinder::CountPotentialWinningLines(Cell cell, TileState state) const {
    int lines = 0;
    for (const auto& d : BoardRules::kDirections)
        if (CheckLinePotential(cell, d.dx, d.dy, state)) ++lines;
    return lines;
}

// Accepts one cell either side of the middle index: on a 9 by 9 board the middle is 4, so rows and
// columns 3 to 5 pass.
bool AIMoveFinder::IsCenter(Cell cell) const {
    return std::abs(cell.row - board_.rows() / 2) <= 1 && std::abs(cell.col - board_.cols() / 2) <= 1;
}

int AIMoveFinder::CountNearbyAllies(Cell cell, TileState state) const {
    int allies = 0;
    for (int dr = -1; dr <= 1; ++dr)
        for (int dc = -1; dc <= 1; ++dc) {
            if (dr == 0 && dc == 0) continue;
            int r = cell.row + dr;
            int c = cell.col + dc;
            if (board_.IsInBounds(r, c) && board_.Get(r, c) == state) ++allies;
        }
    return allies;
}

// The trial mark has to be on the board first, because CheckWin reads the side from the cell
// itself. It is removed before the result is acted on, so the early return leaves the board as it
// was.
std::optional<AIMoveFinder::Cell> AIMoveFinder::FindWinningMove(TileState state) {
    for (Cell cell : board_.GetEmptyTiles()) {
        board_.Set(cell, state);
        bool wins = CheckTemporaryWin(cell);
        board_.Set(cell, TileState::None);
        if (wins) return cell;
    }
    return std::nullopt;
}

// Needs no trial mark, since GetLineLength already counts the cell as taken. The first cell in
// list order that meets the threshold wins, even if a later one has a longer run.
std::optional<AIMoveFinder::Cell> AIMoveFinder::FindDangerousMove(TileState state,
                                                                  int dangerThreshold) const {
    for (Cell cell : board_.GetEmptyTiles())
        if (GetMaxLineLength(cell, state) >= dangerThreshold) return cell;
    return std::nullopt;
}

// Looks for a cell that leaves the side with near-complete runs in two directions at once, which a
// single reply may not be able to stop.
std::optional<AIMoveFinder::Cell> AIMoveFinder::FindForkMove(TileState state) {
    for (Cell cell : board_.GetEmptyTiles()) {
        board_.Set(cell, state);
        int lines = CountPotentialWinningLines(cell, state);
        board_.Set(cell, TileState::None);
        if (lines >= 2) return cell;
    }
    return std::nullopt;
}

std::optional<AIMoveFinder::Cell> AIMoveFinder::FindBestTileByScoring() const {
    TileState own = GetTileState(false);
    TileState opponent = GetTileState(true);
    std::optional<Cell> best;
    int bestScore = INT_MIN;
    for (Cell cell : board_.GetEmptyTiles()) {
        // Own runs weigh more than blocking ones. A central cell that makes an own run of 3, would
        // give the opponent a run of 1 and touches two own marks scores 30 + 6 + 3 + 4 = 43.
        int score = 10 * GetMaxLineLength(cell, own) + 6 * GetMaxLineLength(cell, opponent) +
                    (IsCenter(cell) ? 3 : 0) + 2 * CountNearbyAllies(cell, own);
        // Strictly greater, so the earliest of equal cells is kept.
        if (!best || score > bestScore) {
            best = cell;
            bestScore = score;
        }
    }
    return best;
}

std::optional<AIMoveFinder::Cell> AIMoveFinder::PlayRandom() {
    auto empty = board_.GetEmptyTiles();
    // Must come before the draw, as an empty list has no valid index.
    if (empty.empty()) return std::nullopt;
    int index = random_.Range(0, static_cast<int>(empty.size()));
    return empty[static_cast<size_t>(index)];
}

std::optional<AIMoveFinder::Cell> AIMoveFinder::PlayMedium() {
    TileState own = GetTileState(false);
    TileState opponent = GetTileState(true);
    // With a win length of 5 this is 3: a cell that would join two marks in a line already counts
    // as dangerous.
    int threshold = board_.winLength() - 2;
    // An own win comes before a block because it ends the game at once; a block only matters when
    // there is no win to take.
    if (auto c = FindWinningMove(own)) return c;
    if (auto c = FindWinningMove(opponent)) return c;
    if (auto c = FindDangerousMove(opponent, threshold)) return c;
    if (auto c = FindDangerousMove(own, threshold)) return c;
    return PlayRandom();
}

// Runs from forced moves to judgement: win, block a win, make a fork, block a fork, stop a growing
// run, then score what is left. Reordering the steps changes the play, since the first hit is
// returned. Only a board with no empty cell gets through to an empty result.
std::optional<AIMoveFinder::Cell> AIMoveFinder::PlayHard() {
    TileState own = GetTileState(false);
    TileState opponent = GetTileState(true);
    if (auto c = FindWinningMove(own)) return c;
    if (auto c = FindWinningMove(opponent)) return c;
    if (auto c = FindForkMove(own)) return c;
    if (auto c = FindForkMove(opponent)) return c;
    if (auto c = FindDangerousMove(opponent, board_.winLength() - 2)) return c;
    return FindBestTileByScoring();
}

std::optional<AIMoveFinder::Cell> AIMoveFinder::PlayChallenge() {
    // Only boards of three rows are searched; the others use the Hard rules.
    if (board_.rows() != 3) return PlayHard();
    return MinimaxMove();
}

// The board as the search walks it: the cells in board order and the lines it checks, laid out once per
// search so that a node costs no copies, no cell lists and no bounds checks. It answers exactly what
// HasPlayerWon, IsBoardFull and EvaluateBoard answer on the same marks. Boards of up to 64 cells (every
// board the search is used on) keep each side's marks and each line as a bit mask.
struct AIMoveFinder::SearchBoard {
    // A slice of indices: length entries starting at first. Windows and scored lines share that
    // one array.
    struct Line {
        int first;  // into indices
        int length;
        uint64_t mask;
    };
    // In row order, so cell (r, c) is at r * cols + c; bit positions, indices and the search use
    // the same number.
    std::vector<TileState> cells;
    std::vector<int> indices;
    std::vector<Line> windows;                     // every run of the win length
    std::vector<Line> scored;                      // the lines EvaluateLines scores, clipped to the board
    std::vector<std::vector<int>> windowsThrough;  // per cell, the windows that hold it
    // A cell lies on at most four scored lines: its row, its column and the two diagonals.
    struct CellLines {
        int count = 0;
        int line[4] = {0, 0, 0, 0};
    };
    std::vector<CellLines> scoredThrough;
    std::vector<int> lineX, lineO, lineValue;  // marks of each side on each scored line, and its score
    std::vector<int> scoreTable;               // a side's score of a line by (its marks, free cells)
    int scoreForX = 0;                         // EvaluateBoard as X sees it, kept up to date
    int winLength = 0;
    int empty = 0;
    bool masked = false;
    bool wonAtStart = false;  // a side had a run before the search began
    uint64_t x = 0, o = 0;    // marks by side, when masked

    // The order of the steps matters: the lines need the cell numbering, LineScore needs both the
    // mark counts and the finished table, and Won needs the windows.
    explicit SearchBoard(const BoardState& board) : winLength(board.winLength()) {
        const int rows = board.rows();
        const int cols = board.cols();
        const int n = winLength;
        // One bit per cell of a uint64_t. On a larger board the masks stay 0 and the checks count
        // cells instead, since shifting by 64 or more is undefined.
        masked = rows * cols <= 64;
        cells.reserve(static_cast<size_t>(rows * cols));
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c) {
                cells.push_back(board.Get(r, c));
                if (cells.back() == TileState::None) ++empty;
            }
        for (size_t i = 0; i < cells.size() && masked; ++i) {
            if (cells[i] == TileState::X_State) x |= uint64_t{1} << i;
            if (cells[i] == TileState::O_State) o |= uint64_t{1} << i;
        }
        // Walks n steps and leaves out cells off the board, so a scored line may end up shorter
        // than n. The window loops below offer only starts where all n cells fit.
        auto add = [&](std::vector<Line>& to, int r, int c, int dr, int dc) {
            Line line{static_cast<int>(indices.size()), 0, 0};
            for (int i = 0; i < n; ++i) {
                int rr = r + i * dr;
                int cc = c + i * dc;
                if (rr < 0 || rr >= rows || cc < 0 || cc >= cols) continue;
                indices.push_back(rr * cols + cc);
                if (masked) line.mask |= uint64_t{1} << (rr * cols + cc);
                ++line.length;
            }
            to.push_back(line);
        };
        // Every place a winning run can lie: across, down and along both diagonals. A 3 by 3 board
        // with a win length of 3 gives 3 + 3 + 1 + 1 = 8 windows.
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c + n <= cols; ++c) add(windows, r, c, 0, 1);
        for (int c = 0; c < cols; ++c)
            for (int r = 0; r + n <= rows; ++r) add(windows, r, c, 1, 0);
        for (int r = 0; r + n <= rows; ++r)
            for (int c = 0; c + n <= cols; ++c) add(windows, r, c, 1, 1);
        // Starts at column n - 1 because this diagonal moves left and its last cell is n - 1
        // columns back.
        for (int r = 0; r + n <= rows; ++r)
            for (int c = n - 1; c < cols; ++c) add(windows, r, c, 1, -1);
        // The same starting cells and directions as EvaluateLines; they must stay in step or
        // Evaluate and EvaluateBoard would differ.
        for (int r = 0; r < rows; ++r) add(scored, r, 0, 0, 1);
        for (int c = 0; c < cols; ++c) add(scored, 0, c, 1, 0);
        add(scored, 0, 0, 1, 1);
        add(scored, 0, cols - 1, 1, -1);
        // Turns the window list round, so that GameOverAfter can go from a cell straight to the
        // windows it may have completed.
        windowsThrough.resize(cells.size());
        for (size_t w = 0; w < windows.size(); ++w)
            for (int i = 0; i < windows[w].length; ++i)
                windowsThrough[static_cast<size_t>(indices[static_cast<size_t>(windows[w].first + i)])]
                    .push_back(static_cast<int>(w));
        scoredThrough.resize(cells.size());
        lineX.assign(scored.size(), 0);
        lineO.assign(scored.size(), 0);
        lineValue.assign(scored.size(), 0);
        for (size_t l = 0; l < scored.size(); ++l)
            for (int i = 0; i < scored[l].length; ++i) {
                size_t cell = static_cast<size_t>(indices[static_cast<size_t>(scored[l].first + i)]);
                CellLines& on = scoredThrough[cell];
                if (on.count < 4) on.line[on.count++] = static_cast<int>(l);
                lineX[l] += cells[cell] == TileState::X_State;
                lineO[l] += cells[cell] == TileState::O_State;
            }
        // A row per number of marks and a column per number of free cells, each from 0 to n. For n
        // = 3 the stride is 4, so two marks and one free cell are at 2 * 4 + 1 = 9 and hold 100.
        // The values must match those in EvaluateLine.
        scoreTable.assign(static_cast<size_t>((n + 1) * (n + 1)), 0);
        for (int mine = 0; mine <= n; ++mine)
            for (int free = 0; free <= n; ++free) {
                int v = 0;
                if (mine == n) {
                    v = 1000;
                } else if (mine == n - 1 && free == 1) {
                    v = 100;
                } else if (mine == 0 && free == n) {
                    v = 10;
                }
                scoreTable[static_cast<size_t>(mine * (n + 1) + free)] = v;
            }
        for (size_t l = 0; l < scored.size(); ++l) {
            lineValue[l] = LineScore(l);
            scoreForX += lineValue[l];
        }
        wonAtStart = Won(TileState::X_State) || Won(TileState::O_State);
    }

    // X's score minus O's. For n = 3, two X marks and a free cell give 100 - 0 = 100, while an
    // empty line gives 10 - 10 = 0.
    int LineScore(size_t l) const {
        const int stride = winLength + 1;
        int free = scored[l].length - lineX[l] - lineO[l];
        return scoreTable[static_cast<size_t>(lineX[l] * stride + free)] -
               scoreTable[static_cast<size_t>(lineO[l] * stride + free)];
    }

    TileState At(size_t i) const { return cells[i]; }
    // Sets or clears a mark and adjusts only what depends on that cell. The changes are
    // differences from the old content, so cells[i] must be written last. Putting X on an empty
    // cell lowers empty by 1, gives dx = 1 and dO = 0; putting None back reverses this exactly.
    void Put(size_t i, TileState s) {
        if (masked) {
            uint64_t bit = uint64_t{1} << i;
            x &= ~bit;
            o &= ~bit;
            if (s == TileState::X_State) x |= bit;
            if (s == TileState::O_State) o |= bit;
        }
        empty += (s == TileState::None) - (cells[i] == TileState::None);
        const int dx = (s == TileState::X_State) - (cells[i] == TileState::X_State);
        const int dO = (s == TileState::O_State) - (cells[i] == TileState::O_State);
        const CellLines& on = scoredThrough[i];
        for (int k = 0; k < on.count; ++k) {
            size_t line = static_cast<size_t>(on.line[k]);
            lineX[line] += dx;
            lineO[line] += dO;
            int v = LineScore(line);
            // Swaps the line's old share of the total for the new one, which spares a node from
            // adding up all lines again.
            scoreForX += v - lineValue[line];
            lineValue[line] = v;
        }
        cells[i] = s;
    }
    // Lines hold a few bits, so clearing them one by one beats a general population count.
    static int Bits(uint64_t m) {
        int count = 0;
        // m & (m - 1) drops the lowest set bit: binary 1100 becomes 1000, then 0, which counts 2.
        for (; m; m &= m - 1) ++count;
        return count;
    }
    uint64_t MaskOf(TileState s) const {
        return s == TileState::X_State ? x : s == TileState::O_State ? o : 0;
    }
    int CountIn(const Line& line, TileState s) const {
        if (masked) {
            // Free cells have no mask of their own, so they are what remains after the marks of
            // both sides.
            if (s == TileState::None) return line.length - Bits(line.mask & (x | o));
            return Bits(line.mask & MaskOf(s));
        }
        int count = 0;
        for (int i = 0; i < line.length; ++i)
            count += cells[static_cast<size_t>(indices[static_cast<size_t>(line.first + i)])] == s;
        return count;
    }

    // A window is won when all its bits are in the side's mask. None takes the counting path,
    // because MaskOf gives 0 for it and no window would match.
    bool Won(TileState state) const {
        if (masked && state != TileState::None) {
            uint64_t m = MaskOf(state);
            for (const Line& w : windows)
                if ((m & w.mask) == w.mask) return true;
            return false;
        }
        for (const Line& w : windows)
            if (CountIn(w, state) == w.length) return true;
        return false;
    }

    bool GameOver(TileState own, TileState opponent) const { return Won(own) || Won(opponent) || empty == 0; }

    // The same answer after a mark at cell by its side on a board where nobody had won: only a window
    // through that cell can have been completed.
    bool GameOverAfter(size_t cell, TileState own, TileState opponent) const {
        // The shortcut holds only if no run existed before the search; otherwise an older run away
        // from this cell would be missed, so everything is checked.
        if (wonAtStart || !masked) return GameOver(own, opponent);
        if (empty == 0) return true;
        uint64_t m = MaskOf(cells[cell]);
        for (int w : windowsThrough[cell]) {
            uint64_t line = windows[static_cast<size_t>(w)].mask;
            if ((m & line) == line) return true;
        }
        return false;
    }

    // The score is symmetrical, so O's view is X's with the sign turned and one running total
    // serves both.
    int Evaluate(TileState own) const { return own == TileState::X_State ? scoreForX : -scoreForX; }
};

// Tries each own move and values it by the opponent's best reply, hence isMaximizing is false.
// Each move gets the full alpha-beta range, so its value is exact and comparable; of equal moves
// the first in list order stays.
std::optional<AIMoveFinder::Cell> AIMoveFinder::MinimaxMove() {
    TileState own = GetTileState(false);
    SearchBoard search(board_);
    std::optional<Cell> best;
    int bestValue = INT_MIN;
    for (Cell cell : board_.GetEmptyTiles()) {
        // Must agree with SearchBoard's numbering: on three columns, row 1 and column 2 give 5.
        size_t at = static_cast<size_t>(cell.row * board_.cols() + cell.col);
        search.Put(at, own);
        int value = Search(search, 0, false, INT_MIN, INT_MAX, at);
        search.Put(at, TileState::None);
        if (!best || value > bestValue) {
            best = cell;
            bestValue = value;
        }
    }
    return best;
}

int AIMoveFinder::Minimax(int depth, bool isMaximizing, int alpha, int beta) {
    SearchBoard search(board_);
    // No last move is known here, so the first node checks the whole board; deeper nodes know
    // theirs.
    return Search(search, depth, isMaximizing, alpha, beta, kNoCell);
}

// Values the position for the finder's side at every level: its own turns take the highest child,
// the opponent's the lowest. A node that is not over has an empty cell, so best is always replaced
// by a real value before it is returned.
int AIMoveFinder::Search(SearchBoard& search, int depth, bool isMaximizing, int alpha, int beta,
                         size_t lastCell) {
    ++minimaxCalls_;
    const TileState own = GetTileState(false);
    const TileState opponent = GetTileState(true);
    bool over =
        depth > kMaxSearchDepth || (lastCell == kNoCell ? search.GameOver(own, opponent)
                                                        : search.GameOverAfter(lastCell, own, opponent));
    if (over) return search.Evaluate(own);
    const TileState mark = isMaximizing ? own : opponent;
    int best = isMaximizing ? INT_MIN : INT_MAX;
    // Empty cells in board order; each trial mark is taken back before the next cell is looked at.
    for (size_t i = 0; i < search.cells.size(); ++i) {
        if (search.At(i) != TileState::None) continue;
        search.Put(i, mark);
        int value = Search(search, depth + 1, !isMaximizing, alpha, beta, i);
        // Taken back before the cut-off tests, so that a break also leaves the board as this node
        // received it.
        search.Put(i, TileState::None);
        if (isMaximizing) {
            alpha = std::max(alpha, value);
            best = std::max(best, value);
            // The opponent already has a choice higher up that holds this side to beta, so the
            // remaining cells cannot change the result. With beta at 0, a child worth 100 ends the
            // loop.
            if (alpha >= beta) break;
        } else {
            beta = std::min(beta, value);
            best = std::min(best, value);
            if (beta <= alpha) break;
        }
    }
    return best;
}

bool AIMoveFinder::IsGameOver() const {
    return HasPlayerWon(GetTileState(false)) || HasPlayerWon(GetTileState(true)) || board_.IsBoardFull();
}

// Works the score out afresh from the board; SearchBoard keeps the same figure running, so a
// scoring change has to be made in both.
int AIMoveFinder::EvaluateBoard() const {
    return EvaluateLines(GetTileState(false)) - EvaluateLines(GetTileState(true));
}

int AIMoveFinder::EvaluateLines(TileState state) const {
    int total = 0;
    for (int r = 0; r < board_.rows(); ++r) total += EvaluateLine(r, 0, 0, 1, state);
    for (int c = 0; c < board_.cols(); ++c) total += EvaluateLine(0, c, 1, 0, state);
    total += EvaluateLine(0, 0, 1, 1, state);
    total += EvaluateLine(0, board_.cols() - 1, 1, -1, state);
    return total;
}

// Looks at the n cells from the start, skipping those off the board. With n = 3, two own marks and
// a free cell score 100, but two own marks and an opposing one score 0, as empty is then 0.
int AIMoveFinder::EvaluateLine(int startRow, int startCol, int dx, int dy, TileState state) const {
    int n = board_.winLength();
    int mine = 0;
    int empty = 0;
    for (int i = 0; i < n; ++i) {
        int r = startRow + i * dx;
        int c = startCol + i * dy;
        if (!board_.IsInBounds(r, c)) continue;
        TileState s = board_.Get(r, c);
        if (s == state) ++mine;
        if (s == TileState::None) ++empty;
    }
    if (mine == n) return 1000;
    if (mine == n - 1 && empty == 1) return 100;
    if (mine == 0 && empty == n) return 10;
    return 0;
}

// Needs no last move, unlike CheckWin: it tries every window of n cells. The window test does no
// bounds check, so the loop limits must keep it on the board; with 6 columns and n = 4, a row's
// starts are columns 0 to 2.
bool AIMoveFinder::HasPlayerWon(TileState state) const {
    const int n = board_.winLength();
    const int rows = board_.rows();
    const int cols = board_.cols();
    auto window = [&](int r, int c, int dr, int dc) {
        for (int i = 0; i < n; ++i)
            if (board_.Get(r + i * dr, c + i * dc) != state) return false;
        return true;
    };
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c + n <= cols; ++c)
            if (window(r, c, 0, 1)) return true;
    for (int c = 0; c < cols; ++c)
        for (int r = 0; r + n <= rows; ++r)
            if (window(r, c, 1, 0)) return true;
    for (int r = 0; r + n <= rows; ++r)
        for (int c = 0; c + n <= cols; ++c)
            if (window(r, c, 1, 1)) return true;
    for (int r = 0; r + n <= rows; ++r)
        for (int c = n - 1; c < cols; ++c)
            if (window(r, c, 1, -1)) return true;
    return false;
}

}  // namespace TicTacToe::SamoLD
