#include <gtest/gtest.h>

#include <cmath>

#include "core/kits/MissionTime.h"
#include "engine/storage/PreferenceStore.h"
#include "minigames/challenge/stackmoor/Cube.h"
#include "minigames/challenge/stackmoor/Sheep.h"
#include "minigames/challenge/stackmoor/StackmoorLevelController.h"
#include "minigames/challenge/stackmoor/StackmoorSkins.h"
#include "minigames/challenge/stackmoor/UIChooseSkinStackmoor.h"
#include "tests/minigames/challenge/ChallengeRoadFixture.h"

namespace {

using Challenge::Stackmoor::StackmoorLevelController;

class StackmoorRoadTest : public challengetest::ChallengeRoadTest {
protected:
    StackmoorLevelController* L() {
        auto found = E().FindObjectsOfType<StackmoorLevelController>();
        return found.empty() ? nullptr : found.front();
    }
    void Open(const std::function<void()>& open) {
        ASSERT_NO_FATAL_FAILURE(OpenScene(open, "Minigame_stackmoor"));
        ASSERT_NE(L(), nullptr);
    }
    void OpenFromTile() {
        Open([this] { ClickTile("stackmoor", "Block Stacking"); });
    }
    void Tap() { engine::UiDriver(E()).ClickAt({540, 1000}); }
    float LineY() { return L()->objFinishLine->transform()->position().y; }
    // Starts the row and stops every block within a frame's travel of the finish line.
    void StackAtTheLine() {
        Tap();
        for (auto& cube : L()->listCubes) {
            ASSERT_TRUE(RunUntil(
                [&] {
                    return cube->IsStartMove && std::fabs(cube->transform()->position().y - LineY()) < 0.09f;
                },
                3.0));
            Tap();
        }
        EXPECT_TRUE(L()->AllFrozen());
    }
};

TEST_F(StackmoorRoadTest, FromItsTileBlocksStoppedAtTheLineCarryTheSheepOverThenAMisplacedRowLoses) {
    StartApp();
    OpenFromTile();
    EXPECT_EQ(GM()->typeLevelPlay, TypeLevelPlay::NORMAL);
    EXPECT_FALSE(Active("UIChooseTheme"));
    EXPECT_EQ(L()->skinManager->numSkinNow, StackmoorLevelController::kFirstSkin);
    EXPECT_EQ(L()->skinManager->numBackgroundNow, StackmoorLevelController::kFirstBackground);
    float line = LineY();
    EXPECT_GE(line, -0.5f);
    EXPECT_LE(line, 2.5f);
    EXPECT_TRUE(Active("TxtTut"));

    StackAtTheLine();
    EXPECT_TRUE(L()->isStartMoveSheep);
    float frozenAt = L()->missionTime->numTimeNow;
    RunSeconds(4.9);
    EXPECT_EQ(L()->missionTime->numTimeNow, frozenAt);
    EXPECT_GT(L()->sheep->transform()->position().x, L()->posXwin);
    RunSeconds(0.3);  // won: the win event and the next level wait for the win screen
    ASSERT_EQ(L()->GameState, 2);
    EXPECT_EQ(E().prefs().GetInt("lvl_stackmoor", 0), 0);
    EXPECT_TRUE(Events("corvid_level_win").empty());
    RunSeconds(1.5);
    EXPECT_TRUE(Active("UIGameWin"));
    EXPECT_EQ(E().prefs().GetInt("lvl_stackmoor", 0), 1);
    ExpectOneEvent("corvid_level_win", 1, "stackmoor");
    Click("UIGameWin/BtnHome");
    RunSeconds(1.5);

    // Level 2 opens the chooser: the countdown waits and taps on it never start a block.
    OpenFromTile();
    EXPECT_TRUE(Active("UIChooseTheme"));
    EXPECT_FALSE(Active("TxtTut"));
    float left = L()->missionTime->numTimeNow;
    RunSeconds(1.0);
    EXPECT_EQ(L()->missionTime->numTimeNow, left);
    EXPECT_TRUE(Click("UIChooseTheme/BtnClose"));
    RunSeconds(0.5);
    EXPECT_FALSE(L()->listCubes[0]->IsStartMove);
    EXPECT_TRUE(Active("TxtTut"));
    EXPECT_LT(L()->missionTime->numTimeNow, left);
    // Blocks stopped at the top of their swing wall the sheep in.
    for (int i = 0; i <= static_cast<int>(L()->listCubes.size()); ++i) {
        Tap();
        RunFrames(1);
    }
    EXPECT_TRUE(L()->AllFrozen());
    RunSeconds(5.2);
    EXPECT_TRUE(Active("UILoseNormal"));
    ExpectOneEvent("corvid_level_lose", 2);
    EXPECT_EQ(E().prefs().GetInt("lvl_stackmoor", 0), 1);

    RestartApp();
    StartApp();
    OpenFromTile();
    EXPECT_TRUE(Active("UIChooseTheme"));
}

TEST_F(StackmoorRoadTest, AChallengeWinLeavesTheFreePlayLevelAloneAndATimeOutLoses) {
    StartApp();
    E().prefs().SetInt("lvl_stackmoor", 3);
    Open([this] { PlayChallengeAt("stackmoor"); });
    EXPECT_EQ(GM()->typeLevelPlay, TypeLevelPlay::CHALLENGE);
    EXPECT_FALSE(Active("UIChooseTheme"));
    EXPECT_FALSE(GM()->mainCamera->gameObject()->activeSelf());
    int display = GM()->LevelDisplay;
    StackAtTheLine();
    RunSeconds(7.0);
    EXPECT_TRUE(Active("UIGameWin"));
    EXPECT_EQ(GM()->LevelDisplay, display + 1);
    EXPECT_EQ(E().prefs().GetInt("lvl_stackmoor", 0), 3);
    EXPECT_TRUE(Events("corvid_level_win").empty());
    Click("UIGameWin/BtnHome");
    RunSeconds(1.5);
    EXPECT_TRUE(GM()->mainCamera->gameObject()->activeSelf());

    Open([this] { PlayChallengeAt("stackmoor"); });
    RunSeconds(22.0);
    EXPECT_TRUE(Active("UIGameLose"));
    EXPECT_EQ(Events("corvid_level_lose").size(), 1u);
}

}  // namespace
