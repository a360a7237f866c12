/*
 * Checks how a squeezed spring turns into a shot, first as plain arithmetic and then by dragging
 * in the running game. A drag lowers the spring's scale, the release turns that scale into the
 * ball's power, and the fish the ball eats decide between the win and the lose screen. The level
 * number in the preferences carries progress from one opening to the next, so the steps of the
 * long test build on each other. The other tests cover the developer keys, the countdown of a
 * challenge and the place of the level marker.
 */
#include <gtest/gtest.h>

#include "core/tools/DeveloperMode.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/storage/PreferenceStore.h"
#include "minigames/challenge/pushspring/BallMove.h"
#include "minigames/challenge/pushspring/LevelAll.h"
#include "minigames/challenge/pushspring/ScaleController.h"
#include "tests/minigames/challenge/ChallengeTileTest.h"

namespace {

using Challenge::PushSpring::BGPart;
using Challenge::PushSpring::ScaleController;

// Outside the band the force is 3435 + 350 * (1 - scale): 0.9 gives 3470 and 0.2 gives 3715. At
// 0.58 and 0.5 the line would give 3582 and 3610, but both are raised to 3635; at 0.3 the line
// holds again with 3680.
TEST(PushSpringForceTest, TheSqueezeSetsTheShotWithOneBandSnappedToTheStrongShot) {
    struct Case {
        float scale, force;
    } cases[] = {{1.0f, 3435},  {0.9f, 3470}, {0.6f, 3575}, {0.59f, 3578.5f},
                 {0.58f, 3635}, {0.5f, 3635}, {0.3f, 3680}, {0.2f, 3715}};
    for (const Case& c : cases) EXPECT_NEAR(ScaleController::LaunchForce(c.scale), c.force, 0.01f) << c.scale;
}

class PushSpringRoadTest : public testsupport::ChallengeTileTest {
protected:
    ScaleController* S() { return ScaleController::Ins; }
    // A sideways drag of dx pixels a frame, then the release.
    void Drag(float dx, int frames) {
        engine::Input& in = engine::Input::Of(E());
        engine::Vector2 p{700, 900};
        in.InjectPointerDown(0, p);
        // The press gets a frame of its own, so the game sees it before the first move.
        RunFrames(1);
        for (int i = 0; i < frames; ++i) {
            p.x += dx;
            in.InjectPointerMove(0, p);
            RunFrames(1);
        }
        // Released at the last dragged point, so letting go adds no further squeeze.
        in.InjectPointerUp(0, p);
        RunFrames(1);
    }
    float BallX() { return S()->bgPart->ballMove->transform()->position().x; }
    // Developer mode is a global switch. TearDown also runs after a failed ASSERT, so the mode
    // can't leak into the next test.
    void TearDown() override {
        Tools::DeveloperMode::SetEnabled(false);
        ChallengeTileTest::TearDown();
    }
};

TEST_F(PushSpringRoadTest, ASqueezedSpringShootsTheBallThroughTheFishAndTheLevelMovesOn) {
    StartApp();
    ClickTile("pushspring", "Push Spring");
    ScaleController* s = S();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->bgPart->gameObject()->name(), "BGPart1");
    EXPECT_TRUE(s->objTut->activeInHierarchy());
    EXPECT_FALSE(Active("MissionTime"));
    // Hardly squeezed: the spring springs back without a shot and keeps the squeeze for the next drag.
    Drag(-5.0f, 3);
    EXPECT_FALSE(s->isPushDone);
    // The drag of 15 pixels leaves its squeeze in currentScale, while the visible spring is back
    // at full scale 1.
    EXPECT_GT(s->currentScale, 0.9f);
    EXPECT_EQ(s->targetObject->transform()->localScale().x, 1.0f);
    EXPECT_FALSE(s->objTut->activeInHierarchy());
    EXPECT_EQ(E().prefs().GetInt("TutPush", 0), 1);
    // The test keys do nothing outside developer mode.
    float x = BallX();
    engine::Input::Of(E()).InjectKeyDown(engine::KeyCode::Space);
    RunFrames(10);
    engine::Input::Of(E()).InjectKeyUp(engine::KeyCode::Space);
    EXPECT_FLOAT_EQ(BallX(), x);
    EXPECT_FALSE(s->bgPart->ballMove->isPushDone);
    // Squeezed hard: the shot, both fish, the win.
    Drag(-40.0f, 6);
    EXPECT_TRUE(s->isPushDone);
    // The 240 pixels bring the spring to its smallest scale, which lies in the raised band and so
    // gives 3635.
    EXPECT_FLOAT_EQ(s->currentScale, s->minScale);
    EXPECT_FLOAT_EQ(s->bgPart->ballMove->numPower, 3635.0f);
    ASSERT_TRUE(RunUntil([&] { return s->isGameDone; }, 4.0));
    RunSeconds(1.6);
    EXPECT_TRUE(Active("UIGameWin"));
    EXPECT_EQ(E().prefs().GetInt("currentLevelPush", 1), 2);
    ExpectOneEvent("corvid_level_win", 1, "pushspring");
    HomeFrom("UIGameWin");

