/*
 * Plays the bubble tea game from the hub through injected mouse input and stepped frames, then
 * checks the screens, the saved level and the reported events. The fixture remembers whether the
 * button is down, and the sipping helper reads that flag to press in the calm and let go at a
 * warning. One test goes through a win, a catch, a trip home, a restart and a quit in a single
 * run, so each stage relies on the state the last one left. The other runs the time bar out.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/game/GameManager.h"
#include "core/ui/UIChooseLevel.h"
#include "core/ui/UiController.h"
#include "core/utilities/level/LevelControl.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "minigames/pets_music/bubble_tea/BubbleTeaCup.h"
#include "minigames/pets_music/bubble_tea/BubbleTeaGameManager.h"
#include "minigames/pets_music/bubble_tea/PuppetEntity.h"
#include "tests/support/game/HubRoadFixture.h"

namespace bt = Minigame::BubbleTea;

namespace {

constexpr engine::Vector2 kHoldPoint{540, 1100};

class BubbleTeaRoadTest : public testsupport::HubRoadTest {
protected:
    // Looked up anew on each call, since replay and restart load the game again and a kept pointer
    // would go stale. It can be null, so tests assert it after each load.
    bt::BubbleTeaGameManager* Game() { return E().FindObjectOfType<bt::BubbleTeaGameManager>(); }
    void Press() {
        // The input is injected first and then given one frame to be seen, so each press or
        // release also costs a frame of game time.
        engine::Input::Current()->InjectMouseDown(0, kHoldPoint);
        RunFrames(1);
        held = true;
    }
    void Release() {
        engine::Input::Current()->InjectMouseUp(0, kHoldPoint);
        RunFrames(1);
        held = false;
    }
    bool Shows(const char* what) {
        return engine::UiDriver(E()).IsVisible(std::string("BubbleTeaCanvas/").append(what));
    }
    // What a careful player does: holds while the watcher is calm and lets go at its warning, until `done`.
    template <typename Done>
    void SipCarefully(Done done, int frames = 60 * 60) {
        // The limit counts passes, and a pass that presses or releases runs two frames. Running
        // out of passes reports nothing, and the button may still be down on return, so callers
        // check the outcome and release it themselves.
        for (int i = 0; i < frames && !done(); ++i) {
            bool calm = !Shows("Warning") && !Shows("QuestionMark");
            if (calm && !held) Press();
            if (!calm && held) Release();
            RunFrames(1);
        }
    }
    bool held = false;
};

TEST_F(BubbleTeaRoadTest, SipsAddUpToAWinAndADrinkCaughtJustShortOfItLosesToTheWatcher) {
    StartApp();
    engine::UiDriver driver(E());
    ASSERT_TRUE(ClickHubTile(driver, LEVEL_NAME::LVL_BUBBLE_TEA));
    RunSeconds(2.0);
    ASSERT_NE(Game(), nullptr);
    EXPECT_EQ(E().scenes().GetSceneAt(1)->name(), "Minigame_LVL_BUBBLE_TEA");
    EXPECT_EQ(Game()->levelControl->levelText->text(), "LEVEL 1");
    EXPECT_TRUE(Shows("TextTut"));
    EXPECT_EQ(Count("corvid_level_start"), 1);
    ASSERT_FALSE(Shows("Warning")) << "the watcher waits at least 3.5 s";

    // A tap let go before the sip starts drinks nothing.
    float full = Game()->bubbleTeaCup->Height();
    // The button is down for eleven frames, one inside Press and ten here, or about 0.18 s.
    Press();
    RunFrames(10);
    Release();
    RunFrames(30);
    EXPECT_EQ(Game()->timePlay, 0.0f);
    EXPECT_EQ(Game()->bubbleTeaCup->Height(), full);

    // Sips between the watcher's looks add up to six seconds; the cup keeps its level between them.
    float lastSip = 0;
    int sips = 0;
    SipCarefully([&] {
        // The check runs before each pass, so a sip counts once, after its release, when the
        // drinking time has grown. A winning sip still held is not counted, which is why one
        // counted sip already means the win took more than one.
        if (!held && Game()->timePlay > lastSip) {
            lastSip = Game()->timePlay;
            ++sips;
            EXPECT_LT(Game()->bubbleTeaCup->Height(), full);
        }
        return Game()->isWin || Game()->isDetected;
    });
    if (held) Release();
    ASSERT_TRUE(Game()->isWin) << "caught after " << Game()->timePlay << " s of sips";
    EXPECT_GE(sips, 1) << "the win took more than one sip";
    EXPECT_FALSE(Shows("TimeBar"));
    RunSeconds(2.2);
    ASSERT_TRUE(driver.IsVisible("BubbleTeaCanvas/Screens/UIGameWin/BtnReplay"));
    ExpectOneEvent("corvid_level_win", 1);
    // The stored level counts from zero and the label and events from one: clearing level 1 stores
    // 1, shown next as "LEVEL 2".
    EXPECT_EQ(E().prefs().GetInt(bt::BubbleTeaGameManager::kLevelKey, 0), 1);

    // Level 2: sip to just short of six seconds, then keep drinking into the watcher's look. The drink stops
    // at the catch, so the second it takes the player to notice cannot win the level.
    driver.Click("BubbleTeaCanvas/Screens/UIGameWin/BtnReplay");
    RunSeconds(2.0);
    ASSERT_NE(Game(), nullptr);
    EXPECT_EQ(Game()->levelControl->levelText->text(), "LEVEL 2");
    // Stopping at 4.6 s leaves about 1.4 s to drink before the six that win, room for the hold
    // through the warning below.
    SipCarefully([&] { return Game()->timePlay >= 4.6f; });
    if (held) Release();
    for (int i = 0; i < 60 * 10 && !Shows("Warning"); ++i) RunFrames(1);
    ASSERT_TRUE(Shows("Warning"));
    Press();  // sipping during the warning is still safe...
    for (int i = 0; i < 60 * 3 && !Game()->isDetected; ++i) RunFrames(1);
    ASSERT_TRUE(Game()->isDetected) << "...but not once it looks";
    float caughtAt = Game()->timePlay;
    EXPECT_LT(caughtAt, 6.0f);
    RunSeconds(1.5);
    Release();
    EXPECT_EQ(Game()->timePlay, caughtAt) << "nothing drunk after the catch";
    EXPECT_FALSE(Game()->isWin);
    EXPECT_EQ(Game()->player->currentAnimation(), "5.bi phat hien");
    // With the 1.5 s above, the cup is checked about 3.5 s after the catch and the lose screen
    // about 7.5 s after it.
    RunSeconds(2.0);
    EXPECT_EQ(Game()->bubbleTeaCup->Height(), full) << "the cup fills back after the catch";
    RunSeconds(4.0);
    ASSERT_TRUE(driver.IsVisible("BubbleTeaCanvas/Screens/UILoseNormal/BtnNoThanks"));
    EXPECT_EQ(Game()->player->currentAnimation(), "7.bi go dau");
    auto loses = Events("corvid_level_lose");
    ASSERT_EQ(loses.size(), 1u);
    EXPECT_EQ(loses[0]["params"].value("level", 0), 2);
    EXPECT_EQ(loses[0]["params"].value("reason", ""), "lose_to_bot");
    EXPECT_EQ(Count("corvid_level_win"), 1);

    driver.Click("BubbleTeaCanvas/Screens/UILoseNormal/BtnNoThanks");
    RunSeconds(1.5);
    EXPECT_EQ(E().scenes().sceneCount(), 1);
    EXPECT_TRUE(Ui()->uiChooseLevel->IsShow());

    // After a restart the second level waits; leaving it unfinished reports a quit.
    RestartApp();
    StartApp();
    GM()->LoadAddressbleLevel(static_cast<int>(LEVEL_NAME::LVL_BUBBLE_TEA));
    RunSeconds(2.0);
    ASSERT_NE(Game(), nullptr);
    EXPECT_EQ(Game()->levelControl->levelText->text(), "LEVEL 2");
    GM()->LoadHome();
    RunSeconds(1.5);
    loses = Events("corvid_level_lose");
    // Events from before the restart are still in the list, so the quit is the second entry.
    ASSERT_EQ(loses.size(), 2u);
    EXPECT_EQ(loses[1]["params"].value("reason", ""), "quit");
}

TEST_F(BubbleTeaRoadTest, TheBarRunningOutLosesByTimeAndStopsASipInProgress) {
    StartApp();
    GM()->LoadAddressbleLevel(static_cast<int>(LEVEL_NAME::LVL_BUBBLE_TEA));
    RunSeconds(2.0);
    ASSERT_NE(Game(), nullptr);
    // Never drink while looked at: hold only in the calm, but too briefly to finish the cup in time.
    for (int i = 0; i < 60 * 40 && !Game()->isDetected; ++i) {
        bool calm = !Shows("Warning") && !Shows("QuestionMark");
        // Drinking stops at three of the six seconds needed, so the level cannot be won and only
        // the time bar can end it.
        if (calm && !held && Game()->timePlay < 3.0f) Press();
        if (held && (!calm || Game()->timePlay >= 3.0f)) Release();
        RunFrames(1);
    }
    // This flag is set by a timeout as well as by a catch; the reason in the event below tells
    // them apart.
    ASSERT_TRUE(Game()->isDetected);
    EXPECT_FALSE(Game()->isWin);
    if (held) Release();
    EXPECT_TRUE(engine::UiDriver(E()).IsVisible("BubbleTeaCanvas/Screens/UILoseNormal"));
    auto loses = Events("corvid_level_lose");
    ASSERT_EQ(loses.size(), 1u);
    EXPECT_EQ(loses[0]["params"].value("reason", ""), "time_out");
    // Ten more seconds give a late win the chance to show up in the events or the saved level.
    RunSeconds(10.0);
    EXPECT_EQ(Count("corvid_level_win"), 0);
    EXPECT_EQ(E().prefs().GetInt(bt::BubbleTeaGameManager::kLevelKey, 0), 0);
}

}  // namespace
