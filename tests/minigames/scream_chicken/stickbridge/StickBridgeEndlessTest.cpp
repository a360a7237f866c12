/*
 * These tests play endless runs through the real screens, from the mode chooser to the end screen,
 * and on to replay, home and an app restart. Each step reads the next platform, bridges to its
 * middle and adds up the points it should bring, and that sum is compared with the run's score,
 * the score text and the stored best. A run ends with a bridge too short to land, after which the
 * revive offer is declined or left to time out. Both endings lead to the endless end screen and
 * count as a win event, not a lose event.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/data/ScreamChickenDataManager.h"
#include "core/game/GameManager.h"
#include "core/ui/UIChooseLevel.h"
#include "core/ui/UiController.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/scream_chicken/stickbridge/SBridge_EndlessManager.h"
#include "tests/minigames/scream_chicken/stickbridge/StickBridgeRoad.h"

namespace {

using Quillo::Minigame::HoriEndless::ScreamChickenDataManager;
using Quillo::Minigame::StickBridge::SBridge_EndlessManager;
using Quillo::Minigame::StickBridge::SBridge_LevelManager;
using Quillo::Minigame::StickBridge::SBridge_Platform;
using stickbridgetest::StickBridgeRoadTest;

// The level name that endless events carry; start and win events are filtered by it.
constexpr const char* kEndless = "lvl_scream_chicken_endless";
constexpr const char* kBestKey = "STICK_BRIDGES_ENDLESS_HIGHSCORE";

class StickBridgeEndlessTest : public StickBridgeRoadTest {
protected:
    SBridge_EndlessManager* Run() { return M()->EndlessManager(); }
    // The pillar's sprite width tells the platform templates apart: the first template is 1.8
    // wide.
    static float Width(SBridge_Platform* p) {
        return p->transform()->Find("Pillar")->gameObject()->GetComponent<engine::SpriteRenderer>()->size().x;
    }
    // One step: a bridge to the middle of the next platform (catching its pick-up, if any); answers the
    // points it should bring.
    int Step() {
        // The platform and its pick-up are read before the bridge is built, because after the
        // arrival NextPlatform() means the one behind it and the pick-up may be gone. The checks
        // are EXPECTs since a method that returns a value cannot use ASSERT.
        SBridge_Platform* next = Run()->NextPlatform();
        int points = next->HasItem() ? 2 : 1;
        float half = Width(next) * 0.5f;
        BridgeTo(next, half);
        EXPECT_TRUE(UntilReady(15.0));
        EXPECT_EQ(Chicken()->CurrentPlatform(), next);
        return points;
    }
    // A hold of 0.2 seconds gives a bridge too short to reach the next platform, so the chicken
    // falls and the revive offer appears.
    void FallAndDecline() {
        Hold(0.2);
        ASSERT_TRUE(RunUntil([this] { return Shown("UiRevive"); }, 6.0));
        ClickUi("UiRevive/BtnNoThanks");
        RunSeconds(0.5);
        ASSERT_TRUE(Shown("UiEndlessEndgame"));
    }
};

TEST_F(StickBridgeEndlessTest, RunsScoreArrivalsAndCatchesKeepTheBestAndReplayUntilHome) {
    StartApp();
    Open();
    ASSERT_TRUE(ClickUi("UiChooseControl/BtnEndless"));
    RunFrames(2);
    EXPECT_TRUE(ScreamChickenDataManager::GetEndless());
    EXPECT_EQ(GM()->MINIGAME_CURRENT_MODE, 0);
    EXPECT_FALSE(Shown("Overlay/TxtLevel"));
    EXPECT_FALSE(Shown("UiIngame"));
    EXPECT_TRUE(Shown("Overlay/ObjectScore"));
    EXPECT_EQ(TextOf("Overlay/ObjectScore/TxtScore"), "0");
    auto starts = EventsOf("corvid_level_start", kEndless);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0]["params"]["level"], 1);

    // Each arrival scores one and a caught pick-up one more; the best is saved as it is beaten.
    int expected = 0;
    bool caughtOne = false;
    // A step brings 1 or 2 points, so the loop ends at 10 or 11. The store starts without a best,
    // so every new score is also the new best and must be saved at once, not at the end of the
    // run.
    while (expected < 10) {
        caughtOne = caughtOne || Run()->NextPlatform()->HasItem();
        expected += Step();
        EXPECT_EQ(Run()->Score(), expected);
        EXPECT_EQ(TextOf("Overlay/ObjectScore/TxtScore"), std::to_string(expected));
        EXPECT_EQ(Key(kBestKey), expected);
    }
    EXPECT_TRUE(caughtOne);
    const auto& platforms = Run()->Platforms();
    for (size_t i = 1; i < platforms.size(); ++i) {
        float step = platforms[i]->transform()->position().x - platforms[i - 1]->transform()->position().x;
        EXPECT_GE(step, 2.0f);
        EXPECT_LE(step, 9.5f);
    }
    // The first run: the two start platforms and the next five from the first template, then any.
    ASSERT_GT(platforms.size(), 9u);
    // Indices 0 and 1 are the start platforms and 2 to 6 the next five, all 1.8 wide. From index 7
    // the template is drawn freely, so it is enough that one width differs.
    for (size_t i = 0; i < 7; ++i) EXPECT_FLOAT_EQ(Width(platforms[i].get()), 1.8f) << i;
    bool other = false;
    for (size_t i = 7; i < platforms.size(); ++i) other = other || Width(platforms[i].get()) != 1.8f;
    EXPECT_TRUE(other);

    // The end: a new best with confetti, reported as an endless win; the first run is over.
    int score = Run()->Score();
    FallAndDecline();
    EXPECT_EQ(TextOf("UiEndlessEndgame/TxtYourScore"), std::to_string(score));
    EXPECT_EQ(TextOf("UiEndlessEndgame/TxtBestScore"), std::to_string(score));
    EXPECT_TRUE(Shown("UiEndlessEndgame/ObjConfetti"));
    EXPECT_TRUE(Shown("UiEndlessEndgame/ObjNewBest"));
    auto wins = EventsOf("corvid_level_win", kEndless);
    ASSERT_EQ(wins.size(), 1u);
    EXPECT_EQ(wins[0]["params"]["level"], 1);
    EXPECT_EQ(Key("_IS_FIRST_TIME_SBRIDGE_ENDLESS"), 1);

    // Replay stays in endless mode; later runs draw any template for the platforms made during play.
    ClickUi("UiEndlessEndgame/BtnReplay");
    RunSeconds(2.0);
    EXPECT_NE(std::find(placements.begin(), placements.end(), "it_rlay_endless_LVL_SCREAM_CHICKEN"),
              placements.end());
    ASSERT_NE(M(), nullptr);
    EXPECT_TRUE(M()->IsEndless());
    EXPECT_FALSE(Shown("UiChooseControl"));
    ASSERT_TRUE(Shown("UiChooseInstrument"));
    ASSERT_TRUE(ClickUi("UiChooseInstrument/BtnClose"));
    RunFrames(2);
    EXPECT_EQ(TextOf("Overlay/ObjectScore/TxtBest"), std::to_string(score));
    for (int i = 0; i < 5; ++i) Step();
    // Fetched anew for the replayed run. Only the two start platforms are fixed this time, so the
    // free draw already begins at index 2.
    const auto& again = Run()->Platforms();
    EXPECT_FLOAT_EQ(Width(again[0].get()), 1.8f);
    EXPECT_FLOAT_EQ(Width(again[1].get()), 1.8f);
    other = false;
    for (size_t i = 2; i < again.size(); ++i) other = other || Width(again[i].get()) != 1.8f;
    EXPECT_TRUE(other);
    // A run below the best: no confetti, the old best stays.
    int second = Run()->Score();
    // The checks below hold only for a run under the best, so the test stops here if the five
    // steps scored too much.
    ASSERT_LT(second, score);
    FallAndDecline();
    EXPECT_FALSE(Shown("UiEndlessEndgame/ObjConfetti"));
    EXPECT_EQ(TextOf("UiEndlessEndgame/TxtBestScore"), std::to_string(score));
    EXPECT_EQ(Key(kBestKey), score);

    // Home clears the mode: after a restart the tile opens the mode chooser, the best is kept.
    ClickUi("UiEndlessEndgame/BtnHome");
    RunSeconds(2.0);
    EXPECT_TRUE(Ui()->uiChooseLevel->IsShow());
    EXPECT_NE(std::find(placements.begin(), placements.end(), "it_home_endless_LVL_SCREAM_CHICKEN"),
              placements.end());
    EXPECT_FALSE(ScreamChickenDataManager::GetEndless());
    // The restart shows that the cleared mode and the best both come from storage and not from
    // memory.
    RestartApp();
    StartApp();
    Open();
    EXPECT_TRUE(Shown("UiChooseControl"));
    EXPECT_EQ(Key(kBestKey), score);
}

TEST_F(StickBridgeEndlessTest, TheReviveCountdownEndsARunOnItsEndScreen) {
    E().prefs().SetInt(SBridge_LevelManager::kFirstTimeKey, 1);
    // A best set beforehand lets a run without any arrival end below it, so the end screen must
    // keep showing 4 and no new best.
    E().prefs().SetInt(kBestKey, 4);
    StartApp();
    Open();
    ASSERT_TRUE(ClickUi("UiChooseControl/BtnEndless"));
    RunFrames(2);
    ASSERT_TRUE(ClickUi("UiChooseInstrument/BtnClose"));
    RunFrames(2);
    EXPECT_EQ(TextOf("Overlay/ObjectScore/TxtBest"), "4");
    Hold(0.2);
    ASSERT_TRUE(RunUntil([this] { return Shown("UiRevive"); }, 6.0));
    // Just past the five second countdown, without touching the revive screen.
    RunSeconds(5.3);
    EXPECT_TRUE(Shown("UiEndlessEndgame"));
    EXPECT_EQ(TextOf("UiEndlessEndgame/TxtBestScore"), "4");
    EXPECT_FALSE(Shown("UiEndlessEndgame/ObjNewBest"));
    // Leaves time for a second ending to be reported, which the count of one win event rules out.
    RunSeconds(6.0);
    EXPECT_EQ(EventsOf("corvid_level_win", kEndless).size(), 1u);
    EXPECT_TRUE(Events("corvid_level_lose").empty());
}

}  // namespace
