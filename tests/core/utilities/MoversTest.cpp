/*
 * Checks components that move or resize things: dragged pieces, a sliding scroll bar, screen-ratio
 * scalers, safe-area anchors, screen capture and the tutorial hand. Drags start as world points
 * that the fixture's camera turns into screen input, so the expected positions depend on that
 * camera and the screen size. Timed motion is sampled at chosen moments, with tolerances that
 * absorb a few frames.
 */
#include <gtest/gtest.h>

#include "core/utilities/movers/MoveAll.h"
#include "core/utilities/movers/MoveLeftRight.h"
#include "core/utilities/movers/ScrollBarMove.h"
#include "core/utilities/screen/SafeAreaUI.h"
#include "core/utilities/screen/ScaleFollowScreen.h"
#include "core/utilities/screen/ScaleNguocScreen.h"
#include "core/utilities/screen/ScreenshotToImage.h"
#include "core/utilities/tutorial/TutHand.h"
#include "core/utilities/tutorial/TutMove.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::Vector2;
using engine::Vector3;

class MoversTest : public uitest::UiTest {
protected:
    // The base fixture has to be set up first, since the objects are created in its engine. The
    // tag lets Camera::main find this camera, which ScreenOf relies on.
    void SetUp() override {
        UiTest::SetUp();
        auto* camObj = E().CreateObject("Main Camera");
        camObj->setTag("MainCamera");
        camObj->transform()->setPosition({0, 0, -10});
        camObj->AddComponent<engine::Camera>();  // orthographic, half height 5
        piece = E().CreateObject("Piece");
    }
    // Screen point of a world point on z = 0.
    Vector2 ScreenOf(Vector3 world) { return engine::Camera::main(E())->WorldToScreenPoint(world).xy(); }
    engine::SceneObject* piece = nullptr;
};

TEST_F(MoversTest, MoveAllFollowsInsideItsLimitsAndIgnoresPressesOnButtons) {
    auto* mover = piece->AddComponent<MoveAll>();
    mover->pointMove = piece;
    mover->limitDown = -2;
    mover->limitUp = 2;
    mover->limitLeftRight = 1;
    // The grab offset is kept during the drag, so a pointer at x 1.5 puts the piece at 1.0 instead
    // of snapping its centre to the finger.
    Press(ScreenOf({0.5f, 0}));  // grabbed half a unit right of its centre
    MoveTo(ScreenOf({1.5f, 1}));
    uitest::ExpectNear(piece->transform()->position().xy(), {1, 1}, 0.01f);
    MoveTo(ScreenOf({10, 10}));  // the view is 5.625 units wide: right edge 2.8125 - 1
    // Both axes are clamped separately: x stops at the view edge less limitLeftRight, y at
    // limitUp.
    uitest::ExpectNear(piece->transform()->position().xy(), {1.8125f, 2}, 0.01f);
    Release(ScreenOf({10, 10}));
    EXPECT_FALSE(mover->isCanMove);

    auto* canvas = MakeCanvas("Canvas");
    int clicks = 0;
    MakeButton(canvas->gameObject(), "Btn", {0, 0}, {400, 400}, &clicks);  // over the screen centre
    Vector3 before = piece->transform()->position();
    // The same drag over empty space would move the piece, but a press that begins on a button
    // must not start one, even when the pointer then leaves it.
    Press({540, 960});
    MoveTo({540, 1200});
    Release({540, 1200});
    EXPECT_EQ(piece->transform()->position(), before);
}

TEST_F(MoversTest, AFrozenMoverIgnoresEverythingEvenTheRelease) {
    auto* mover = piece->AddComponent<MoveLeftRight>();
    mover->pointMove = piece;
    Press(ScreenOf({0, 0}));
    MoveTo(ScreenOf({1, 0}));
    // Freezing in the middle of a drag keeps the piece at x 1, where the last accepted move left
    // it.
    mover->SetStopMove(true);
    MoveTo(ScreenOf({2, 0}));
    EXPECT_NEAR(piece->transform()->position().x, 1, 0.01f);
    Release(ScreenOf({2, 0}));
    EXPECT_TRUE(mover->isCanMove);  // the release was not seen
    mover->SetStopMove(false);
    // After the freeze is lifted a new press works normally, despite the drag state left over from
    // the unseen release.
    Press(ScreenOf({2, 0}));
    MoveTo(ScreenOf({-20, 3}));  // never leaves -5..5, y unchanged
    EXPECT_NEAR(piece->transform()->position().x, -5, 0.01f);
    EXPECT_NEAR(piece->transform()->position().y, 0, 0.01f);
}

TEST_F(MoversTest, ScrollBarSlidesBackOneSecondAfterTheContentStops) {
    auto* bar = E().CreateObject("Bar");
    // The bar starts at local x 55, its resting place, and slides to -55 while the content is
    // moving.
    bar->transform()->setLocalPosition({55, 0, 0});
    auto* content = E().CreateObject("Content");
    auto* s = bar->AddComponent<ScrollBarMove>();
    s->pointMove = bar;
    s->pointCheckMove = content;
    s->Init();
    content->transform()->setPosition({0, 1, 0});
    RunSeconds(0.6);
    EXPECT_NEAR(bar->transform()->localPosition().x, -55, 0.01f);
    RunSeconds(0.5);
    content->transform()->setPosition({0, 2, 0});  // a move inside the second restarts the wait
    // At 0.9 s after the second move the bar must still be out. The next check comes 1.6 s after
    // that move, when both the wait and the slide back are over.
    RunSeconds(0.9);
    EXPECT_NEAR(bar->transform()->localPosition().x, -55, 0.01f);
    RunSeconds(0.7);
    EXPECT_NEAR(bar->transform()->localPosition().x, 55, 0.01f);
    EXPECT_FALSE(s->isInBack);
}

