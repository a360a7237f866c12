/*
 * Plays the egg balance game as a challenge with a time limit and as free play for a best score.
 * The egg is held still until the first touch, after which physics moves it; the fixture makes it
 * fall by jerking the held spoon aside. In the challenge lasting the limit wins and a fall loses,
 * while in free play the fall ends the run and its whole seconds become the score.
 */
#include <gtest/gtest.h>

#include "core/game/GameManager.h"
#include "core/kits/MissionTime.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "minigames/challenge/egg/EggLevelController.h"
#include "minigames/challenge/egg/SpoonDrag.h"
#include "minigames/challenge/skeleton/ChallengeGame.h"
#include "tests/minigames/challenge/ChallengeTileTest.h"

namespace {

using Challenge::Egg::EggLevelController;

// Fractions are cut off, not rounded: 12.7 shows 12 seconds, and 65 splits into one minute and
// five seconds.
TEST(EggTimeTest, ThePlayTimeShowsWholeMinutesAndSeconds) {
    struct Case {
        float seconds;
        const char* text;
    } cases[] = {{0.0f, "00:00"}, {12.7f, "00:12"}, {65.0f, "01:05"}, {600.5f, "10:00"}};
    for (const Case& c : cases) EXPECT_EQ(EggLevelController::FormatTime(c.seconds), c.text) << c.seconds;
}

class EggRoadTest : public testsupport::ChallengeTileTest {
protected:
    EggLevelController* C() { return Find<EggLevelController>(); }
    // Presses start here so that the pointer takes hold of the spoon.
    static constexpr engine::Vector2 kSpoon{540, 600};  // the spoon's bowl on screen
    // A jerk of the held spoon to the left, then a sudden stop: the egg flies on over the rim.
    void JerkSpoon() {
        // Pointer 0 must already be down on the spoon, since only a move and a release are sent.
        // The jump of 520 pixels comes in one step, and the ten frames held at the end let the egg
        // leave before the release.
        engine::Input& in = engine::Input::Of(E());
        in.InjectPointerMove(0, {20, kSpoon.y});
        RunFrames(10);
        in.InjectPointerUp(0, {20, kSpoon.y});
        RunFrames(1);
    }
};

TEST_F(EggRoadTest, TheFirstChallengeIsShortTheCountdownWaitsForTheTouchAndAFallLosesAtOnce) {
    StartApp();
    StartChallengeOf("egg");
    EggLevelController* c = C();
    ASSERT_NE(c, nullptr);
    // Before the first win the limit is 8 or 9 seconds.
    EXPECT_GE(c->timeLimit, 8);
    EXPECT_LT(c->timeLimit, 10);
    EXPECT_EQ(c->txtDescription->text(), "BALANCE THE EGG IN " + std::to_string(c->timeLimit) + "S");
    EXPECT_FALSE(Active("UILeftMove"));
    EXPECT_FALSE(Active("PickerPanel"));
    // Three seconds without a touch must leave the countdown unchanged.
    float before = c->game->missionTime->GetTimeRemaining();
    RunSeconds(3.0);
    EXPECT_FLOAT_EQ(c->game->missionTime->GetTimeRemaining(), before);
    EXPECT_TRUE(c->rigEgg->isKinematic());

    // The first touch hands the egg to the physics; left alone on the spoon it lasts the limit.
    TapWorld(kSpoon);
    EXPECT_FALSE(c->rigEgg->isKinematic());
    int level = GM()->LevelDisplay;
    RunSeconds(c->timeLimit + 0.2);
    EXPECT_TRUE(c->isDoneGame);
    // This saved value marks the first win, after which the longer limits below apply.
    EXPECT_EQ(E().prefs().GetInt("LevelTutEgg", 0), 1);  // at the time-out, before the win screen
    RunSeconds(1.6);
    EXPECT_TRUE(Active("UIGameWin"));
    EXPECT_FALSE(Active("UIGameLose"));
    EXPECT_EQ(GM()->LevelDisplay, level + 1);
    HomeFrom("UIGameWin");

    // From the first win on the limit is 10 to 14 s; a jerk of the spoon drops the egg.
    StartChallengeOf("egg");
    c = C();
    ASSERT_NE(c, nullptr);
    EXPECT_GE(c->timeLimit, 10);
    EXPECT_LT(c->timeLimit, 15);
    // The pointer stays down this time, unlike the tap above, because the jerk needs a held spoon.
    engine::Input::Of(E()).InjectPointerDown(0, kSpoon);
    RunFrames(2);
    JerkSpoon();
    ASSERT_TRUE(RunUntil([&] { return c->isDoneGame; }, 6.0));
    // Two frames are enough because the lose screen opens at the fall, while the win screen above
    // came after a delay.
    RunFrames(2);
    EXPECT_TRUE(Active("UIGameLose"));
    auto loses = Events("corvid_level_lose");
    ASSERT_EQ(loses.size(), 1u);
    EXPECT_EQ(loses[0]["params"]["mode_play"], "egg");
    EXPECT_TRUE(Events("corvid_level_win").empty());
}

TEST_F(EggRoadTest, FreePlayScoresTheWholeSecondsOnTheSpoonAndKeepsTheBest) {
    StartApp();
    ClickTile("egg", "Egg Balance");
    EggLevelController* c = C();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->txtDescription->text(), "HIGHSCORE: 0S");
    EXPECT_FALSE(Active("MissionTime"));
    EXPECT_TRUE(Active("PickerPanel"));
    // The spoon's bounds, offered to the scene: a spoon past the right edge comes back inside it.
    engine::Vector3 rest = c->objSpoon->transform()->position();
    // The z of 3 is there to show that the bounds check also sets the depth back to 0, while y is
    // kept.
    c->objSpoon->transform()->setPosition({rest.x + 100.0f, rest.y, 3.0f});
    c->CheckBoundsSpoon();
    engine::Vector3 kept = c->objSpoon->transform()->position();
    EXPECT_FLOAT_EQ(kept.x, c->spoonDrag->ClampX(rest.x + 100.0f));
    EXPECT_LT(kept.x, rest.x + 100.0f);
    EXPECT_FLOAT_EQ(kept.y, rest.y);
    EXPECT_FLOAT_EQ(kept.z, 0.0f);
    // The spoon goes back to its place, or the press at the fixed screen point would miss it.
    c->objSpoon->transform()->setPosition(rest);
    engine::Input& in = engine::Input::Of(E());
    in.InjectPointerDown(0, kSpoon);
    RunSeconds(2.5);
    EXPECT_EQ(c->textTime->text(), "00:02");
    EXPECT_FALSE(Active("PickerPanel"));
    JerkSpoon();
    ASSERT_TRUE(RunUntil([&] { return c->isDoneGame; }, 6.0));
    // The time is cut to whole seconds just as the saved best score is, so the two can be compared
    // exactly.
    int score = static_cast<int>(c->numTime);
    EXPECT_GE(score, 2);
    RunSeconds(0.6);
    EXPECT_TRUE(Active("UILoseHighscore"));
    EXPECT_EQ(E().prefs().GetInt("Highscore_Balance", 0), score);
    // A free play run ends with a fall, yet it is logged as a win because it produced a score.
    ExpectOneEvent("corvid_level_win", 1, "egg");
    engine::UiDriver(E()).Click("ChallengeCanvas/UILoseHighscore/BtnNoThanks");
    RunSeconds(1.5);

    RestartApp();
    StartApp();
    ClickTile("egg", "Egg Balance");
    ASSERT_NE(C(), nullptr);
    EXPECT_EQ(C()->txtDescription->text(), "HIGHSCORE: " + std::to_string(score) + "S");
}

}  // namespace
