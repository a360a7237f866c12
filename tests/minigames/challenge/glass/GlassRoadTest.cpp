#include <gtest/gtest.h>

#include "core/kits/MissionTime.h"
#include "core/kits/SoundAll.h"
#include "engine/storage/PreferenceStore.h"
#include "minigames/challenge/glass/GlassDownManager.h"
#include "minigames/challenge/glass/GlassSquid.h"
#include "minigames/challenge/glass/UIChooseSkinGlass.h"
#include "minigames/challenge/skeleton/SkinManagerAll.h"
#include "tests/minigames/challenge/ChallengeRoadFixture.h"

namespace {

using Challenge::Glass::GlassDownManager;

class GlassRoadTest : public challengetest::ChallengeRoadTest {
protected:
    GlassDownManager* M() { return GlassDownManager::Ins; }
    void OpenFromTile() {
        ClickTile("glass", "Glass Bridge");
        RunSeconds(1.0);
        ASSERT_EQ(E().scenes().sceneCount(), 2);
        EXPECT_EQ(E().scenes().GetSceneAt(1)->name(), "Minigame_glass");
        ASSERT_NE(M(), nullptr);
    }
    // A tap on the left or right half of the screen, away from the bars.
    void TapSide(int side) { engine::UiDriver(E()).ClickAt({side == 0 ? 270.0f : 810.0f, 1000.0f}); }
    void WaitForReveal() {
        ASSERT_TRUE(RunUntil([this] { return !M()->isStopGame; }, 6.0));
    }
    // Taps the safe side of each row, waiting for each landing; the last row's tap runs hook first.
    void CrossSafely(const std::function<void()>& beforeLastTap = {}) {
        for (int row = 0; row < GlassDownManager::kRows; ++row) {
            ASSERT_TRUE(RunUntil([this] { return !M()->isStopGame || M()->isDoneGame; }, 3.0));
            if (row == GlassDownManager::kRows - 1 && beforeLastTap) beforeLastTap();
            TapSide(M()->numChooses[static_cast<size_t>(row)]);
            EXPECT_EQ(M()->numNow, row);
        }
    }
};

TEST_F(GlassRoadTest, FromItsTileTheSafePanesCrossTheBridgeThenAWrongPaneFalls) {
    StartApp();
    OpenFromTile();
    EXPECT_EQ(GM()->typeLevelPlay, TypeLevelPlay::NORMAL);
    EXPECT_FALSE(Active("UIChooseTheme"));
    EXPECT_TRUE(Active("MissionTime"));
    // Taps during the reveal go nowhere; the safe panes light up one row after the other.
    TapSide(0);
    EXPECT_EQ(M()->numNow, -1);
    RunSeconds(1.0);
    int lit = 0;
    for (int row = 0; row < GlassDownManager::kRows; ++row)
        for (auto* side : {&M()->glassSquidLeft, &M()->glassSquidRight})
            lit += (*side)[static_cast<size_t>(row)]->objGreen->activeSelf() ? 1 : 0;
    EXPECT_EQ(lit, 1);
    WaitForReveal();
    EXPECT_TRUE(Active("LeftRight"));
    EXPECT_EQ(Starts(M()->soundAll->audioClips[2]->name), 4) << "one reveal tick for each of the four rows";

    CrossSafely();
    ASSERT_TRUE(RunUntil([this] { return M()->isDoneGame; }, 3.0));
    RunSeconds(1.5);
    EXPECT_FALSE(Active("UIGameWin"));
    RunSeconds(1.0);
    EXPECT_EQ(E().prefs().GetInt("WinGlass", 0), 1);  // saved with the win screen
    EXPECT_TRUE(Active("UIGameWin"));
    ExpectOneEvent("corvid_level_win", 1, "glass");
    Click("UIGameWin/BtnHome");
    RunSeconds(1.5);

    // After the first win the theme chooser opens; the countdown keeps running under it.
    OpenFromTile();
    EXPECT_TRUE(Active("UIChooseTheme"));
    float left = M()->missionTime->numTimeNow;
    RunSeconds(1.0);
    EXPECT_LT(M()->missionTime->numTimeNow, left - 0.9f);
    EXPECT_EQ(M()->numNow, -1);
    int offered = M()->uIChooseSkinGlass->numThemeTwo;
    EXPECT_TRUE(Click("UIChooseTheme/BtnSkinTwo"));
    EXPECT_EQ(M()->skinManager->numSkinNow, offered);
    EXPECT_EQ(E().prefs().GetInt("free_glass", 0), 1);
    WaitForReveal();
    TapSide(1 - M()->numChooses[0]);
    RunSeconds(0.8);
    EXPECT_TRUE((M()->numChooses[0] == 0 ? M()->glassSquidRight : M()->glassSquidLeft)[0]->IsBroken());
    RunSeconds(2.5);
    EXPECT_TRUE(Active("UILoseNormal"));
    ExpectOneEvent("corvid_level_lose", 1);

    RestartApp();
    StartApp();
    OpenFromTile();
    EXPECT_TRUE(Active("UIChooseTheme/BtnSkinOne/Video"));
}

TEST_F(GlassRoadTest, JumpTapsGoingOnAcrossAFallDoNotPressTheLoseScreenThatOpensUnderThem) {
    StartApp();
    OpenFromTile();
    engine::UiDriver ui(E());
    WaitForReveal();
    TapSide(1 - M()->numChooses[0]);
    // The player keeps tapping to jump right: through the fall, the splash and the lose screen's opening.
    bool opened = false;
    for (int tap = 0; tap < 20 && !opened; ++tap) {
        TapSide(1);
        RunSeconds(0.2);
        opened = Active("UILoseNormal");
    }
    ASSERT_TRUE(opened);
    // NO THANKS sits on the right half, where those taps land.
    engine::Vector2 noThanks;
    ASSERT_TRUE(ui.ScreenCenter(ScenePath("UILoseNormal/BtnNoThanks"), noThanks));
    ASSERT_GT(noThanks.x, 540.0f);
    for (int tap = 0; tap < 2; ++tap) {
        ui.ClickAt(noThanks);
        RunSeconds(0.15);
    }
    // A press begun while the screen waits and released after it does not click either.
    Press(noThanks);
    RunSeconds(1.0);
    Release(noThanks);
    RunSeconds(0.5);
    ASSERT_EQ(E().scenes().sceneCount(), 2);
    EXPECT_TRUE(Active("UILoseNormal"));
    // Once the taps have stopped, a deliberate tap goes home.
    EXPECT_TRUE(ui.ClickAt(noThanks));
    RunSeconds(1.5);
    EXPECT_EQ(E().scenes().sceneCount(), 1);
}

TEST_F(GlassRoadTest, ChallengeFromTheLobbyEndsLostWhenTheClockRunsOutDuringTheFinalJump) {
    StartApp();
    PlayChallengeAt("glass");
    RunSeconds(1.0);
    ASSERT_NE(M(), nullptr);
    EXPECT_EQ(GM()->typeLevelPlay, TypeLevelPlay::CHALLENGE);
    EXPECT_FALSE(Active("UIChooseTheme"));
    int display = GM()->LevelDisplay;
    WaitForReveal();
    CrossSafely([this] { M()->missionTime->numTimeNow = 0.3f; });
    RunSeconds(4.0);
    EXPECT_TRUE(M()->isDoneGame);
    EXPECT_TRUE(Active("UIGameLose"));
    EXPECT_FALSE(Active("UIGameWin"));
    EXPECT_EQ(GM()->LevelDisplay, display);
    EXPECT_EQ(E().prefs().GetInt("WinGlass", 0), 0);
    EXPECT_EQ(Events("corvid_level_lose").size(), 1u);
    EXPECT_TRUE(Events("corvid_level_win").empty());
}

TEST_F(GlassRoadTest, AChallengeWinLeavesTheFreePlayWinMarkUnset) {
    StartApp();
    PlayChallengeAt("glass");
    RunSeconds(1.0);
    ASSERT_NE(M(), nullptr);
    WaitForReveal();
    CrossSafely();
    ASSERT_TRUE(RunUntil([this] { return Active("UIGameWin"); }, 5.0));
    EXPECT_EQ(E().prefs().GetInt("WinGlass", 0), 0);
}

}  // namespace
