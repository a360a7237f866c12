/*
 * Plays the continue panel in two merge levels through its buttons, checking the picture it shows,
 * whether it closes and which ad placement gets counted. Each test starts the app and opens its
 * level before showing the panel, because the panel is looked up in the loaded canvas. Views are
 * counted from recorded ad_impression events, so time must run between a click and its count.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/UiDriver.h"
#include "minigames/brainrot_voice/merge/FruitsManager.h"
#include "minigames/brainrot_voice/merge/UIContinue.h"
#include "tests/minigames/brainrot_voice/merge/MergeTestKit.h"

namespace mb = Minigame::MergeBrainrot;

namespace {

// The continue panel is placed hidden in both merge scenes; nothing in the game opens it, so the test
// shows it and plays it through its buttons.
class MergeContinueTest : public mergetest::MergeTest {
protected:
    // Answers null when the canvas or its UIContinue child is missing, so callers assert on the
    // result before using it.
    mb::UIContinue* ShowPanel() {
        engine::SceneObject* canvas = engine::UiDriver(E()).Find("MergeCanvas");
        engine::Transform* t = canvas ? canvas->transform()->Find("UIContinue") : nullptr;
        if (!t) return nullptr;
        EXPECT_FALSE(t->gameObject()->activeSelf());
        t->gameObject()->SetActive(true);
        RunFrames(2);
        return t->gameObject()->GetComponent<mb::UIContinue>();
    }
    // rfind from position 0 is a prefix test: "video_fruit_revive" also counts a placement that
    // carries a suffix after it. An event without a placement reads as "" and is not counted.
    int Revives(const std::string& placement) {
        int n = 0;
        for (const auto& e : Events("ad_impression"))
            n += e["params"].value("placement", "").rfind(placement, 0) == 0 ? 1 : 0;
        return n;
    }
};

TEST_F(MergeContinueTest, TheFruitPanelRevivesTheBoardForItsVideoAndNoThanksOnlyClicks) {
    StartApp();
    Open(LEVEL_NAME::LVL_MERGE_ANIMAL);
    mb::UIContinue* panel = ShowPanel();
    ASSERT_NE(panel, nullptr);
    mb::FruitsManager* gm = mb::FruitsManager::Ins.get();
    EXPECT_TRUE(panel->objImgBrainrot->activeSelf());
    EXPECT_FALSE(panel->objImgLen->activeSelf());

    engine::UiDriver driver(E());
    ASSERT_TRUE(driver.Click("MergeCanvas/UIContinue/Panel/BtnNoThanks"));
    // As long a wait as after BtnContinue below, so a video started by this button would have time
    // to be counted.
    RunSeconds(4.0);
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    EXPECT_EQ(Revives("video_fruit_revive"), 0);

    gm->objUIBooster->SetActive(false);  // as at the end of a game
    ASSERT_TRUE(driver.Click("MergeCanvas/UIContinue/Panel/BtnContinue"));
    RunSeconds(4.0);
    EXPECT_EQ(Revives("video_fruit_revive"), 1);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    EXPECT_TRUE(gm->objUIBooster->activeSelf());  // the revive brought the board back
    EXPECT_EQ(gm->gameState, mb::GameStateFruit::INGAME);
}

TEST_F(MergeContinueTest, ALenThemeShowsItsPictureAndTheBrainrotVideoPlacement) {
    StartApp();
    // Set before Open, so the scene loads with the theme already chosen.
    E().prefs().SetInt("CurrentBrainrotMergeTheme", 1);  // the Len theme
    Open(LEVEL_NAME::LVL_BRAINROT_MERGE);
    mb::UIContinue* panel = ShowPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->objImgLen->activeSelf());
    EXPECT_FALSE(panel->objImgBrainrot->activeSelf());
    ASSERT_TRUE(engine::UiDriver(E()).Click("MergeCanvas/UIContinue/Panel/BtnContinue"));
    RunSeconds(4.0);
    EXPECT_EQ(Revives("video_brainrot_revive"), 1);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
}

}  // namespace
