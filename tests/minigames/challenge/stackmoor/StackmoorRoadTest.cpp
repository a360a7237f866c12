/*
 * Plays the block stacking minigame by tapping, and checks its results in free play and as a
 * challenge. A tap starts the row, and each further tap freezes the moving block; when all are
 * frozen the countdown stops and the sheep walks, and the heights of the blocks decide whether it
 * gets across. The last test turns to the challenge bar that stays around the minigames and
 * follows its camera button through several visits.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/kits/BtnCamera.h"
#include "core/kits/DeviceCamera.h"
#include "core/kits/MissionTime.h"
#include "core/ui/UIInGameChallenge.h"
#include "engine/device/CameraTexture.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/RawImage.h"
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
    // Searches anew on each call, since the controller changes with every visit to the scene, and
    // gives null when none is open.
    StackmoorLevelController* L() {
        auto found = E().FindObjectsOfType<StackmoorLevelController>();
        return found.empty() ? nullptr : found.front();
    }
    void Open(const std::function<void()>& open) {
        // A fatal failure inside a helper only returns from that helper, so it has to be checked
        // here to stop this one as well.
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
                    // Being near the line is not enough: the block must also be moving, or the tap
                    // would come before its turn.
                    return cube->IsStartMove && std::fabs(cube->transform()->position().y - LineY()) < 0.09f;
                },
                3.0));
            Tap();
        }
        // The first tap starts the row and each block takes one more, so three blocks need four
        // taps.
        EXPECT_TRUE(L()->AllFrozen());
    }
};

TEST_F(StackmoorRoadTest, FromItsTileBlocksStoppedAtTheLineCarryTheSheepOverThenAMisplacedRowLoses) {
    StartApp();
    OpenFromTile();
    EXPECT_EQ(GM()->typeLevelPlay, TypeLevelPlay::NORMAL);
    EXPECT_FALSE(Active("UIChooseTheme"));
    EXPECT_EQ(L()->skinManager->numSkinNow, 7);
    EXPECT_EQ(L()->skinManager->numBackgroundNow, 2);
    float line = LineY();
    EXPECT_GE(line, -0.5f);
    EXPECT_LE(line, 2.5f);
    EXPECT_TRUE(Active("TxtTut"));

    StackAtTheLine();
    EXPECT_TRUE(L()->isStartMoveSheep);
    float frozenAt = L()->missionTime->numTimeNow;
    RunSeconds(4.9);
    // The countdown stands exactly still while the sheep walks, so a slow crossing cannot run out
    // of time.
    EXPECT_EQ(L()->missionTime->numTimeNow, frozenAt);
    EXPECT_GT(L()->sheep->transform()->position().x, L()->posXwin);
    // The sheep is past the winning position at 4.9 s, and by 5.2 s the game counts as won.
    RunSeconds(0.3);  // won: the win event and the next level wait for the win screen
    ASSERT_EQ(L()->GameState, 2);
    EXPECT_EQ(E().prefs().GetInt("lvl_stackmoor", 0), 0);
    EXPECT_TRUE(Events("corvid_level_win").empty());
    RunSeconds(1.5);
    EXPECT_TRUE(Active("UIGameWin"));
    // The saved number is one less than the level shown: winning level 1 stores 1, and level 2
    // comes next.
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
    // Closing the chooser without a choice also lets the game go on. The click must not count as
    // the tap that starts the row, which the first block's state shows half a second later.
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
    // A loss keeps the saved level, so the chooser of level 2 appears again after the restart.
    EXPECT_EQ(E().prefs().GetInt("lvl_stackmoor", 0), 1);

    RestartApp();
    StartApp();
    OpenFromTile();
    EXPECT_TRUE(Active("UIChooseTheme"));
}

TEST_F(StackmoorRoadTest, AChallengeWinLeavesTheFreePlayLevelAloneAndATimeOutLoses) {
    StartApp();
    // A value that neither the challenge win nor a fresh start would give, so any write to the
    // free play level would show.
    E().prefs().SetInt("lvl_stackmoor", 3);
    Open([this] { PlayChallengeAt("stackmoor"); });
    EXPECT_EQ(GM()->typeLevelPlay, TypeLevelPlay::CHALLENGE);
    EXPECT_FALSE(Active("UIChooseTheme"));
    // The lobby's main camera is off while this minigame is open and has to be on again after the
    // way home.
    EXPECT_FALSE(GM()->mainCamera->gameObject()->activeSelf());
    int display = GM()->LevelDisplay;
    StackAtTheLine();
    // Covers the 5.2 s until the win and the 1.5 s until its screen, 6.7 s together.
    RunSeconds(7.0);
    EXPECT_TRUE(Active("UIGameWin"));
    EXPECT_EQ(GM()->LevelDisplay, display + 1);
    EXPECT_EQ(E().prefs().GetInt("lvl_stackmoor", 0), 3);
    EXPECT_TRUE(Events("corvid_level_win").empty());
    Click("UIGameWin/BtnHome");
    RunSeconds(1.5);
    EXPECT_TRUE(GM()->mainCamera->gameObject()->activeSelf());

    Open([this] { PlayChallengeAt("stackmoor"); });
    // No tap is made, so the row never starts and the countdown runs out.
    RunSeconds(22.0);
    EXPECT_TRUE(Active("UIGameLose"));
    EXPECT_EQ(Events("corvid_level_lose").size(), 1u);
}

// The challenge bar's camera button: stacking's challenge puts it away and gives it back when it goes; in
// another challenge a tap shows the live picture, a second tap takes it off, and the way home switches a
// running camera off and forgets it, so the next challenge starts without it.
TEST_F(StackmoorRoadTest, TheChallengeBarsCameraIsPutAwayHereAndSwitchesTheLivePictureElsewhere) {
    StartApp();
    // The bar outlasts the minigame scenes, so these pointers are taken once and used across all
    // the visits below.
    UIInGameChallenge* bar = Ui()->uiInGameChallenge.get();
    ASSERT_TRUE(bar->btnCamera);
    DeviceCamera* camera = bar->btnCamera->deviceCamera.get();
    ASSERT_NE(camera, nullptr);
    engine::SceneObject* picture = camera->imgCam->gameObject();
    engine::SceneObject* button = bar->btnCamera->gameObject();

    Open([this] { PlayChallengeAt("stackmoor"); });
    EXPECT_TRUE(bar->gameObject()->activeInHierarchy());
    EXPECT_FALSE(button->activeSelf());
    EXPECT_TRUE(engine::UiDriver(E()).Click("Canvas/UIInGameChallenge/BtnHome"));
    RunSeconds(1.5);
    EXPECT_TRUE(button->activeSelf());

    const auto& challenges = GM()->listChallenge;
    // The displayed level counts from 1 into the challenge list. If stacking is the first entry, 2
    // picks the second; otherwise 1 picks the first, which is some other game.
    int other = challenges.front() == EntryIndex("stackmoor") ? 2 : 1;
    auto openOther = [&] {
        E().prefs().SetInt("LevelDisplay", other);
        // The running manager keeps its own copy of the level, so it is set along with the stored
        // one.
        GM()->LevelDisplay = other;
        EXPECT_TRUE(engine::UiDriver(E()).Click("Canvas/UIChooseLevel/BtnChallenge"));
        RunSeconds(1.0);
        ASSERT_EQ(E().scenes().sceneCount(), 2);
        ASSERT_TRUE(button->activeInHierarchy());
    };
    auto tapCamera = [&] {
        engine::Vector2 centre;
        ASSERT_TRUE(engine::UiDriver(E()).ScreenCenter("Canvas/UIInGameChallenge/BtnCamera", centre));
        ASSERT_TRUE(engine::UiDriver(E()).ClickAt(centre));
        RunSeconds(0.5);  // the permission's answer comes a moment later
    };
    ASSERT_NO_FATAL_FAILURE(openOther());
    EXPECT_FALSE(picture->activeInHierarchy());
    // Ends on a third tap so that the camera is running for the size check and for the way home.
    for (bool on : {true, false, true}) {
        SCOPED_TRACE(on ? "on" : "off");
        ASSERT_NO_FATAL_FAILURE(tapCamera());
        EXPECT_EQ(picture->activeInHierarchy(), on);
        EXPECT_EQ(camera->isOpenCamera, on);
        EXPECT_EQ(GM()->TurnOnCam, on ? 1 : 0);
        // The texture remains after the camera is switched off; it only stops playing.
        ASSERT_TRUE(camera->webcamTexture);
        EXPECT_EQ(camera->webcamTexture->IsPlaying(), on);
    }
    // The picture covers its frame.
    engine::Vector2 frame = camera->displayBox->rect().size();
    engine::Vector2 size = camera->imgCam->rectTransform()->rect().size();
    // The picture may be larger than the frame but not smaller; half a unit allows for rounding.
    EXPECT_GE(size.x, frame.x - 0.5f);
    EXPECT_GE(size.y, frame.y - 0.5f);

    EXPECT_TRUE(engine::UiDriver(E()).Click("Canvas/UIInGameChallenge/BtnHome"));
    RunSeconds(1.5);
    EXPECT_FALSE(camera->isOpenCamera);
    EXPECT_FALSE(camera->webcamTexture->IsPlaying());
    // Looks at the picture's own switch, because activeInHierarchy would also be false if only a
    // parent were hidden.
    EXPECT_FALSE(picture->activeSelf());
    EXPECT_EQ(GM()->TurnOnCam, 0);
    ASSERT_NO_FATAL_FAILURE(openOther());
    EXPECT_FALSE(picture->activeInHierarchy());
    EXPECT_FALSE(camera->isOpenCamera);
}

}  // namespace
