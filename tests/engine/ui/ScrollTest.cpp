#include "engine/ui/PageSnapper.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiFixture.h"

namespace uitest {
namespace {

class ScrollTest : public UiTest {
protected:
    // A 400 px wide horizontal view over four 400 px pages laid side by side.
    void BuildPages() {
        Canvas* canvas = MakeCanvas("Canvas");
        Image* view = MakeImage(canvas->gameObject(), "Pages", {0, 0}, {400, 600});
        scroll_ = view->gameObject()->AddComponent<ScrollRect>();
        scroll_->vertical = false;
        content_ = MakeRect(view->gameObject(), "Content", {0, 0}, {1600, 600});
        content_->setAnchors({0, 0.5f}, {0, 0.5f});
        content_->setPivot({0, 0.5f});
        content_->setAnchoredPosition({0, 0});  // left edge of the content at the left edge of the view
        scroll_->content = content_;
        for (int i = 0; i < 4; ++i)
            MakeImage(content_->gameObject(), std::string("P").append(std::to_string(i)), {0, 0}, {400, 600});
        snapper_ = view->gameObject()->AddComponent<PageSnapper>();
        snapper_->onPageChanged.AddListener([this](int p) { pages_.push_back(p); });
        RunFrames(1);
    }
    ScrollRect* scroll_ = nullptr;
    RectTransform* content_ = nullptr;
    PageSnapper* snapper_ = nullptr;
    std::vector<int> pages_;
};

TEST_F(ScrollTest, NormalizedPositionMapsToContentOffset) {
    BuildPages();
    EXPECT_NEAR(scroll_->horizontalNormalizedPosition(), 0.0f, 1e-4f);
    scroll_->setHorizontalNormalizedPosition(1.0f);
    EXPECT_NEAR(content_->anchoredPosition().x, -1200, 1e-3f);
    scroll_->setHorizontalNormalizedPosition(0.5f);
    EXPECT_NEAR(content_->anchoredPosition().x, -600, 1e-3f);
    std::vector<Vector2> reported;
    scroll_->onValueChanged.AddListener([&](Vector2 v) { reported.push_back(v); });
    RunFrames(1);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NEAR(reported[0].x, 0.5f, 1e-4f);
}

TEST_F(ScrollTest, SwipesSnapToPages) {
    BuildPages();
    EXPECT_EQ(snapper_->pageCount(), 4);
    // A long swipe to the left moves one page on, however short the gesture is in time.
    Ui().Drag("Pages", {100, 0}, {-60, 0}, 4);
    EXPECT_EQ(snapper_->currentPage(), 1);
    RunSeconds(0.5);
    EXPECT_FALSE(snapper_->isSnapping());
    EXPECT_NEAR(scroll_->horizontalNormalizedPosition(), 1.0f / 3.0f, 1e-3f);
    // A short drag settles back on the same page.
    Ui().Drag("Pages", {0, 0}, {-30, 0}, 3);
    RunSeconds(0.5);
    EXPECT_EQ(snapper_->currentPage(), 1);
    EXPECT_NEAR(scroll_->horizontalNormalizedPosition(), 1.0f / 3.0f, 1e-3f);
    // Swiping right past the first page stays on it; GoToPage clamps.
    Ui().Drag("Pages", {-100, 0}, {100, 0}, 4);
    Ui().Drag("Pages", {-100, 0}, {100, 0}, 4);
    RunSeconds(0.5);
    EXPECT_EQ(snapper_->currentPage(), 0);
    snapper_->GoToPage(9, false);
    EXPECT_EQ(snapper_->currentPage(), 3);
    EXPECT_NEAR(scroll_->horizontalNormalizedPosition(), 1.0f, 1e-3f);
    EXPECT_EQ(pages_, (std::vector<int>{1, 0, 3}));
}

}  // namespace
}  // namespace uitest
