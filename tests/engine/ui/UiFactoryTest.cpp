/*
 * Builds panels, buttons, toggles, images and scroll views through the static factory calls, then
 * checks their geometry and their behaviour under simulated taps. The fixture loads a fresh scene
 * and puts one canvas in it, and each test hangs its widgets under that canvas. Interaction tests
 * run a frame after building a widget, tap at screen coordinates, and then read the widget's state
 * and what its callback recorded.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFactory.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::UiFactory;
using engine::UiPlacement;
using engine::Vector2;

class UiFactoryTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene_ = LoadScene("UiFactoryTest", [](engine::Scene&) {});
        canvas_ = UiFactory::CreateCanvas(*scene_, "Canvas", 0);
    }
    // Press and release are injected with a frame after each, so they are handled as two separate
    // steps of one tap. When this returns, the frame after the release has already run and results
    // can be checked at once.
    void Tap(Vector2 screen) {
        engine::Input::Of(E()).InjectPointerDown(0, screen);
        RunFrames(1);
        engine::Input::Of(E()).InjectPointerUp(0, screen);
        RunFrames(1);
    }
    engine::Scene* scene_ = nullptr;
    engine::SceneObject* canvas_ = nullptr;
};

TEST_F(UiFactoryTest, PlacementsLandWhereTheirAnchorsSay) {
    struct Case {
        const char* name;
        UiPlacement placement;
        engine::Rect expected;  // in screen pixels (the canvas is 1080x1920 at scale 1)
    };
    // The expected rectangles give the bottom-left corner and the size, with y growing upwards.
    // Center counts from the middle: x is 540 + 100 - 150 = 490 and y is 960 - 200 - 50 = 710. At
    // uses its anchor as the pivot too, so the top-left panel's bottom edge is 1920 - 30 - 80 =
    // 1810. Stretch takes 40 off each side, which leaves 1080 - 80 = 1000 by 1920 - 80 = 1840.
    const Case cases[] = {
        {"center", UiPlacement::Center({100, -200}, {300, 100}), engine::Rect(490, 710, 300, 100)},
        {"top-left", UiPlacement::At({0, 1}, {20, -30}, {200, 80}), engine::Rect(20, 1810, 200, 80)},
        {"stretch", UiPlacement::Stretch(40), engine::Rect(40, 40, 1000, 1840)},
        {"bottom band", UiPlacement::Band(0, 150, 10), engine::Rect(0, 10, 1080, 150)},
    };
    RunFrames(1);
    for (const Case& c : cases) {
        engine::SceneObject* o = UiFactory::AddPanel(canvas_, c.name, c.placement);
        engine::Vector3 corners[4];
        // Corner 0 is the bottom left and corner 2 the top right, so their difference is the size.
        // No frame runs between adding the panel and this call.
        o->GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
        EXPECT_NEAR(corners[0].x, c.expected.x, 0.5f) << c.name;
        EXPECT_NEAR(corners[0].y, c.expected.y, 0.5f) << c.name;
        EXPECT_NEAR(corners[2].x - corners[0].x, c.expected.width, 0.5f) << c.name;
        EXPECT_NEAR(corners[2].y - corners[0].y, c.expected.height, 0.5f) << c.name;
    }
}

TEST_F(UiFactoryTest, ButtonClickedThroughTheEventSystemRunsItsAction) {
    int clicks = 0;
    engine::Button* button = UiFactory::AddButton(canvas_, "BtnPlay", UiPlacement::Center({0, 0}, {300, 120}),
                                                  "PLAY", [&] { ++clicks; });
    // The label sits on top of the button but must not swallow the click.
    auto* label = button->gameObject()->GetComponentInChildren<engine::Text>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "PLAY");
    RunFrames(1);
    // The button covers x 390 to 690 and y 900 to 1020, so this point is its exact centre.
    Tap({540, 960});
    EXPECT_EQ(clicks, 1);
    Tap({100, 100});  // outside
    EXPECT_EQ(clicks, 1);
    button->setInteractable(false);
    Tap({540, 960});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiFactoryTest, ToggleReportsOnlyRealChangesAndShowsItsCheckmark) {
    std::vector<bool> seen;
    engine::Toggle* toggle =
        UiFactory::AddToggle(canvas_, "TglSound", UiPlacement::Center({0, 0}, {100, 100}), true,
                             [&](bool on) { seen.push_back(on); });
    RunFrames(1);
    EXPECT_TRUE(toggle->isOn());
    // The starting value passed to the factory must not reach the callback; only the tap below may
    // add an entry.
    EXPECT_TRUE(seen.empty());
    Tap({540, 960});
    EXPECT_FALSE(toggle->isOn());
    EXPECT_EQ(seen, std::vector<bool>{false});
    EXPECT_FLOAT_EQ(toggle->graphic->canvasRenderer().GetAlpha(), 0.0f);
}

TEST_F(UiFactoryTest, ImagesAndScrollViews) {
    engine::Image* byName =
        UiFactory::AddImage(canvas_, "Icon", UiPlacement::Center({0, 0}, {50, 50}), "icon_star");
    EXPECT_EQ(byName->sprite(), engine::SpriteLibrary::Of(E()).Find("icon_star"));
    engine::Image* none = UiFactory::AddImage(canvas_, "Blank", UiPlacement::Center({0, 0}, {50, 50}), "");
    EXPECT_EQ(none->sprite(), nullptr);

    engine::ScrollRect* scroll = UiFactory::AddScrollView(
        canvas_, "List", UiPlacement::Center({0, 0}, {600, 800}), false, true, {0, 2400});
    engine::SceneObject* content = UiFactory::ContentOf(scroll);
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->name(), "Content");
    EXPECT_FALSE(scroll->horizontal);
    RunFrames(1);
    // The content keeps its own height of 2400 and does not shrink to the 800 of the view.
    EXPECT_NEAR(content->GetComponent<engine::RectTransform>()->rect().height, 2400, 0.5f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-3f);  // starts at the top
    EXPECT_EQ(UiFactory::ContentOf(nullptr), nullptr);
}

}  // namespace
