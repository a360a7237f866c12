#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Minigame::Tessarine {

// Sides in the order the cards keep them.
enum Side { kUp = 0, kRight = 1, kDown = 2, kLeft = 3 };
// Corners in the order the cards keep their diagonal neighbours.
enum Corner { kUpLeft = 0, kUpRight = 1, kDownRight = 2, kDownLeft = 3 };

// One card of the board: the slot it occupies, its place in the picture, its true neighbours and which
// of them sit beside it now.
struct CardState {
    int indexNow = -1;
    int indexTrue = 0;
    std::array<int, 4> indexNeighbors{-1, -1, -1, -1};
    std::array<int, 4> indexDiagonalNeighbors{-1, -1, -1, -1};
    std::array<bool, 4> isConectNeighbor{};
    int group = -1;  // the slot whose group holds the card
};

// The outcome of a drop or a booster move: which cards move to new slots and which are pushed aside.
struct MovePlan {
    bool accepted = false;
    std::vector<int> moving;
    std::vector<int> displaced;
};

// What a merge scan did.
struct ScanResult {
    int merges = 0;
    int passes = 0;
    bool won = false;
};

// The swap jigsaw's rules without any drawing: the slots, the cards, their groups, the merge scan, the
// drop and the place-a-neighbour move. Card k is the card of true index k; slot n lies in column
// n % cols and row n / cols, counted from the top-left corner. A group is named by the slot whose list
// holds it.
class JigsawBoard {
public:
    // Side mask (1 up, 2 right, 4 down, 8 left) to the index of the outline and mask sprites; -1: all four
    // sides connected, no outline.
    static constexpr std::array<int8_t, 16> kBorderMap{0, 1, 2, 5, 3, 9, 6, 11, 4, 8, 10, 14, 7, 13, 12, -1};

    // An empty board of cols x rows cards, none placed.
    void Reset(int cols, int rows);
    // Entry k of order is the slot where card k starts; false (nothing placed) unless it is a permutation.
    bool Deal(const std::vector<int>& order);
    static bool IsPermutation(const std::vector<int>& order, int count);
    // The neighbour tables of the card of true index t on a cols x rows picture.
    static void FillNeighbours(CardState& card, int t, int cols, int rows);

    int cols() const { return cols_; }
    int rows() const { return rows_; }
    int count() const { return cols_ * rows_; }
    // The card in slot n, -1 when empty or outside the board.
    int CardAt(int slot) const;
    const CardState& Card(int k) const { return cards_[static_cast<size_t>(k)]; }
    const std::vector<int>& Group(int slot) const { return groups_[static_cast<size_t>(slot)]; }
    int GroupOf(int card) const { return cards_[static_cast<size_t>(card)].group; }
    int LargestGroupSize() const;
    // Every card into the group of the slot it occupies, all connection flags cleared.
    void Dissolve();
    // Joins the groups of cards that sit beside their true neighbours, until no pass merges (at most
    // 8 x count passes), and reports whether one group holds every card.
    ScanResult MergeScan();
    bool IsWon() const;
    // Exchanges two cards: their slots, and their places in their groups.
    void SwapCards(int a, int b);

    // The connected sides as a mask, and which inner-corner notches show (up-left, up-right, down-right,
    // down-left): both sides of the corner connected and the diagonal slot not holding the true diagonal
    // neighbour.
    int SideMask(int card) const;
    std::array<bool, 4> Notches(int card) const;

    // A drop of the group of groupSlot whose cards (in the group's order) landed on these slots (-1: off
    // the board). Accepted when every card has a slot of its own that it does not already occupy and the
    // freed slots can take the displaced cards; then the board is changed. Groups stay until Dissolve.
    MovePlan ApplyDrop(int groupSlot, const std::vector<int>& targets);

    // The place-a-neighbour booster's choice: the largest group (strictly larger than the remembered one,
    // lowest slot first) and the true indices of its missing neighbours, a neighbour listed once per card
    // that misses it.
    int LargestGroupSlot(int remembered) const;
    std::vector<int> MissingNeighbours(int groupSlot) const;
    bool IsInTruePosition(int groupSlot) const;
    // Moves the largest group (unless it is in place already) and the target group to their true slots;
    // not accepted, and nothing changed, when a moving card already sits on its true slot or two share one.
    MovePlan PlanTruePosition(int largestSlot, int targetGroupSlot) const;
    void ApplyTruePosition(const MovePlan& plan);

private:
    void AddToGroup(int slot, int card);
    void RemoveFromGroup(int slot, int card);
    int Adjacent(int slot, int side) const;

    int cols_ = 0;
    int rows_ = 0;
    std::vector<int> board_;  // card per slot
    std::vector<CardState> cards_;
    std::vector<std::vector<int>> groups_;  // card lists per slot
};

}  // namespace Minigame::Tessarine