    // The saved level after a restart; a weak shot misses the far fish of the last level, and five seconds
    // after the hit the free-play lose screen shows.
    RestartApp();
    StartApp();
    // Written before the tile is clicked, because the level is chosen from this key when the scene
    // opens.
    E().prefs().SetInt("currentLevelPush", 3);
    ClickTile("pushspring", "Push Spring");
    s = S();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->bgPart->gameObject()->name(), "BGPart3");
    EXPECT_FALSE(s->objTut->activeInHierarchy());
    Drag(-20.0f, 2);  // 0.87: a weak shot
    // At 0.87 the force is 3435 + 350 * 0.13 = 3480.5, well below the 3635 of the hard squeeze.
    ASSERT_TRUE(s->isPushDone);
    // The two waits, 4.8 and 5.3 seconds in sum, lie on either side of the five seconds.
    RunSeconds(4.8);
    EXPECT_FALSE(s->isGameDone);
    RunSeconds(0.5);
    EXPECT_TRUE(Active("UILoseNormal"));
    ExpectOneEvent("corvid_level_lose", 3);
    // A loss leaves the saved level alone, so the replay opens BGPart3 again.
    EXPECT_EQ(E().prefs().GetInt("currentLevelPush", 1), 3);

    // Replayed with the strongest shot it reaches the far fish; the level wraps back to the first.
    ClickOnEndScreen("UILoseNormal/BtnKeepGoing");
    RunSeconds(2.0);
    // The replay loads the scene anew, so the old pointer must not be used any more.
    s = S();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->bgPart->gameObject()->name(), "BGPart3");
    Drag(-40.0f, 6);
    ASSERT_TRUE(RunUntil([&] { return s->isGameDone; }, 4.0));
    EXPECT_EQ(s->numEatFish, 2);
    RunSeconds(2.0);  // the level is saved with the win screen
    EXPECT_EQ(E().prefs().GetInt("currentLevelPush", 1), 1);
}

TEST_F(PushSpringRoadTest, DeveloperKeysShootAndResetTheBallAndAChallengeTimesOut) {
    Tools::DeveloperMode::SetEnabled(true);
    StartApp();
    StartChallengeOf("pushspring");
    ScaleController* s = S();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(Active("MissionTime"));
    float x = BallX();
    engine::Input::Of(E()).InjectKeyDown(engine::KeyCode::Space);
    // Space is held for 30 frames, and the ball must travel more than one unit to the right.
    RunFrames(30);
    engine::Input::Of(E()).InjectKeyUp(engine::KeyCode::Space);
    EXPECT_GT(BallX(), x + 1.0f);
    engine::Input::Of(E()).InjectKeyDown(engine::KeyCode::R);
    RunFrames(1);
    engine::Input::Of(E()).InjectKeyUp(engine::KeyCode::R);
    // R puts the ball back at x = 0.
    EXPECT_FLOAT_EQ(BallX(), 0.0f);
    Tools::DeveloperMode::SetEnabled(false);
    // Long enough for the challenge countdown to run out, which must log a single loss.
    RunSeconds(12.0);
    EXPECT_TRUE(Active("UIGameLose"));
    auto loses = Events("corvid_level_lose");
    ASSERT_EQ(loses.size(), 1u);
    EXPECT_EQ(loses[0]["params"]["mode_play"], "pushspring");
}

TEST_F(PushSpringRoadTest, OneMarkerStandsOnTheObjectThatHoldsTheLevels) {
    StartApp();
    ClickTile("pushspring", "Push Spring");
    ASSERT_NE(S(), nullptr);
    auto markers = E().FindObjectsOfType<Challenge::PushSpring::LevelAll>();
    ASSERT_EQ(markers.size(), 1u);
    EXPECT_EQ(markers[0]->gameObject(), S()->gameObject());
    // Fatal, because the next check goes through this pointer.
    ASSERT_NE(S()->bgPart.get(), nullptr);
    EXPECT_EQ(S()->bgPart->transform()->parent(), markers[0]->transform())
        << "the level in play lies under it";
}

}  // namespace