// The reference shape is 1080 by 1920, a ratio of 0.5625. A 1080 by 2340 screen has 0.4615, which
// is 0.8205 of that, so one scaler grows to about 1.219 and the other shrinks to 0.8205. The wider
// 1536 by 2048 screen leaves both at 1.
TEST_F(MoversTest, ScreenRatioScalers) {
    struct Case {
        int w, h;
        float follow;
    } cases[] = {{1080, 2340, 1.0f / 0.8205f}, {1536, 2048, 1.0f}, {1080, 1920, 1.0f}};
    for (const auto& c : cases) {
        // The size must be set before the objects are activated, because the scales are read right
        // after activation with no frame in between.
        E().screen().SetSize(c.w, c.h);
        auto* grow = E().CreateObject("Grow");
        grow->SetActive(false);
        grow->AddComponent<ScaleFollowScreen>();
        grow->SetActive(true);
        auto* shrink = E().CreateObject("Shrink");
        shrink->SetActive(false);
        shrink->AddComponent<ScaleNguocScreen>();
        shrink->SetActive(true);
        EXPECT_NEAR(grow->transform()->localScale().x, c.follow, 1e-3f) << c.w << "x" << c.h;
        EXPECT_NEAR(shrink->transform()->localScale().x, 1.0f / c.follow, 1e-3f) << c.w << "x" << c.h;
    }
}

TEST_F(MoversTest, SafeAreaAnchors) {
    E().screen().SetSize(1080, 2340);
    // The area starts 100 pixels up and is 2140 high, so its top is at 2240. Divided by the screen
    // height of 2340, the anchors run from about 0.043 to 0.957.
    E().screen().safeArea = engine::Rect(0, 100, 1080, 2140);
    auto* canvas = MakeCanvas("Canvas");
    auto* panel = MakeRect(canvas->gameObject(), "Safe", {0, 0}, {0, 0})->gameObject();
    panel->SetActive(false);
    panel->AddComponent<Pelican::Utils::SafeAreaUI>();
    panel->SetActive(true);
    auto* rt = panel->GetComponent<engine::RectTransform>();
    uitest::ExpectNear(rt->anchorMin(), {0, 100.0f / 2340});
    uitest::ExpectNear(rt->anchorMax(), {1, 2240.0f / 2340});
}

TEST_F(MoversTest, ScreenCaptureFreesTheOlderTexture) {
    // The live count is shared by all captured textures, so the test compares against its starting
    // value rather than zero.
    int before = CapturedTexture::LiveCount();
    auto* shot = E().CreateObject("Shot")->AddComponent<ScreenshotToImage>();
    std::vector<engine::SpriteRef> sprites;
    shot->ActTakePhotoDone = [&](engine::SpriteRef s) { sprites.push_back(s); };
    shot->xOffset = 10;
    shot->CaptureScreenshot();
    EXPECT_TRUE(sprites.empty());  // taken at the end of the frame
    RunFrames(1);
    shot->CaptureScreenshot();
    RunFrames(1);
    ASSERT_EQ(sprites.size(), 2u);
    EXPECT_EQ(sprites[1]->size, Vector2(1080, 1920));
    // The offset shifts where the capture starts reading; the sprite keeps the full screen size.
    EXPECT_EQ(shot->screenTexture->source().x, 10);
    // The list still holds both sprites, yet one texture is alive: a new capture releases the one
    // before it, and destroying the component releases the last.
    EXPECT_EQ(CapturedTexture::LiveCount(), before + 1);
    E().Destroy(shot->gameObject());
    RunFrames(1);
    EXPECT_EQ(CapturedTexture::LiveCount(), before);
}

// The tutorial hand waits its delay, runs the path at 500 units a second and starts it again at its end; the
// delayed hint shows half a second after it is asked for.
TEST_F(MoversTest, TutorialHandLoopsItsPathAndTheHintShowsLate) {
    engine::SceneObject* a = E().CreateObject("A");
    engine::SceneObject* b = E().CreateObject("B");
    a->transform()->setPosition({500, 0, 0});
    b->transform()->setPosition({500, 500, 0});
    auto* tut = E().CreateObject("Tut")->AddComponent<TutHand>();
    tut->transHands = piece;
    // From the origin the path is 500 units to A and 500 more to B, so one run takes 2 s at 500
    // units a second.
    tut->listTransPoint = {a, b};
    tut->delay = 0.5f;
    RunFrames(1);
    RunSeconds(0.4);
    uitest::ExpectNear(piece->transform()->position().xy(), {0, 0}, 1.0f);  // still waiting
    RunSeconds(1.1);                                                        // 1 s on the path
    uitest::ExpectNear(piece->transform()->position().xy(), {500, 0}, 20.0f);
    RunSeconds(0.5);
    // 1.5 s on the path is 750 units: all of the first leg and half of the second.
    uitest::ExpectNear(piece->transform()->position().xy(), {500, 250}, 20.0f);
    RunSeconds(0.7);  // the path took 2 s: 0.2 s into the next run
    // 0.2 s into the second run is 100 units from the origin, so the start delay is not repeated
    // between runs.
    uitest::ExpectNear(piece->transform()->position().xy(), {100, 0}, 20.0f);

    engine::SceneObject* hint = E().CreateObject("Hint");
    hint->SetActive(false);
    auto* move = E().CreateObject("TutMove")->AddComponent<TutMove>();
    move->objMove = hint;
    move->TurnOn();
    RunSeconds(0.4);
    EXPECT_FALSE(hint->activeSelf());
    RunSeconds(0.2);
    EXPECT_TRUE(hint->activeSelf());
}

}  // namespace
