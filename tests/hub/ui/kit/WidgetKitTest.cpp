/*
 * Drives the small interface widgets through clicks, direct calls and elapsed frames, and checks
 * what they leave on screen: text, sprites, sizes, scales and texture offsets. Every test begins
 * with a fresh canvas and builds its widget by hand, assigning the references the widget works on.
 * Time-based widgets are checked at chosen moments, so the order of the frame runs is part of each
 * test. Several cases cover input a widget must leave alone, such as a picture without a size or a
 * tab past the limit.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/utilities/tutorial/UITut.h"
#include "core/utilities/tutorial/typeWriterUI.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "hub/ui/kit/widgets/BackgroundScroll.h"
#include "hub/ui/kit/widgets/ButtonToggleManager.h"
#include "hub/ui/kit/widgets/ImageScaler.h"
#include "hub/ui/kit/widgets/ScaleJumpAnim.h"
#include "hub/ui/kit/widgets/SyncTextSize.h"
#include "hub/ui/kit/widgets/UIToggle.h"
#include "hub/ui/kit/widgets/UIToggleGroup.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using namespace engine;

// The canvas is made for each test during set-up, so the helpers and tests can use canvas_ without
// a null check.
class WidgetKitTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        canvas_ = MakeCanvas("Canvas")->gameObject();
    }
    Text* Label(const std::string& name, Vector2 size = {600, 100}) {
        return MakeRect(canvas_, name, {0, 0}, size)->gameObject()->AddComponent<Text>();
    }
    SceneObject* canvas_ = nullptr;
};

TEST_F(WidgetKitTest, TheTypewriterShowsOneMoreCharacterEachStepWithTheCursorOnlyWhileTyping) {
    struct Case {
        std::string cursor;
        std::vector<std::string> steps;
    };
    const std::string text = "a\xC3\xB1\xE2\x82\xAC";  // "a", "n with tilde", "euro": 1, 2 and 3 bytes
    for (const Case& c : {Case{"", {"a", "a\xC3\xB1", text}}, Case{"_", {"a_", "a\xC3\xB1_", text + "_"}}}) {
        SCOPED_TRACE(c.cursor);
        Text* label = Label("Typed");
        auto* writer = label->gameObject()->AddComponent<typeWriterUI>();
        writer->_text = label;
        writer->leadingChar = c.cursor;
        writer->ChangeText(text);
        // Text grows by whole characters, not bytes: the shown lengths are 1, 3 and 6 bytes.
        // Stopping at 2 bytes would cut the second character in half.
        for (const std::string& step : c.steps) {
            // The check comes before the wait, so the first character must already be there when
            // ChangeText returns. Each further one takes another 0.1 s.
            EXPECT_EQ(label->text(), step);
            RunSeconds(0.1);
        }
        // The wait after the last step also ends the typing, and only then does the cursor go
        // away.
        EXPECT_EQ(label->text(), text);
        EXPECT_FALSE(writer->isTyping());
        E().Destroy(label->gameObject());
        RunFrames(1);
    }
}

TEST_F(WidgetKitTest, TheTutorialBoxTypesItsLine) {
    SceneObject* box = canvas_->CreateChild("UITut");
    auto* tut = box->AddComponent<Pelican::UITut>();
    Text* label = Label("Line");
    auto* writer = label->gameObject()->AddComponent<typeWriterUI>();
    writer->_text = label;
    tut->textTut = writer;
    tut->InitScar();
    EXPECT_EQ(label->text(), "M");
    // The line has 20 characters. At about 0.1 s each it takes some 2 s, so 3 s is enough for all
    // of it.
    RunSeconds(3.0);
    EXPECT_EQ(label->text(), "MOVE HAND TO SUTURE!");
}

TEST_F(WidgetKitTest, ATabBarSelectsEachOfItsThreeTabsIgnoresTheShownOneAndHasNoFourth) {
    auto* bar = canvas_->CreateChild("Tabs")->AddComponent<ButtonToggleManager>();
    auto selected = std::make_shared<Sprite>("TabOn");
    bar->selectedSprite = selected;
    bar->defaultSprite = std::make_shared<Sprite>("TabOff");
    std::vector<Image*> images;
    // Four tabs are built although the bar handles three, so that the last one can show what
    // happens past the limit.
    for (int i = 0; i < 4; ++i) {
        // The tabs stand at x = -300, -100, 100 and 300 and are 180 wide, which leaves gaps of 20,
        // so a click on one cannot land on its neighbour.
        Button* b =
            MakeButton(canvas_, "Tab" + std::to_string(i), {-300.0f + 200 * i, -800}, {180, 92}, nullptr);
        bar->buttonsTab.emplace_back(b);
        images.push_back(b->GetComponent<Image>());
        // Button, image and page are matched by index, so all three lists must be filled in the
        // same order.
        bar->buttonImages.emplace_back(images.back());
        bar->panels.emplace_back(canvas_->CreateChild("Page" + std::to_string(i)));
    }
    RunFrames(1);
    RunSeconds(0.3);
    EXPECT_TRUE(bar->panels[0]->activeSelf());
    // The shown tab grows from its built height of 92 to 132. After the first frame that is tab 0,
    // without any click.
    EXPECT_NEAR(images[0]->rectTransform()->sizeDelta().y, 132.0f, 1e-3f);
    EXPECT_EQ(bar->tweenHeight.size(), 3u);

    ASSERT_TRUE(Ui().Click("Canvas/Tab2"));
    RunSeconds(0.1);
    // Out-back: the tab overshoots its height on the way.
    EXPECT_GT(images[2]->rectTransform()->sizeDelta().y, 132.0f);
    RunSeconds(0.2);
    EXPECT_TRUE(bar->panels[2]->activeSelf());
    EXPECT_FALSE(bar->panels[0]->activeSelf());
    EXPECT_EQ(images[2]->sprite(), selected);
    EXPECT_NEAR(images[2]->rectTransform()->sizeDelta().y, 132.0f, 1e-3f);
    EXPECT_NEAR(images[0]->rectTransform()->sizeDelta().y, 92.0f, 1e-3f);

    // Comparing handles shows whether a click started a new tween. Heights alone would not tell,
    // as a restarted tween would end at the same value.
    TweenHandle before = bar->tweenHeight[2];
    ASSERT_TRUE(Ui().Click("Canvas/Tab2"));
    EXPECT_TRUE(bar->tweenHeight[2] == before);  // nothing restarted

    // A fourth tab is past the bar's limit: it stays hidden and its button does nothing.
    Ui().Click("Canvas/Tab3");
    // This goes around the button, so the limit has to hold inside TogglePanel as well and not
    // just in the click handling.
    bar->TogglePanel(3, true);
    RunSeconds(0.3);
    EXPECT_FALSE(bar->panels[3]->activeSelf());
    EXPECT_TRUE(bar->panels[2]->activeSelf());
    EXPECT_NEAR(images[3]->rectTransform()->sizeDelta().y, 92.0f, 1e-3f);
}

TEST_F(WidgetKitTest, AToggleGroupShowsTheOnOrOffLookThenRunsItsAction) {
    Button* b = MakeButton(canvas_, "Switch", {0, 0}, {200, 100}, nullptr);
    auto* toggle = b->gameObject()->AddComponent<engine::Toggle>();
    auto* group = b->gameObject()->AddComponent<Pelican::UIToggleGroup>();
    auto on = std::make_shared<Sprite>("SwitchOn");
    auto off = std::make_shared<Sprite>("SwitchOff");
    // The order is fixed: the look for on comes first, the look for off second.
    group->sprites = {on, off};
    std::vector<std::string> calls;
    Image* image = b->GetComponent<Image>();
    // The sprite is read inside the action, at the moment it is called. That proves the look has
    // changed before the action runs, which a check after the calls could not.
    group->actionOn = [&] { calls.push_back(image->sprite() == on ? "on, on look" : "on, wrong look"); };
    group->ActionOff = [&] { calls.push_back(image->sprite() == off ? "off, off look" : "off, wrong look"); };
    RunFrames(1);
    toggle->setIsOn(true);
    toggle->setIsOn(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"on, on look", "off, off look"}));
}

TEST_F(WidgetKitTest, AToggleWithoutSpritesStillFlips) {
    Button* b = MakeButton(canvas_, "Toggle", {0, 0}, {200, 100}, nullptr);
    auto* toggle = b->gameObject()->AddComponent<Pelican::UIToggle>();
    toggle->AutoSetup();
    RunFrames(1);
    // The image's sprite is noted after set-up. With no on and off sprites assigned, two flips
    // must leave it as it was and not clear it.
    auto sprite = b->GetComponent<Image>()->sprite();
    ASSERT_TRUE(Ui().Click("Canvas/Toggle"));
    EXPECT_EQ(toggle->currentState, Pelican::State::OFF);
    ASSERT_TRUE(Ui().Click("Canvas/Toggle"));
    EXPECT_EQ(toggle->currentState, Pelican::State::ON);
    EXPECT_EQ(b->GetComponent<Image>()->sprite(), sprite);
}

TEST_F(WidgetKitTest, FittingAndScrollingLeaveThingsAloneWithoutASize) {
    Image* picture = MakeImage(canvas_, "Picture", {0, 0}, {10, 10});
    picture->gameObject()->SetActive(false);
    auto* scaler = picture->gameObject()->AddComponent<Pelican::ImageScaler>();
    scaler->SetSprite(std::make_shared<Sprite>("Wide", Vector2{800, 200}), true);
    EXPECT_FLOAT_EQ(picture->transform()->localScale().x, 0.5f);  // 400 / 800 fits the width
    EXPECT_FLOAT_EQ(picture->transform()->localScale().y, 0.5f);
    // A width of 0 would mean dividing by zero, so an empty sprite leaves the scale from the
    // previous one, 0.5, in place.
    scaler->SetSprite(std::make_shared<Sprite>("Empty", Vector2{0, 0}), true);
    EXPECT_FLOAT_EQ(picture->transform()->localScale().x, 0.5f);

    auto* raw = MakeRect(canvas_, "Back", {0, 0}, {1080, 1920})->gameObject()->AddComponent<RawImage>();
    auto* scroll = raw->gameObject()->AddComponent<BackgroundScroll>();
    scroll->rawImage = raw;
    scroll->scrollSpeed = {0.6f, -0.6f};
    RunFrames(1);
    EXPECT_FLOAT_EQ(raw->uvRect.width, 1.0f);  // no texture size: kept
    // 0.6 a second for 2 s gives 1.2, which wraps to 0.2, and the other axis goes from -1.2 to
    // -0.2. One frame moves the offset by 0.01, so the tolerance of 0.02 covers the extra frame
    // run before.
    RunSeconds(2.0);
    // The offset wraps but keeps its sign.
    EXPECT_NEAR(raw->uvRect.x, 0.2f, 0.02f);
    EXPECT_NEAR(raw->uvRect.y, -0.2f, 0.02f);

    auto* sized = MakeRect(canvas_, "Tiled", {0, 0}, {1080, 1920})->gameObject()->AddComponent<RawImage>();
    sized->textureSize = {270, 480};
    sized->gameObject()->AddComponent<BackgroundScroll>()->rawImage = sized;
    RunFrames(1);
    // The pattern repeats as often as the texture fits into the rectangle: 1080 / 270 = 4 across
    // and 1920 / 480 = 4 down.
    EXPECT_FLOAT_EQ(sized->uvRect.width, 4.0f);
    EXPECT_FLOAT_EQ(sized->uvRect.height, 4.0f);
}

TEST_F(WidgetKitTest, AJumpingObjectWaitsAMomentThenPunchesItsScaleWithoutEnd) {
    SceneObject* house = canvas_->CreateChild("House");
    house->AddComponent<ScaleJumpAnim>();
    RunFrames(1);  // the first frame
    EXPECT_FLOAT_EQ(house->transform()->localScale().x, 1.0f);
    // The largest swing away from the rest scale over the next fifth of a second, per axis.
    auto swing = [&](int axis) {
        float most = 0.0f;
        // Twelve frames make a fifth of a second at 60 frames a second. Each call moves time on,
        // so the order of the swing calls decides which part of the motion is measured.
        for (int f = 0; f < 12; ++f) {
            RunFrames(1);
            Vector3 scale = house->transform()->localScale();
            // The absolute difference is taken because a punch can swing to both sides of the rest
            // scale of 1.
            most = std::max(most, std::fabs((axis == 0 ? scale.x : axis == 1 ? scale.y : scale.z) - 1.0f));
        }
        return most;
    };
    EXPECT_GT(swing(0), 0.02f);
    RunSeconds(3.8);  // on to the start of the tenth punch
    // Movement this late, about 4 s after the first check, shows that the punch repeats instead of
    // playing once.
    EXPECT_GT(swing(1), 0.02f);
    EXPECT_FLOAT_EQ(swing(2), 0.0f);  // the depth axis is left alone
}

TEST_F(WidgetKitTest, LabelsShareTheTightestFitAndEndWithAutoSizeOff) {
    Text* shortLabel = Label("Short", {300, 60});
    shortLabel->setText("OK");
    Text* longLabel = Label("Long", {300, 60});
    longLabel->setText("A MUCH LONGER BUTTON TEXT");
    for (Text* t : {shortLabel, longLabel}) t->resizeTextMaxSize = 40;
    // Only the long label needs best fit switched on here, so that the size it shrinks to can be
    // read as the expected result.
    longLabel->resizeTextForBestFit = true;
    const int tight = longLabel->appliedFontSize();
    // If the long text fitted at 40, both labels would have that size anyway and the checks below
    // would prove nothing.
    ASSERT_LT(tight, 40);
    Pelican::SyncTextSize::Sync({shortLabel, longLabel});
    for (Text* t : {shortLabel, longLabel}) {
        // The short label would fit at 40 by itself but must take the smaller size of the long
        // one.
        EXPECT_EQ(t->fontSize(), tight);
        // With best fit left on, a label could choose its own size again and drift away from the
        // shared one.
        EXPECT_FALSE(t->resizeTextForBestFit);
    }
}

}  // namespace
