/*
 * Plays the throwing-ball minigame from its hub tile to its results, with injected clicks and
 * swipes in place of a player. One test goes through a first win, a replay lost by standing idle,
 * the way home and an app restart; the other leaves while the tutorial holds the clock. Each step
 * relies on the state the one before left, so the waits between them follow the game's own delays.
 * Results are read from the manager, the stored level and the reported events.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game/GameManager.h"
#include "core/ui/PopUpUnlockLevel.h"
#include "core/ui/UIChooseLevel.h"
#include "core/ui/UIChooseSkinAll.h"
#include "core/ui/UIGameWin.h"
#include "core/ui/UILoseNormal.h"
#include "core/ui/UiController.h"
#include "core/utilities/level/LevelControl.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "minigames/tap_timing/throwing/ThrowBallPlayer.h"
#include "minigames/tap_timing/throwing/ThrowPoint.h"
#include "minigames/tap_timing/throwing/ThrowingBallManager.h"
#include "tests/support/game/HubRoadFixture.h"

namespace tb = MiniGame::ThrowingBall;

namespace {

// Holds a zero-based level: a stored 0 shows as "LEVEL 1", and a win there stores 1.
constexpr const char* kLevelKey = "Level_ThrowingBall";

class ThrowingBallRoadTest : public testsupport::HubRoadTest {
protected:
    // Looked up anew on each call, because a replay builds the scene again and going home leaves
    // the instance null.
    tb::ThrowingBallManager* M() { return tb::ThrowingBallManager::Instance; }
    // A failed ASSERT here returns from this helper only, so the calling test carries on with its
    // next line.
    void OpenFromTile(engine::UiDriver& driver) {
        ASSERT_TRUE(ClickHubTile(driver, LEVEL_NAME::LVL_THROWING_BALL));
        RunSeconds(0.5);
        PopUpUnlockLevel* unlock = Ui()->uiChooseLevel->popUpUnlockLevel.get();
        if (unlock && unlock->IsShow()) {
            // The video button stays active until enough videos have been watched; the cap of six
            // keeps a button that never goes away from hanging the test.
            for (int video = 0; video < 6 && unlock->btnUnlockVideo->gameObject()->activeInHierarchy();
                 ++video) {
                ASSERT_TRUE(ClickObject(driver, unlock->btnUnlockVideo->gameObject()));
                RunSeconds(3.5);
            }
            ASSERT_TRUE(ClickObject(driver, unlock->btnOpenGame->gameObject()));
        }
        RunSeconds(2.0);
        ASSERT_EQ(E().scenes().GetSceneAt(1)->name(), "Minigame_LVL_THROWING_BALL");
        ASSERT_NE(M(), nullptr);
    }
    // One swipe up from the lower middle of the screen, over two frames.
    void Swipe(float length) {
        // Press and release need a frame between them, so that the game sees the press at its
        // starting point before the finger lifts.
        engine::Input& input = engine::Input::Of(E());
        input.InjectPointerDown(0, {540, 500});
        RunFrames(1);
        input.InjectPointerMove(0, {540, 500 + length});
        input.InjectPointerUp(0, {540, 500 + length});
        RunFrames(1);
    }
    // Throws at whichever ring is open, low at the near one and high at the far one, until the match ends.
    void PlayTheMatch() {
        // The cap is 4200 passes, 70 s at 60 frames a second, and a swipe takes two frames of its
        // own. The lengths lie on either side of the 576 px (0.3 * 1920) where a throw turns high:
        // 300 stays low, 800 goes high. Swipes during a throw would be dropped, hence the
        // isThrowing checks.
        for (int frame = 0; frame < 60 * 70 && M()->gameState == tb::GameState::Playing; ++frame) {
            if (!M()->player->isThrowing && M()->throwPosition1->IsOpen())
                Swipe(300);
            else if (!M()->player->isThrowing && M()->throwPosition2->IsOpen())
                Swipe(800);
            else
                RunFrames(1);
        }
    }
};

TEST_F(ThrowingBallRoadTest, FromTheTileThroughTheTutorialToAWinThenAnIdleLossHomeAndRestart) {
    StartApp();
    engine::UiDriver driver(E());
    OpenFromTile(driver);
    // Level 0: no animal chooser, the lobby with its level and the frog.
    EXPECT_TRUE(M()->LobbyUI->activeSelf());
    EXPECT_EQ(M()->levelControl->levelText->text(), "LEVEL 1");
    EXPECT_FALSE(E().FindObjectOfType<UIChooseSkinAll>());
    EXPECT_TRUE(M()->player->currentAnimalModel);
    EXPECT_EQ(M()->playTime, 30.0f);

    ASSERT_TRUE(ClickObject(driver, M()->tapToPlayButton->gameObject()));
    EXPECT_EQ(Events("corvid_level_start").size(), 1u);
    RunSeconds(1.1);
    ASSERT_EQ(M()->gameState, tb::GameState::Playing);
    EXPECT_FALSE(M()->LobbyUI->activeSelf());
    // The first ring to open is the near one; half a second later the tutorial stops the clock.
    EXPECT_TRUE(M()->throwPosition1->IsOpen());
    EXPECT_FALSE(M()->throwPosition2->IsOpen());
    RunSeconds(0.6);
    ASSERT_TRUE(M()->tutorialPanel->activeSelf());
    EXPECT_EQ(E().time().timeScale, 0.0f);
    // Frames keep running at time scale 0, so an unchanged timer shows that the match follows
    // scaled time.
    float left = M()->timer;
    RunSeconds(1.0);
    EXPECT_EQ(M()->timer, left);
    ASSERT_TRUE(ClickObject(driver, M()->tutorialPanel->transform()->Find("BtnGotIt")->gameObject()));
    EXPECT_EQ(E().time().timeScale, 1.0f);
    EXPECT_FALSE(M()->tutorialPanel->activeSelf());

    PlayTheMatch();
    // Tells a finished match from a loop that ran into its cap.
    ASSERT_EQ(M()->gameState, tb::GameState::End);
    EXPECT_TRUE(M()->finishText->activeSelf());
    EXPECT_FALSE(M()->throwPosition1->IsOpen());
    EXPECT_FALSE(M()->throwPosition2->IsOpen());
    ASSERT_TRUE(M()->PlayerWins()) << M()->player->point << " against " << M()->maxscore;
    EXPECT_GT(M()->player->point, 0);
    RunSeconds(1.6);
    EXPECT_TRUE(M()->fadingPanel->activeSelf());
    // The new level is stored before the win screen shows, 1.6 s after the end.
    EXPECT_EQ(E().prefs().GetInt(kLevelKey, 0), 1);
    RunSeconds(3.3);
    EXPECT_FALSE(M()->winUI->IsShow());  // 5 s after the finish banner
    RunSeconds(0.2);
    ASSERT_TRUE(M()->winUI->IsShow());
    EXPECT_TRUE(M()->winCamera->activeSelf());
    ExpectOneEvent("corvid_level_win", 1);

    // Level 1: the chooser offers catalogue animals first; a taken one goes on the player.
    RunSeconds(1.0);
    ASSERT_TRUE(ClickObject(driver, M()->winUI->btnReplay->gameObject()));
    RunSeconds(2.5);
    ASSERT_NE(M(), nullptr);
    EXPECT_EQ(M()->levelControl->levelText->text(), "LEVEL 2");
    auto* chooser = E().FindObjectOfType<UIChooseSkinAll>();
    ASSERT_NE(chooser, nullptr);
    EXPECT_FALSE(M()->LobbyUI->activeSelf());
    // Kept before the click, to compare with the model the player gets. The computers draw their
    // animals from below 8, so an offer of 8 or more can't match one of theirs.
    int offered = chooser->numThemeOne;
    EXPECT_GE(offered, 8);
    ASSERT_TRUE(chooser->isFreeBtnOne);
    ASSERT_TRUE(ClickObject(driver, chooser->btnSkinOne->gameObject()));
    RunSeconds(0.6);
    EXPECT_TRUE(M()->LobbyUI->activeSelf());
    ASSERT_TRUE(M()->player->currentAnimalModel);
    EXPECT_EQ(M()->player->currentAnimalModel->name(), AnimalRiders::Name(static_cast<AnimalRider>(offered)));

    // Standing idle for the whole match: the computers score, the player loses to them.
    ASSERT_TRUE(ClickObject(driver, M()->tapToPlayButton->gameObject()));
    // Waits for End instead of leaving when not Playing, since the match has not started yet right
    // after the tap.
    for (int i = 0; i < 60 * 40 && M()->gameState != tb::GameState::End; ++i) RunFrames(1);
    ASSERT_EQ(M()->gameState, tb::GameState::End);
    EXPECT_FALSE(M()->tutorialPanel->activeSelf());
    EXPECT_EQ(M()->player->point, 0);
    EXPECT_GT(M()->maxscore, 0);
    // 4.9 s and then 0.2 s more bracket the same 5 s delay as on the win side.
    RunSeconds(4.9);
    EXPECT_FALSE(M()->loseUI->gameObject()->activeInHierarchy());
    RunSeconds(0.2);
    ASSERT_TRUE(M()->loseUI->gameObject()->activeInHierarchy());
    auto loses = Events("corvid_level_lose");
    ASSERT_EQ(loses.size(), 1u);
    // Events count levels from one, so stored level 1 is reported as 2; the loss leaves the stored
    // value alone.
    EXPECT_EQ(loses[0]["params"].value("level", 0), 2);
    EXPECT_EQ(loses[0]["params"].value("reason", ""), "lose_to_bot");
    EXPECT_EQ(E().prefs().GetInt(kLevelKey, 0), 1);

    ASSERT_TRUE(ClickObject(driver, M()->loseUI->btnNoThanks->gameObject()));
    RunSeconds(2.0);
    EXPECT_EQ(E().scenes().sceneCount(), 1);
    RestartApp();
    StartApp();
    EXPECT_EQ(E().prefs().GetInt(kLevelKey, 0), 1);
    engine::UiDriver again(E());
    OpenFromTile(again);
    EXPECT_EQ(M()->levelControl->levelText->text(), "LEVEL 2");
}

TEST_F(ThrowingBallRoadTest, LeavingDuringTheMatchReportsAQuitAndGivesTheClockBack) {
    StartApp();
    engine::UiDriver driver(E());
    OpenFromTile(driver);
    ASSERT_TRUE(ClickObject(driver, M()->tapToPlayButton->gameObject()));
    // About 1.1 s to the start of play and 0.6 s to the tutorial, so 1.8 s lands inside its pause.
    RunSeconds(1.8);
    ASSERT_TRUE(M()->tutorialPanel->activeSelf());
    ASSERT_EQ(E().time().timeScale, 0.0f);
    GM()->LoadHome();
    RunSeconds(2.0);
    EXPECT_EQ(M(), nullptr);
    // The time scale belongs to the engine, not to the minigame's scene, so a pause left behind
    // would freeze the hub too.
    EXPECT_EQ(E().time().timeScale, 1.0f);
    auto quits = Events("corvid_level_lose");
    // Quitting shares the lose event and differs only by its reason.
    ASSERT_EQ(quits.size(), 1u);
    EXPECT_EQ(quits[0]["params"].value("level", 0), 1);
    EXPECT_EQ(quits[0]["params"].value("reason", ""), "quit");
}

}  // namespace
