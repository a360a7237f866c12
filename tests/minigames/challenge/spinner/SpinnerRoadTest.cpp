#include <gtest/gtest.h>

#include <cmath>

#include "core/kits/MissionCount.h"
#include "core/kits/SoundAll.h"
#include "core/ui/UILeftMove.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/storage/PreferenceStore.h"
#include "minigames/challenge/spinner/SpinnerController.h"
#include "tests/minigames/challenge/ChallengeTileTest.h"

namespace {

using Challenge::Spinner::SpinnerController;

TEST(SpinnerDragTest, ACounterClockwiseDragAboutTheCentreIsPositive) {
    struct Case {
        engine::Vector2 delta, at;
        float amount;
    } cases[] = {
        {{0, 30}, {900, 900}, 30},    // up on the right half
        {{0, 30}, {100, 900}, -30},   // up on the left half
        {{-40, 5}, {500, 1500}, 40},  // left on the upper half
        {{-40, 5}, {500, 300}, -40},  // left on the lower half
        {{0, 30}, {540, 900}, -30},   // the middle column counts as the left half
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(SpinnerController::DragAmount(c.delta, c.at, 1080, 1920), c.amount)
            << c.delta.x << "," << c.delta.y << " at " << c.at.x << "," << c.at.y;
}

class SpinnerRoadTest : public testsupport::ChallengeTileTest {
protected:
    SpinnerController* S() { return Find<SpinnerController>(); }
    // A quick drag straight up on the right half, then let go.
    void Flick(int frames = 12, float step = 100.0f, float x = 680.0f) {
        engine::Input& in = engine::Input::Of(E());
        engine::Vector2 p{x, 300};
        in.InjectPointerDown(0, p);
        RunFrames(1);
        for (int i = 0; i < frames; ++i) {
            p.y += step;
            in.InjectPointerMove(0, p);
            RunFrames(1);
        }
        in.InjectPointerUp(0, p);
        RunFrames(1);
    }
};

TEST_F(SpinnerRoadTest, FreePlayCountsTurnsAHeldTouchBrakesAndTheHintGoesForGood) {
    StartApp();
    ClickTile("spinner", "Fidget Spinner");
    SpinnerController* s = S();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->objTut->activeInHierarchy());
    EXPECT_FALSE(Active("MissionTime"));
    Flick();
    EXPECT_GT(s->spinSpeed, 10.0f);
    ASSERT_NE(s->soundAll->fxSound->clip, nullptr);
    EXPECT_EQ(s->soundAll->fxSound->clip->name, "Spinner_Loop");  // the loop plays while it spins fast
    EXPECT_TRUE(s->soundAll->fxSound->isPlaying());
    EXPECT_FALSE(s->soundAll->isPlayLoop);
    EXPECT_FALSE(s->objTut->activeInHierarchy());
    EXPECT_EQ(E().prefs().GetInt("TutSpinner", 0), 1);
    EXPECT_TRUE(s->uILeftMove->isLeft);  // the picker slid aside
    RunSeconds(3.0);
    int turns = s->missionCount->numNow;
    EXPECT_GE(turns, 1);
    EXPECT_LT(std::fabs(s->spinSpeed), 0.05f);
    EXPECT_LT(std::fabs(s->totalRotation), 360.0f);

    // A touch held past half a second brakes instead of driving.
    Flick();
    float fast = s->spinSpeed;
    engine::Input& in = engine::Input::Of(E());
    in.InjectPointerDown(0, {680, 300});
    RunFrames(1);
    for (int i = 0; i < 30; ++i) {
        in.InjectPointerMove(0, {680.0f, 300.0f + static_cast<float>(i % 2)});
        RunFrames(1);
    }
    float held = s->spinSpeed;
    for (int i = 0; i < 10; ++i) {
        in.InjectPointerMove(0, {680.0f, 400.0f + 100.0f * static_cast<float>(i)});
        RunFrames(1);
    }
    EXPECT_LT(s->spinSpeed, held);  // still braking however hard it is dragged
    EXPECT_LT(held, fast);
    in.InjectPointerUp(0, {680, 1400});
    RunFrames(1);

    // Only a counter-clockwise speed is capped: a hard clockwise flick runs past -30.
    RunSeconds(3.0);
    s->spinSpeed = -35.0f;
    Flick(12, 100.0f, 200.0f);  // up on the left half
    EXPECT_LT(s->spinSpeed, -40.0f);
    HomeFromBar();
    auto wins = Events("corvid_level_win");
    ASSERT_EQ(wins.size(), 1u);
    EXPECT_EQ(wins[0]["params"]["mode_play"], "spinner");

    RestartApp();
    StartApp();
    ClickTile("spinner", "Fidget Spinner");
    ASSERT_NE(S(), nullptr);
    EXPECT_FALSE(S()->objTut->activeInHierarchy());
}

TEST_F(SpinnerRoadTest, AChallengeIsWonByTurnsBeforeTheCountdownAndLostWhenItRunsOut) {
    StartApp();
    StartChallengeOf("spinner");
    SpinnerController* s = S();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(Active("MissionTime"));
    EXPECT_FALSE(Active("UILeftMove"));
    int level = GM()->LevelDisplay;
    for (int i = 0; i < 12 && !s->isGameDone; ++i) {
        Flick();
        RunSeconds(0.4);
    }
    ASSERT_TRUE(s->isGameDone);
    EXPECT_EQ(s->missionCount->numNow, s->missionCount->numMission);
    RunSeconds(1.6);
    EXPECT_TRUE(Active("UIGameWin"));
    EXPECT_EQ(GM()->LevelDisplay, level + 1);
    HomeFrom("UIGameWin");

    StartChallengeOf("spinner");
    RunSeconds(17.5);
    EXPECT_TRUE(Active("UIGameLose"));
    auto loses = Events("corvid_level_lose");
    ASSERT_EQ(loses.size(), 1u);
    EXPECT_EQ(loses[0]["params"]["mode_play"], "spinner");
    EXPECT_TRUE(Events("corvid_level_win").empty());
}

}  // namespace
