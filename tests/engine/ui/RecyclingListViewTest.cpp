#include "engine/ui/RecyclingListCell.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace uitest {
namespace {

// 100 rows of 100 px in a 450 px view (5 visible at most), with a label per row.
class RecyclingListViewTest : public UiTest, public IRecyclingListDataSource {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Canvas* canvas = MakeCanvas("Canvas");
        Image* view = MakeImage(canvas->gameObject(), "List", {0, 0}, {300, 450});
        scroll_ = view->gameObject()->AddComponent<ScrollRect>();
        scroll_->horizontal = false;
        scroll_->inertia = false;
        scroll_->content = MakeRect(view->gameObject(), "Content", {0, 0}, {300, 0});
        list_ = view->gameObject()->AddComponent<RecyclingListView>();
        list_->SetDataSource(this);
        list_->SetCellFactory([](Transform* parent) {
            SceneObject* o = parent->gameObject()->CreateChild("Cell");
            o->AddComponent<RectTransform>();
            auto* t = o->AddComponent<Text>();
            (void)t;
            return o->AddComponent<RecyclingListCell>();
        });
        list_->ReloadData();
    }
    int GetNumberOfCells(RecyclingListView&) override { return count_; }
    float GetCellViewSize(RecyclingListView&, int) override { return 100; }
    void FillCellView(RecyclingListView&, RecyclingListCell& cell, int index) override {
        cell.GetComponent<Text>()->setText("Row " + std::to_string(index));
        ++fills_;
    }
    std::vector<int> Visible() const {
        std::vector<int> out;
        for (RecyclingListCell* c : list_->activeCells()) out.push_back(c->dataIndex);
        return out;
    }

    int count_ = 100;
    int fills_ = 0;
    ScrollRect* scroll_ = nullptr;
    RecyclingListView* list_ = nullptr;
};

TEST_F(RecyclingListViewTest, ReusesViewsWhileScrolling) {
    EXPECT_EQ(Visible(), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_NEAR(list_->contentSize(), 10000, 1e-3f);
    EXPECT_NEAR(list_->scrollSize(), 9550, 1e-3f);
    // Scroll through the whole list by dragging and jumping: never more views than fit.
    Ui().Drag("List", {0, -100}, {0, 150}, 5);
    EXPECT_EQ(Visible(), (std::vector<int>{2, 3, 4, 5, 6}));
    list_->JumpToDataIndex(50);
    EXPECT_EQ(Visible(), (std::vector<int>{50, 51, 52, 53, 54}));
    list_->setScrollPosition(1e9f);
    EXPECT_EQ(Visible(), (std::vector<int>{95, 96, 97, 98, 99}));
    EXPECT_LE(list_->createdCellCount(), 6);
    // A view shows the data of the index it was last filled for.
    RecyclingListCell* last = list_->GetCellViewAtDataIndex(99);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->GetComponent<Text>()->text(), "Row 99");
    Vector3 c[4];
    last->rectTransform()->GetWorldCorners(c);
    EXPECT_NEAR(c[0].y, 960 - 225, 1e-2f);  // flush with the bottom of the view
}

TEST_F(RecyclingListViewTest, ReloadShrinksAndPoolsViews) {
    list_->JumpToDataIndex(40);
    count_ = 3;
    list_->ReloadData();
    EXPECT_EQ(Visible(), (std::vector<int>{0, 1, 2}));
    EXPECT_NEAR(list_->scrollPosition(), 0, 1e-3f);
    EXPECT_GE(list_->pooledCellCount(), 2);
    count_ = 0;
    list_->ReloadData();
    EXPECT_TRUE(Visible().empty());
    log_.Clear();
    list_->JumpToDataIndex(5);  // nothing to jump to
    EXPECT_TRUE(Visible().empty());
}

TEST_F(RecyclingListViewTest, AnEasedJumpScrollsThereOverItsTimeAndALaterJumpReplacesIt) {
    list_->JumpToDataIndex(20, 0, 0, Ease::InOutQuad, 0.8f);
    EXPECT_NEAR(list_->scrollPosition(), 0, 1e-3f);  // nothing moves before the first frame
    RunSeconds(0.2);
    EXPECT_NEAR(list_->scrollPosition(), 2000 * 0.125f, 40);  // a quarter of the time: an eighth of the way
    RunSeconds(0.2);
    EXPECT_NEAR(list_->scrollPosition(), 1000, 40);  // half the time: half the way
    RunSeconds(0.5);
    EXPECT_NEAR(list_->scrollPosition(), 2000, 1e-3f);
    EXPECT_EQ(Visible(), (std::vector<int>{20, 21, 22, 23, 24}));
    // Past the end the scroll eases to where the content stops; a jump at once stops it there.
    list_->JumpToDataIndex(99, 0, 0, Ease::InOutQuad, 0.8f);
    RunSeconds(0.4);
    float mid = list_->scrollPosition();
    EXPECT_NEAR(mid, 2000 + (9550 - 2000) * 0.5f, 150);
    list_->JumpToDataIndex(10);
    RunSeconds(0.5);
    EXPECT_NEAR(list_->scrollPosition(), 1000, 1e-3f);
}

TEST_F(RecyclingListViewTest, ARefreshStaysWhereItIsAndFillsTheCellsInViewInPlace) {
    list_->JumpToDataIndex(50);
    std::vector<RecyclingListCell*> before = list_->activeCells();
    int created = list_->createdCellCount();
    fills_ = 0;
    list_->RefreshData();
    EXPECT_NEAR(list_->scrollPosition(), 5000, 1e-3f);
    EXPECT_EQ(Visible(), (std::vector<int>{50, 51, 52, 53, 54}));
    EXPECT_EQ(list_->activeCells(), before);  // the same views, each for the same index
    EXPECT_EQ(fills_, 5);
    EXPECT_EQ(list_->createdCellCount(), created);
    // Shorter data: the view stops where the content now ends, past-the-end cells go back to the pool.
    count_ = 52;
    list_->RefreshData();
    EXPECT_NEAR(list_->scrollPosition(), 52 * 100 - 450, 1e-3f);
    EXPECT_EQ(Visible(), (std::vector<int>{47, 48, 49, 50, 51}));
    EXPECT_EQ(list_->GetCellViewAtDataIndex(47)->GetComponent<Text>()->text(), "Row 47");
    Vector3 c[4];
    list_->GetCellViewAtDataIndex(51)->rectTransform()->GetWorldCorners(c);
    EXPECT_NEAR(c[0].y, 960 - 225, 1e-2f);  // flush with the bottom of the view
    count_ = 0;
    list_->RefreshData();
    EXPECT_TRUE(Visible().empty());
    EXPECT_NEAR(list_->scrollPosition(), 0, 1e-3f);
}

}  // namespace
}  // namespace uitest
