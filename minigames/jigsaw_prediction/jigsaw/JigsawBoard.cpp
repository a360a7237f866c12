/*
 * Keeps track of which card sits in which slot, joins cards lying beside their true neighbours
 * into groups, and moves whole groups. board_ maps slot to card and indexNow maps card to slot, so
 * a change to one has to be matched in the other. Reset sizes the tables, Deal fills them, and
 * MergeScan then builds groups and connection flags. The two Apply methods change only slots, so
 * Dissolve and then MergeScan are needed to bring groups and flags back in line.
 */
#include "minigames/jigsaw_prediction/jigsaw/JigsawBoard.h"

#include <algorithm>

namespace Minigame::Tessarine {

namespace {

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Sides run clockwise, so the facing one is two steps on: right (1) gives left (3), and left gives
// 5 % 4 = 1.
constexpr int Opposite(int side) {
    return (side + 2) % 4;
}

}  // namespace

void JigsawBoard::FillNeighbours(CardState& card, int t, int c, int rows) {
    card.indexTrue = t;
    auto& n = card.indexNeighbors;
    n[kUp] = t < c ? -1 : t - c;
    n[kRight] = t % c == c - 1 ? -1 : t + 1;
    n[kDown] = t >= c * (rows - 1) ? -1 : t + c;
    n[kLeft] = t % c == 0 ? -1 : t - 1;
    auto& d = card.indexDiagonalNeighbors;
    // A diagonal exists only where both sides next to it do, so the four sides are filled first.
    // Card 2 of a 3 x 3 picture has no up or right neighbour and keeps only down-left, 2 + 3 - 1 =
    // 4.
    d[kUpLeft] = n[kUp] < 0 || n[kLeft] < 0 ? -1 : t - c - 1;
    d[kUpRight] = n[kUp] < 0 || n[kRight] < 0 ? -1 : t - c + 1;
    d[kDownRight] = n[kDown] < 0 || n[kRight] < 0 ? -1 : t + c + 1;
    d[kDownLeft] = n[kDown] < 0 || n[kLeft] < 0 ? -1 : t + c - 1;
}

void JigsawBoard::Reset(int cols, int rows) {
    cols_ = std::max(1, cols);
    rows_ = std::max(1, rows);
    int n = count();
    board_.assign(static_cast<size_t>(n), -1);
    groups_.assign(static_cast<size_t>(n), {});
    cards_.assign(static_cast<size_t>(n), {});
    for (int k = 0; k < n; ++k) FillNeighbours(cards_[static_cast<size_t>(k)], k, cols_, rows_);
}

bool JigsawBoard::IsPermutation(const std::vector<int>& order, int n) {
    if (static_cast<int>(order.size()) != n) return false;
    std::vector<bool> seen(static_cast<size_t>(n), false);
    for (int s : order) {
        if (s < 0 || s >= n || seen[static_cast<size_t>(s)]) return false;
        seen[static_cast<size_t>(s)] = true;
    }
    return true;
}

// The order is checked before anything is written, so a refused deal leaves the earlier one
// intact. An accepted order names every slot once, so no old entry of board_ survives.
bool JigsawBoard::Deal(const std::vector<int>& order) {
    if (!IsPermutation(order, count())) return false;
    for (auto& g : groups_) g.clear();
    for (int k = 0; k < count(); ++k) {
        int s = order[static_cast<size_t>(k)];
        CardState& card = cards_[static_cast<size_t>(k)];
        card.indexNow = s;
        card.isConectNeighbor = {};
        card.group = -1;
        board_[static_cast<size_t>(s)] = k;
        AddToGroup(s, k);
    }
    return true;
}

int JigsawBoard::CardAt(int slot) const {
    if (slot < 0 || slot >= static_cast<int>(board_.size())) return -1;
    return board_[static_cast<size_t>(slot)];
}

int JigsawBoard::LargestGroupSize() const {
    size_t best = 0;
    for (const auto& g : groups_) best = std::max(best, g.size());
    return static_cast<int>(best);
}

// Does not take the card out of the list it was in. Callers clear or erase that entry first, or
// the card would be listed in two groups.
void JigsawBoard::AddToGroup(int slot, int card) {
    auto& list = groups_[static_cast<size_t>(slot)];
    if (Contains(list, card)) return;
    list.push_back(card);
    cards_[static_cast<size_t>(card)].group = slot;
}

void JigsawBoard::RemoveFromGroup(int slot, int card) {
    auto& list = groups_[static_cast<size_t>(slot)];
    auto at = std::find(list.begin(), list.end(), card);
    if (at != list.end()) list.erase(at);
}

void JigsawBoard::Dissolve() {
    for (auto& g : groups_) g.clear();
    for (int n = 0; n < count(); ++n) {
        int k = board_[static_cast<size_t>(n)];
        if (k < 0) continue;
        CardState& card = cards_[static_cast<size_t>(k)];
        card.indexNow = n;
        card.isConectNeighbor = {};
        AddToGroup(n, k);
    }
}

// Left and right need a column test because slot numbers run on across rows: with 3 columns, slot
// 2 + 1 is slot 3, the start of the next row. Up and down are caught by the final range test.
int JigsawBoard::Adjacent(int i, int side) const {
    int c = cols_;
    int s = -1;
    switch (side) {
        case kUp:
            s = i - c;
            break;
        case kRight:
            s = (i + 1) % c != 0 ? i + 1 : -1;
            break;
        case kDown:
            s = i + c;
            break;
        case kLeft:
            s = i % c != 0 ? i - 1 : -1;
            break;
        default:
            break;
    }
    return s >= 0 && s < count() ? s : -1;
}

// A pass ends at its first merge and the next starts again at slot 0. A pass that merges nothing
// visits every card, which completes the flags that shorter passes left unset. Sides facing the
// board's edge or an empty slot are skipped without writing their flag, so after cards have moved
// Dissolve has to clear the flags first.
ScanResult JigsawBoard::MergeScan() {
    ScanResult result;
    int n = count();
    int budget = 8 * n;
    while (budget > 0) {
        --budget;
        ++result.passes;
        bool merged = false;
        for (int i = 0; i < n && !merged; ++i) {
            int x = board_[static_cast<size_t>(i)];
            if (x < 0) continue;
            CardState& cx = cards_[static_cast<size_t>(x)];
            int a = cx.group;
            bool connected = false;
            for (int j = 0; j < 4; ++j) {
                if (cx.indexNeighbors[static_cast<size_t>(j)] == -1) continue;
                int s = Adjacent(i, j);
                if (s < 0) continue;
                int y = board_[static_cast<size_t>(s)];
                if (y < 0) continue;
                const CardState& cy = cards_[static_cast<size_t>(y)];
                // Only relative place counts: on a 3 x 3 board, cards 0 and 1 in slots 4 and 5
                // link, because each names the other on the facing side, though neither is in its
                // true slot.
                bool link = cy.indexNeighbors[static_cast<size_t>(Opposite(j))] == cx.indexTrue;
                cx.isConectNeighbor[static_cast<size_t>(j)] = link;
                if (!link || cy.indexTrue != cx.indexNeighbors[static_cast<size_t>(j)]) continue;
                connected = true;
                int b = cy.group;
                if (b == a) continue;
                std::vector<int> moved = groups_[static_cast<size_t>(b)];
                groups_[static_cast<size_t>(b)].clear();
                for (int card : moved) AddToGroup(a, card);
                merged = true;
                ++result.merges;
                break;
            }
            if (!connected) {
                // A card with no connected side goes back to the group of its own slot.
                cx.isConectNeighbor = {};
                if (cx.group != i) {
                    if (cx.group >= 0) RemoveFromGroup(cx.group, x);
                    AddToGroup(i, x);
                }
            }
        }
        if (!merged) break;
    }
    result.won = IsWon();
    return result;
}

// Slots need no check after a scan: the cards are joined by true neighbours, and the whole picture
// fits the board in only one way.
bool JigsawBoard::IsWon() const {
    for (const auto& g : groups_)
        if (static_cast<int>(g.size()) == count()) return true;
    return false;
}

void JigsawBoard::SwapCards(int a, int b) {
    if (a == b || a < 0 || b < 0 || a >= count() || b >= count()) return;
    CardState& ca = cards_[static_cast<size_t>(a)];
    CardState& cb = cards_[static_cast<size_t>(b)];
    if (ca.indexNow >= 0) board_[static_cast<size_t>(ca.indexNow)] = b;
    if (cb.indexNow >= 0) board_[static_cast<size_t>(cb.indexNow)] = a;
    std::swap(ca.indexNow, cb.indexNow);
    // The -1 holds a's place while b is replaced by a; without it, two cards of one group would
    // both end up as b. With a = 3 and b = 7, {3, 7} becomes {-1, 7}, {-1, 3} and then {7, 3}.
    if (ca.group >= 0)
        std::replace(groups_[static_cast<size_t>(ca.group)].begin(),
                     groups_[static_cast<size_t>(ca.group)].end(), a, -1);
    if (cb.group >= 0)
        std::replace(groups_[static_cast<size_t>(cb.group)].begin(),
                     groups_[static_cast<size_t>(cb.group)].end(), b, a);
    if (ca.group >= 0)
        std::replace(groups_[static_cast<size_t>(ca.group)].begin(),
                     groups_[static_cast<size_t>(ca.group)].end(), -1, b);
    std::swap(ca.group, cb.group);
}

int JigsawBoard::SideMask(int card) const {
    const auto& f = cards_[static_cast<size_t>(card)].isConectNeighbor;
    return (f[kUp] ? 1 : 0) + (f[kRight] ? 2 : 0) + (f[kDown] ? 4 : 0) + (f[kLeft] ? 8 : 0);
}

std::array<bool, 4> JigsawBoard::Notches(int card) const {
    const CardState& c = cards_[static_cast<size_t>(card)];
    const auto& f = c.isConectNeighbor;
    int i = c.indexNow;
    int w = cols_;
    // Slots of the diagonal positions; a slot outside the board holds no card.
    auto diagonal = [&](int dx, int dy) {
        int col = i % w + dx, row = i / w + dy;
        // Columns are tested apart from rows because a slot number alone would wrap: with 3
        // columns, up-left of slot 6 is row 1, column -1, which computes to slot 2 at the far end
        // of the top row.
        if (col < 0 || col >= cols_ || row < 0 || row >= rows_) return -1;
        return CardAt(row * w + col);
    };
    std::array<bool, 4> notch{};
    notch[kUpLeft] = f[kUp] && f[kLeft] && diagonal(-1, -1) != c.indexDiagonalNeighbors[kUpLeft];
    notch[kUpRight] = f[kUp] && f[kRight] && diagonal(1, -1) != c.indexDiagonalNeighbors[kUpRight];
    notch[kDownRight] = f[kDown] && f[kRight] && diagonal(1, 1) != c.indexDiagonalNeighbors[kDownRight];
    notch[kDownLeft] = f[kDown] && f[kLeft] && diagonal(-1, 1) != c.indexDiagonalNeighbors[kDownLeft];
    return notch;
}

// A group may land partly on its own slots. If its cards sit in slots 0 and 1 and land on 1 and 2,
// only slot 0 is freed and only the card in slot 2 is displaced, so that card goes to slot 0.
// Every refusal returns before the board or a card is changed.
MovePlan JigsawBoard::ApplyDrop(int groupSlot, const std::vector<int>& targets) {
    MovePlan plan;
    if (groupSlot < 0 || groupSlot >= count()) return plan;
    const std::vector<int> group = groups_[static_cast<size_t>(groupSlot)];
    if (group.empty() || targets.size() != group.size()) return plan;
    std::vector<int> chosen;
    for (size_t i = 0; i < group.size(); ++i) {
        int t = targets[i];
        if (t < 0 || t >= count() || t == cards_[static_cast<size_t>(group[i])].indexNow ||
            Contains(chosen, t))
            return plan;
        chosen.push_back(t);
    }
    std::vector<int> freed;
    for (int card : group) {
        int s = cards_[static_cast<size_t>(card)].indexNow;
        if (!Contains(chosen, s)) freed.push_back(s);
    }
    std::vector<int> displaced;
    for (int t : chosen) {
        int other = board_[static_cast<size_t>(t)];
        if (other >= 0 && !Contains(group, other) && !Contains(displaced, other)) displaced.push_back(other);
    }
    if (freed.size() < displaced.size()) return plan;
    std::vector<int> work = board_;
    // The old slots are emptied before the new ones are written. The other way round, a card that
    // landed on a slot its own group had held would be wiped out again.
    for (int card : group) work[static_cast<size_t>(cards_[static_cast<size_t>(card)].indexNow)] = -1;
    for (size_t i = 0; i < group.size(); ++i) work[static_cast<size_t>(chosen[i])] = group[i];
    for (size_t j = 0; j < displaced.size(); ++j) {
        work[static_cast<size_t>(freed[j])] = displaced[j];
        cards_[static_cast<size_t>(displaced[j])].indexNow = freed[j];
    }
    board_ = work;
    for (size_t i = 0; i < group.size(); ++i) cards_[static_cast<size_t>(group[i])].indexNow = chosen[i];
    plan.accepted = true;
    plan.moving = group;
    plan.displaced = displaced;
    return plan;
}

// Starting from the remembered slot keeps the choice steady on ties: with slot 4 remembered at
// size 3, another group of 3 does not replace it, but one of 4 does.
int JigsawBoard::LargestGroupSlot(int remembered) const {
    int best = remembered >= 0 && remembered < count() ? remembered : -1;
    size_t size = best >= 0 ? groups_[static_cast<size_t>(best)].size() : 0;
    for (int n = 0; n < count(); ++n)
        if (groups_[static_cast<size_t>(n)].size() > size) {
            best = n;
            size = groups_[static_cast<size_t>(n)].size();
        }
    return size > 0 ? best : -1;
}

// Reads the connection flags, so it needs a finished MergeScan. For joined cards 0, 1 and 3 of a 3
// x 3 picture the result is 2, 4, 4, 6, because both 1 and 3 miss card 4.
std::vector<int> JigsawBoard::MissingNeighbours(int groupSlot) const {
    std::vector<int> out;
    if (groupSlot < 0 || groupSlot >= count()) return out;
    for (int card : groups_[static_cast<size_t>(groupSlot)]) {
        const CardState& c = cards_[static_cast<size_t>(card)];
        for (int j = 0; j < 4; ++j)
            if (c.indexNeighbors[static_cast<size_t>(j)] >= 0 && !c.isConectNeighbor[static_cast<size_t>(j)])
                out.push_back(c.indexNeighbors[static_cast<size_t>(j)]);
    }
    return out;
}

bool JigsawBoard::IsInTruePosition(int groupSlot) const {
    if (groupSlot < 0 || groupSlot >= count()) return false;
    const auto& g = groups_[static_cast<size_t>(groupSlot)];
    if (g.empty()) return false;
    for (int card : g)
        if (cards_[static_cast<size_t>(card)].indexNow != cards_[static_cast<size_t>(card)].indexTrue)
            return false;
    return true;
}

MovePlan JigsawBoard::PlanTruePosition(int largestSlot, int targetGroupSlot) const {
    MovePlan plan;
    if (targetGroupSlot < 0 || targetGroupSlot >= count()) return plan;
    if (!IsInTruePosition(largestSlot) && largestSlot >= 0 && largestSlot < count())
        plan.moving = groups_[static_cast<size_t>(largestSlot)];
    for (int card : groups_[static_cast<size_t>(targetGroupSlot)]) plan.moving.push_back(card);
    if (plan.moving.empty()) return plan;
    std::vector<int> targets;
    for (int card : plan.moving) {
        const CardState& c = cards_[static_cast<size_t>(card)];
        // The second test also refuses a target group that is the largest group itself, since its
        // cards would then be listed twice.
        if (c.indexNow == c.indexTrue || Contains(targets, c.indexTrue)) {
            plan.moving.clear();
            return plan;
        }
        targets.push_back(c.indexTrue);
    }
    for (int t : targets) {
        int other = board_[static_cast<size_t>(t)];
        if (other >= 0 && !Contains(plan.displaced, other)) plan.displaced.push_back(other);
    }
    plan.accepted = true;
    return plan;
}

// Reads indexNow afresh, so the plan has to be applied before any other move. If card 4 moves from
// slot 0 to slot 4 and card 8 was there, slot 0 is emptied, card 4 is written and card 8 fills
// slot 0.
void JigsawBoard::ApplyTruePosition(const MovePlan& plan) {
    if (!plan.accepted) return;
    std::vector<int> work = board_;
    for (int card : plan.moving) work[static_cast<size_t>(cards_[static_cast<size_t>(card)].indexNow)] = -1;
    for (int card : plan.moving) {
        int t = cards_[static_cast<size_t>(card)].indexTrue;
        work[static_cast<size_t>(t)] = card;
        cards_[static_cast<size_t>(card)].indexNow = t;
    }
    board_ = work;
    size_t next = 0;
    std::vector<int> rest;
    // The displaced list can name cards that are moving themselves. Those already have their true
    // slots, so only the others are put into the empty slots, lowest first.
    for (int card : plan.displaced)
        if (!Contains(plan.moving, card)) rest.push_back(card);
    for (int n = 0; n < count() && next < rest.size(); ++n)
        if (board_[static_cast<size_t>(n)] < 0) {
            board_[static_cast<size_t>(n)] = rest[next];
            cards_[static_cast<size_t>(rest[next])].indexNow = n;
            ++next;
        }
}

}  // namespace Minigame::Tessarine
