#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/game/GameManager.h"
#include "core/ui/UIChooseLevel.h"
#include "core/ui/UiController.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/PreferenceStore.h"
#include "minigames/jigsaw_prediction/jigsaw/JigsawBoard.h"
#include "minigames/jigsaw_prediction/jigsaw/PieceCells.h"
#include "minigames/jigsaw_prediction/jigsaw/PieceManager.h"
#include "minigames/jigsaw_prediction/jigsaw/UiBrain.h"
#include "tests/support/game/HubRoadFixture.h"

namespace tj = Minigame::Tessarine;

namespace {

using engine::Vector3;

// Entry k is the slot of card k, from a layout that names the card on each slot.
std::vector<int> OrderOf(const std::vector<int>& cardOnSlot) {
    std::vector<int> order(cardOnSlot.size());
    for (size_t n = 0; n < cardOnSlot.size(); ++n)
        order[static_cast<size_t>(cardOnSlot[n])] = static_cast<int>(n);
    return order;
}

// A layout of a cols x rows board on which no card sits beside a true neighbour.
std::vector<int> Scattered(int cols, int rows) {
    const int n = cols * rows;
    for (int m = 2; m < n; ++m)
        for (int o = 0; o < n; ++o) {
            std::vector<int> layout(static_cast<size_t>(n));
            for (int s = 0; s < n; ++s) layout[static_cast<size_t>(s)] = (s * m + o) % n;
            tj::JigsawBoard board;
            board.Reset(cols, rows);
            if (!board.Deal(OrderOf(layout))) continue;
            board.MergeScan();
            if (board.LargestGroupSize() == 1) return layout;
        }
    ADD_FAILURE() << "no scattered layout of " << cols << " x " << rows;
    return {};
}

void ExpectNear(Vector3 a, Vector3 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
}

TEST(JigsawBoardSwapTest, SwappingTwoCardsExchangesTheirSlotsAndTheirPlacesInTheirGroups) {
    tj::JigsawBoard board;
    board.Reset(3, 3);
    // Cards 0 and 1 sit side by side on slots 0 and 1 and join; card 5 is in another group, on slot 8.
    ASSERT_TRUE(board.Deal(OrderOf({0, 1, 8, 3, 7, 6, 2, 4, 5})));
    board.MergeScan();
    const int pairGroup = board.GroupOf(0);
    ASSERT_EQ(board.GroupOf(1), pairGroup);
    const int lonely = board.GroupOf(5);
    ASSERT_NE(lonely, pairGroup);
    // Each card takes the other's place in its group's list.
    std::vector<int> pairAfter = board.Group(pairGroup), lonelyAfter = board.Group(lonely);
    std::replace(pairAfter.begin(), pairAfter.end(), 1, 5);
    std::replace(lonelyAfter.begin(), lonelyAfter.end(), 5, 1);

    board.SwapCards(1, 5);
    EXPECT_EQ(board.CardAt(1), 5);
    EXPECT_EQ(board.CardAt(8), 1);
    EXPECT_EQ(board.Card(5).indexNow, 1);
    EXPECT_EQ(board.Card(1).indexNow, 8);
    EXPECT_EQ(board.GroupOf(5), pairGroup);
    EXPECT_EQ(board.GroupOf(1), lonely);
    EXPECT_EQ(board.Group(pairGroup), pairAfter);
    EXPECT_EQ(board.Group(lonely), lonelyAfter);

    // A card with itself, or one off the board, changes nothing.
    board.SwapCards(5, 5);
    board.SwapCards(5, 42);
    EXPECT_EQ(board.CardAt(1), 5);
    EXPECT_EQ(board.GroupOf(5), pairGroup);
}

// The jigsaw opened at a saved level past the tutorial, dealt and at rest.
class PieceSwapTest : public testsupport::HubRoadTest {
protected:
    static tj::PieceManager* M() { return tj::PieceManager::Instance(); }
    void Open() {
        E().prefs().SetInt("IsFirstOpenTessaro", 1);
        E().prefs().SetInt("Tessaro_Level", 27);
        E().prefs().SetInt("Tessaro_Continue_Level", 1);
        GM()->LoadAddressbleLevel(static_cast<int>(LEVEL_NAME::LVL_TESSARINE));
        for (int i = 0; i < 50 && !(M() && M()->board.count() > 0); ++i) RunSeconds(0.1);
        ASSERT_NE(M(), nullptr);
        Ui()->uiChooseLevel->Show(false, false);
        RunSeconds(3.0);
    }
    // Lays the cards out as given (no two of them true neighbours) and lets them settle.
    void Install(const std::vector<int>& cardOnSlot) {
        ASSERT_TRUE(M()->board.Deal(OrderOf(cardOnSlot)));
        M()->movePiece = true;
        M()->ForceStopAndSnap();
        RunFrames(2);
    }
    Vector3 At(int slot) { return M()->GetChildAtSlot(slot)->transform()->position(); }
};

TEST_F(PieceSwapTest, ACardDroppedOnAnotherSwapsWithItAndTakesItsSlotAndGroup) {
    StartApp();
    Open();
    const int n = M()->board.count();
    ASSERT_GE(n, 4);
    Install(Scattered(M()->board.cols(), M()->board.rows()));
    ASSERT_EQ(M()->board.LargestGroupSize(), 1);

    tj::PieceChild* a = M()->GetChildAtSlot(0);
    tj::PieceChild* b = M()->GetChildAtSlot(1);
    const Vector3 home = At(0);
    const Vector3 target = At(1);
    const engine::Vector2 card = M()->cardSize;

    // Dropped more than half a card away from every other card: nothing moves.
    a->transform()->setPosition(home + Vector3{card.x * 0.5f, card.y * 0.5f, 0});
    EXPECT_FALSE(a->currentParent->CheckSwap(a, home));
    EXPECT_EQ(M()->board.CardAt(0), a->indexTrue);
    EXPECT_EQ(M()->board.CardAt(1), b->indexTrue);

    // Dropped a little off the next card's centre: the two exchange places, slots and groups.
    a->transform()->setPosition(target + Vector3{card.x * 0.3f, -card.y * 0.3f, 0});
    ASSERT_TRUE(a->currentParent->CheckSwap(a, home));
    ExpectNear(a->transform()->position(), target, "the card sits where the other was");
    ExpectNear(b->transform()->position(), home, "the other card went to the card's start");
    EXPECT_EQ(M()->board.CardAt(1), a->indexTrue);
    EXPECT_EQ(M()->board.CardAt(0), b->indexTrue);
    EXPECT_EQ(M()->board.Card(a->indexTrue).indexNow, 1);
    EXPECT_EQ(a->currentParent.get(), M()->GetParentAtSlot(1));
    EXPECT_EQ(b->currentParent.get(), M()->GetParentAtSlot(0));
    EXPECT_EQ(a->transform()->parent(), M()->GetParentAtSlot(1)->transform());
    EXPECT_EQ(b->transform()->parent(), M()->GetParentAtSlot(0)->transform());
}

TEST_F(PieceSwapTest, SwapChildrenTransformExchangesTwoWorldPositions) {
    StartApp();
    Open();
    engine::Transform* a = M()->GetChildAtSlot(0)->transform();
    engine::Transform* b = M()->GetChildAtSlot(2)->transform();
    const Vector3 pa = a->position(), pb = b->position();
    tj::PieceParent::SwapChildrenTransform(a, b);
    ExpectNear(a->position(), pb, "first");
    ExpectNear(b->position(), pa, "second");
    tj::PieceParent::SwapChildrenTransform(a, nullptr);  // a missing transform is ignored
    ExpectNear(a->position(), pb, "unchanged");
}

TEST_F(PieceSwapTest, TheWinBowGrowsTheCardContainerAfterHalfASecond) {
    StartApp();
    Open();
    engine::Transform* container = M()->pieceParent1Container->transform();
    ASSERT_NEAR(container->localScale().x, 1.0f, 1e-5f);
    M()->StartCoroutine(M()->AnimWin());
    RunSeconds(0.45);
    EXPECT_NEAR(container->localScale().x, 1.0f, 1e-5f) << "still waiting";
    RunSeconds(0.35);
    EXPECT_NEAR(container->localScale().x, 1.1f, 1e-4f);
    EXPECT_NEAR(container->localScale().y, 1.1f, 1e-4f);
}

}  // namespace
