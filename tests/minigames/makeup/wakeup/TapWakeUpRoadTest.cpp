/*
 * Plays the tap-to-wake level through the real app, from the hub tile to a win, a replay that is
 * lost, the way home and a restart. Taps go in as pointer input, while results are read from the
 * controller, the stored level, the canvas and the event log. Smaller tests pin down the level
 * table, the distinct picks, the order of themes, the order of the time and tap checks within a
 * frame, and a controller that finds no theme. The stored level links the runs: a win raises it, a
 * loss leaves it, and opening the level reads it.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/game/GameManager.h"
#include "core/ui/UIChooseLevel.h"
#include "core/ui/UIGameWin.h"
#include "core/ui/UILoseNormal.h"
#include "core/ui/UiController.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "minigames/makeup/wakeup/MinigameController.h"
#include "minigames/makeup/wakeup/ThemeCharacters.h"
#include "minigames/makeup/wakeup/ThemeLevel.h"
#include "minigames/makeup/wakeup/UIController.h"
#include "tests/minigames/makeup/HubRoad.h"

namespace {

namespace tw = TobiRK::Minigame::TapWakeUp;

class TapWakeUpRoadTest : public makeuptest::HubRoadTest {
protected:
    // Looked up anew on each call, so after a replay or a reopening a test has to ask again
    // instead of keeping its old pointer.
    tw::MinigameController* Game() { return E().FindObjectOfType<tw::MinigameController>(); }
    // A tap on the play area, away from every button.
    void Tap() {
        // The frame run afterwards lets the game handle this tap before the next one comes, so a
        // loop of n calls gives n separate taps.
        Driver().ClickAt({540.0f, 900.0f});
        RunFrames(1);
    }
    // Goes straight to the level without the hub tile, so the game manager must already be loaded.
    void OpenLevel() {
        GM()->LoadAddressbleLevel(static_cast<int>(LEVEL_NAME::LVL_TAP_WAKE_UP));
        RunSeconds(2.0);
    }
    // The default of -1 tells a key that was not stored from a stored 0.
    int Pref(const std::string& key, int def = -1) { return E().prefs().GetInt(key, def); }
};

TEST_F(TapWakeUpRoadTest, FromTheHubTileTheStartTapCountsAWinRaisesTheLevelAndTheNextLevelCanBeLost) {
    StartApp();
    OpenFromHub(LEVEL_NAME::LVL_TAP_WAKE_UP);
    // The minigame is loaded beside the app's own scene, which keeps index 0; that is why the way
    // home is later checked as a scene count of 1.
    ASSERT_EQ(E().scenes().GetSceneAt(1)->name(), "Minigame_LVL_TAP_WAKE_UP");
    tw::MinigameController* game = Game();
    ASSERT_NE(game, nullptr);
    EXPECT_FALSE(GM()->mainCamera->gameObject()->activeSelf());
    EXPECT_EQ(Driver().Find("WakeUpCanvas/LevelText")->GetComponent<engine::Text>()->text(), "LEVEL 1");
    EXPECT_EQ(Driver().Find("WakeUpCanvas/TapCounter/TapRequired")->GetComponent<engine::Text>()->text(),
              "/ 30");
    EXPECT_TRUE(Driver().IsVisible("WakeUpCanvas/TutFinger"));
    EXPECT_EQ(Events("corvid_level_start").size(), 1u);

    // Taps before the start do nothing; the start button's own tap is the first.
    Tap();
    EXPECT_EQ(game->currentTaps, 0);
    ASSERT_TRUE(Driver().Click("WakeUpCanvas/BtnTapToPlay"));
    RunFrames(1);
    EXPECT_EQ(game->currentTaps, 1);
    // A tap on the screen's own UI does not count.
    ClickObject(Driver().Find("WakeUpCanvas/TapCounter"));
    RunFrames(1);
    EXPECT_EQ(game->currentTaps, 1);
    // The start tap already counted as one, so 29 more reach the 30 that level 1 asks for.
    for (int i = 0; i < 29; ++i) Tap();
    EXPECT_EQ(game->currentTaps, 30);
    EXPECT_FALSE(game->playing);
    // The level is stored at once, before the win screen.
    EXPECT_EQ(Pref("Level_Tap_Wake_Up"), 2);
    RunSeconds(2.0);
    ASSERT_TRUE(game->activeTheme);
    ASSERT_TRUE(Driver().IsVisible("WakeUpCanvas/Screens/UIGameWin"));
    auto wins = Events("corvid_level_win");
    ASSERT_EQ(wins.size(), 1u);
    // The event names the level just played, although the stored level has moved on to 2 by now.
    EXPECT_EQ(wins[0]["params"].value("level", 0), 1);

    // The replay plays level 2: 40 taps in 15 s, lost by waiting.
    ASSERT_TRUE(Driver().Click("WakeUpCanvas/Screens/UIGameWin/BtnReplay"));
    RunSeconds(2.5);
    // The pointer from before the replay must not be used any more.
    game = Game();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->currentLevel, 2);
    EXPECT_EQ(game->requiredTapY, 40);
    EXPECT_FLOAT_EQ(game->durationXSeconds, 15.0f);
    EXPECT_FALSE(Driver().IsVisible("WakeUpCanvas/TutFinger"));
    ASSERT_TRUE(Driver().Click("WakeUpCanvas/BtnTapToPlay"));
    // Ten more taps on top of the start tap stay far below 40, and the 15.5 s wait then outlasts
    // the 15 s limit, so the loss can come from the clock alone.
    for (int i = 0; i < 10; ++i) Tap();
    RunSeconds(15.5);
    EXPECT_FALSE(game->playing);
    EXPECT_TRUE(game->activeTheme->boss->ReachedEnd());
    RunSeconds(3.0);
    ASSERT_TRUE(Driver().IsVisible("WakeUpCanvas/Screens/UILoseNormal"));
    auto loses = Events("corvid_level_lose");
    ASSERT_EQ(loses.size(), 1u);
    EXPECT_EQ(loses[0]["params"].value("level", 0), 2);
    EXPECT_EQ(loses[0]["params"].value("reason", ""), "stuck_level");
    // A loss neither raises nor lowers the stored level.
    EXPECT_EQ(Pref("Level_Tap_Wake_Up"), 2);

    RunSeconds(2.0);
    auto* screen = E().FindObjectOfType<tw::UIController>();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(ClickObject(screen->uiGameLose->btnNoThanks->gameObject()));
    RunSeconds(2.0);
    EXPECT_EQ(E().scenes().sceneCount(), 1);
    EXPECT_TRUE(Ui()->uiChooseLevel->IsShow());
    EXPECT_TRUE(GM()->mainCamera->gameObject()->activeSelf());

    // After a restart level 2 can come only from the preferences, not from anything the controller
    // still held in memory.
    RestartApp();
    StartApp();
    OpenLevel();
    ASSERT_NE(Game(), nullptr);
    EXPECT_EQ(Game()->currentLevel, 2);
    EXPECT_EQ(Driver().Find("WakeUpCanvas/LevelText")->GetComponent<engine::Text>()->text(), "LEVEL 2");
}

TEST_F(TapWakeUpRoadTest, TheLevelTableTheThemeOrderAndTheExtras) {
    engine::Random random;
    struct Case {
        int level, taps;
        float seconds;
    };
    for (Case c : {Case{0, 30, 20}, Case{1, 30, 20}, Case{2, 40, 15}, Case{3, 45, 15}, Case{4, 50, 20},
                   Case{5, 55, 20}}) {
        int taps = 0;
        float seconds = 0;
        // The results come back through the two references. They start at zero, so a row that was
        // not filled in would fail the checks.
        tw::MinigameController::LevelParameters(c.level, random, taps, seconds);
        EXPECT_EQ(taps, c.taps) << c.level;
        EXPECT_FLOAT_EQ(seconds, c.seconds) << c.level;
    }
    for (int i = 0; i < 50; ++i) {
        int taps = 0;
        float seconds = 0;
        // 6 + i % 5 covers levels 6 to 10 ten times over, and 11 + i below covers 11 to 60. These
        // levels draw their numbers at random, so ranges are checked instead of exact values.
        tw::MinigameController::LevelParameters(6 + i % 5, random, taps, seconds);
        EXPECT_TRUE(taps >= 60 && taps <= 69) << taps;
        EXPECT_TRUE(seconds >= 15.0f && seconds <= 20.0f) << seconds;
        tw::MinigameController::LevelParameters(11 + i, random, taps, seconds);
        EXPECT_TRUE(taps >= 70 && taps <= 89) << taps;
    }
    std::vector<std::string> four{"a", "b", "c", "d"};
    auto picked = tw::MinigameController::PickDistinct(5, four, random);
    // Five picks from four names: the first four are all different, and once the names run out the
    // fifth falls back to the first of the list. An empty list gives an empty result, not five
    // blanks.
    ASSERT_EQ(picked.size(), 5u);
    EXPECT_EQ(std::set<std::string>(picked.begin(), picked.begin() + 4).size(), 4u);
    EXPECT_EQ(picked[4], "a");
    EXPECT_TRUE(tw::MinigameController::PickDistinct(5, std::vector<std::string>{}, random).empty());

    LoadMaster();
    std::vector<std::string> themes;
    for (int level = 1; level <= 5; ++level) {
        // The level has to be stored before the scene opens, since that is when the theme is
        // chosen. Three themes take turns, so level 4 is back at the first and level 5 at the
        // second.
        E().prefs().SetInt("Level_Tap_Wake_Up", level);
        OpenLevel();
        ASSERT_NE(Game(), nullptr);
        themes.push_back(Game()->activeTheme->gameObject()->name());
    }
    EXPECT_EQ(themes, (std::vector<std::string>{"Theme_Office", "Theme_Classroom", "Theme_Bus",
                                                "Theme_Office", "Theme_Classroom"}));
}

TEST_F(TapWakeUpRoadTest, TimeIsCheckedBeforeTheTapThatWouldHaveWon) {
    LoadMaster();
    OpenLevel();
    tw::MinigameController* game = Game();
    ASSERT_NE(game, nullptr);
    game->StartGameplay();
    // Set after StartGameplay, which counts the start as a tap of its own. The level is now one
    // tap short of a win and a millisecond short of its time limit, so the next frame brings both
    // the winning tap and the time-out.
    game->currentTaps = game->requiredTapY - 1;
    game->elapsed = game->durationXSeconds - 0.001f;
    // The press is injected directly so that it lands in the very frame in which the time runs
    // out.
    engine::Input::Of(E()).InjectPointerDown(0, {540.0f, 900.0f});
    RunFrames(1);
    engine::Input::Of(E()).InjectPointerUp(0, {540.0f, 900.0f});
    RunFrames(1);
    EXPECT_FALSE(game->playing);
    // The count stays one short, which shows that the time check ended play before the tap was
    // counted.
    EXPECT_EQ(game->currentTaps, game->requiredTapY - 1);
    EXPECT_EQ(E().prefs().GetInt("Level_Tap_Wake_Up", 1), 1);  // lost: the level stays
}

TEST_F(TapWakeUpRoadTest, WithoutAThemeTheLevelSaysSoAndWaits) {
    // An empty scene gives the controller no theme to find, and the error is logged as soon as the
    // component is added.
    LoadScene("Bare", [](engine::Scene&) {});
    engine::SceneObject* o = E().CreateObject("MinigameController");
    auto* game = o->AddComponent<tw::MinigameController>();
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "no theme"));
    game->StartGameplay();
    RunFrames(2);
    EXPECT_FALSE(game->activeTheme);
    // The start tap still counts, so beginning play does not depend on a theme.
    EXPECT_EQ(game->currentTaps, 1);
}

}  // namespace
