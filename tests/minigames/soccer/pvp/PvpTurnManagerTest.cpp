/*
 * Drives a turn manager by hand and checks who plays next, when the clocks stop and which result
 * comes out. The fixture ties the manager's hooks to plain members: tests set the camera speed,
 * held aim and ball velocity it asks for, and read the counters and lists its calls fill. Time
 * passes only through the fixed frames of Run, so kicks, goals and balls out of the field are
 * reported by direct calls between runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "minigames/soccer/pvp/Pvp_Secretary.h"
#include "minigames/soccer/pvp/Pvp_TurnManager.h"

namespace {

using namespace Pelican::VintorSoccer;

constexpr float kFrame = 1.0f / 60.0f;

// A match without a scene: the hooks stand for the camera, the held aim and the ball in play.
class PvpTurnManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Also starts a fresh match inside a table of cases.
        turns = Pvp_TurnManager{};
        secretary = Pvp_Secretary{};
        ballsInPlay = removed = warnings = whistles = 0;
        holdingArmedAim = false;
        results.clear();
        entered.clear();
        Pvp_TurnManager::Hooks hooks;
        hooks.cameraSpeed = [this] { return cameraSpeed; };
        // The answer decides what a time-out means: true turns it into a kick to wait for, false
        // passes the turn on. Clearing the flag keeps a second call from launching another ball.
        hooks.releaseHeldAim = [this] {
            bool launched = holdingArmedAim;
            holdingArmedAim = false;
            if (launched) ballsInPlay++;
            return launched;
        };
        hooks.ballVelocity = [this] { return ballVelocity; };
        // A test that calls OnKicked alone adds no ball, so this count can drop below zero there;
        // only the test with a held aim at clock-out reads it.
        hooks.removeBallInPlay = [this] {
            ballsInPlay--;
            removed++;
        };
        hooks.playWarning = [this] { warnings++; };
        hooks.playWhistle = [this] { whistles++; };
        hooks.endgame = [this](LevelResult r) { results.push_back(r); };
        turns.OnTurnEnter.push_back([this](TypeTurn t) { entered.push_back(t); });
        turns.Init(&secretary, 180.0f, hooks);
        turns.InitializeTurn(TypeTurn::PLAYER);
    }
    void Run(float seconds) {
        // The margin keeps a rounded sum just under the target from adding a frame: 0.2 s is 12
        // frames.
        for (float t = 0.0f; t < seconds - 1e-4f; t += kFrame) turns.UpdateInGame(kFrame);
    }
    // A kick of `side` whose ball stops at once: the turn passes after the wait and the removal.
    void KickAndSettle(TypeTurn side) {
        ballsInPlay++;
        turns.OnKicked(side);
        ballVelocity = {};
        // One second of minimum wait and one for the removal, with 0.2 s to spare.
        Run(2.2f);
    }

    Pvp_Secretary secretary;
    Pvp_TurnManager turns;
    // At zero the camera counts as settled, so the turn clock runs unless a test raises this.
    float cameraSpeed = 0.0f;
    bool holdingArmedAim = false;
    engine::Vector3 ballVelocity;
    int ballsInPlay = 0, removed = 0, warnings = 0, whistles = 0;
    std::vector<LevelResult> results;
    std::vector<TypeTurn> entered;
};

TEST_F(PvpTurnManagerTest, PlayerFirstThenSidesAlternateWhateverEndedTheKick) {
    EXPECT_EQ(turns.CurrentTurn(), TypeTurn::PLAYER);
    KickAndSettle(TypeTurn::PLAYER);  // at rest
    EXPECT_EQ(turns.CurrentTurn(), TypeTurn::ENEMY);
    EXPECT_EQ(removed, 1);

    turns.OnKicked(TypeTurn::ENEMY);  // out of the field
    turns.OnBallLeftField();
    EXPECT_EQ(turns.CurrentTurn(), TypeTurn::EMPTY);
    Run(1.4f);
    EXPECT_EQ(turns.CurrentTurn(), TypeTurn::EMPTY);
    Run(0.2f);
    EXPECT_EQ(turns.CurrentTurn(), TypeTurn::PLAYER);

    turns.OnKicked(TypeTurn::PLAYER);  // into the enemy's goal, no winner yet
    // The owner names the goal that was hit, not the scorer, so the enemy's goal adds to the
    // player's score.
    turns.OnGoal(::Owner::ENEMY);
    EXPECT_EQ(secretary.playerScore, 1);
    turns.AfterGoalCelebration();
    EXPECT_EQ(turns.CurrentTurn(), TypeTurn::ENEMY);
    EXPECT_TRUE(results.empty());
}

TEST_F(PvpTurnManagerTest, OutOfFieldOutsideTheWaitIsIgnored) {
    turns.OnBallLeftField();
    EXPECT_EQ(turns.CurrentTurn(), TypeTurn::PLAYER);
    EXPECT_EQ(removed, 0);
}

TEST_F(PvpTurnManagerTest, TurnClockWaitsForTheCameraAndWarnsOnceBeforeItsEnd) {
    turns.ChangeTurn(TypeTurn::ENEMY);
    turns.ChangeTurn(TypeTurn::PLAYER);
    cameraSpeed = 3.0f;
    Run(1.0f);
    EXPECT_FALSE(turns.IsCounting());
    cameraSpeed = 0.1f;
    // The second with the moving camera did not count. From here the 20 s turn warns at 17 s:
    // nothing at 16.9, one warning at 17.1, still one at 19.9, and the turn is over at 20.1.
    Run(16.9f);
    EXPECT_EQ(warnings, 0);
    Run(0.2f);
    EXPECT_EQ(warnings, 1);
    Run(2.8f);
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(turns.CurrentTurn(), TypeTurn::PLAYER);
    Run(0.2f);
    EXPECT_EQ(turns.CurrentTurn(), TypeTurn::ENEMY);  // ran out without a kick
    EXPECT_EQ(whistles, 1);
}

TEST_F(PvpTurnManagerTest, KickInTheWarningDoesNotSilenceLaterWarnings) {
    Run(18.0f);
    EXPECT_EQ(warnings, 1);
    KickAndSettle(TypeTurn::PLAYER);
    ASSERT_EQ(turns.CurrentTurn(), TypeTurn::ENEMY);
    // The kick came after the first warning, so this turn must be able to warn afresh when it
    // passes its own 17 s.
    turns.StartCounting();
    Run(17.1f);
    EXPECT_EQ(warnings, 2);
}

TEST_F(PvpTurnManagerTest, TimeOutWithAnArmedAimKicksAndWaits) {
    holdingArmedAim = true;
    Run(20.05f);
    EXPECT_EQ(turns.CurrentTurn(), TypeTurn::WAIT);
    EXPECT_EQ(turns.PrevTurn(), TypeTurn::PLAYER);
    EXPECT_EQ(whistles, 0);
}

TEST_F(PvpTurnManagerTest, WaitFollowsTheBallAtLeastOneSecondAndAtMostTen) {
    struct Case {
        TypeTurn kicker;
        engine::Vector3 velocity;
        float elapsed;
        bool over;
    };
    // Forward is +x for the player and -x for the enemy. A slow ball rolling back towards its
    // kicker ends the wait after the first second, while the same speed forward is still followed,
    // up to 10 s.
    for (Case c :
         {Case{TypeTurn::PLAYER, {}, 0.5f, false}, Case{TypeTurn::PLAYER, {}, 1.0f, true},
          Case{TypeTurn::PLAYER, {-0.3f, 0, 0}, 1.2f, true},
          Case{TypeTurn::PLAYER, {0.3f, 0, 0}, 1.2f, false}, Case{TypeTurn::ENEMY, {0.3f, 0, 0}, 1.2f, true},
          Case{TypeTurn::ENEMY, {-0.3f, 0, 0}, 1.2f, false},
          Case{TypeTurn::ENEMY, {-4.0f, 0, 0}, 9.9f, false},
          Case{TypeTurn::ENEMY, {-4.0f, 0, 0}, 10.0f, true},
          Case{TypeTurn::EMPTY, {5.0f, 0, 0}, 1.0f, true}}) {
        EXPECT_EQ(CheckIfEndWaitTurn(c.kicker, c.velocity, c.elapsed), c.over)
            << static_cast<int>(c.kicker) << " " << c.velocity.x << " " << c.elapsed;
    }
    ballVelocity = {6.0f, 0.0f, 0.0f};  // a ball that never stops
    turns.OnKicked(TypeTurn::PLAYER);
    Run(9.9f);
    EXPECT_EQ(turns.CurrentTurn(), TypeTurn::WAIT);
    Run(0.2f);
    // The wait is over but the rival is not up yet: EMPTY covers the removal of the ball.
    EXPECT_EQ(turns.CurrentTurn(), TypeTurn::EMPTY);
}

TEST_F(PvpTurnManagerTest, GoalHaltsTheMatchClockAndThreeGoalsWinAtTheCelebrationEnd) {
    Run(10.0f);
    float before = turns.ElapsedTime();
    turns.OnKicked(TypeTurn::PLAYER);
    turns.OnGoal(::Owner::ENEMY);
    Run(5.0f);
    EXPECT_FLOAT_EQ(turns.ElapsedTime(), before);
    turns.AfterGoalCelebration();
    Run(1.0f);
    EXPECT_GT(turns.ElapsedTime(), before);

    // The enemy puts one into its own goal: it still counts for the player.
    turns.OnKicked(TypeTurn::ENEMY);
    turns.OnGoal(::Owner::ENEMY);
    turns.AfterGoalCelebration();
    turns.OnKicked(TypeTurn::PLAYER);
    turns.OnGoal(::Owner::ENEMY);
    // The third goal is already scored, yet the result is held back until the celebration ends.
    EXPECT_TRUE(results.empty());
    turns.AfterGoalCelebration();
    EXPECT_EQ(results, (std::vector<LevelResult>{LevelResult::Win}));
    Run(30.0f);
    EXPECT_EQ(turns.CurrentTurn(), TypeTurn::EMPTY);
}

TEST_F(PvpTurnManagerTest, ClockOutDecidesByScore) {
    struct Case {
        int player, enemy;
        LevelResult expected;
    };
    // A draw has its own result, Failed, distinct from Lose.
    for (Case c :
         {Case{1, 1, LevelResult::Failed}, Case{2, 1, LevelResult::Win}, Case{0, 1, LevelResult::Lose}}) {
        SetUp();
        secretary.playerScore = c.player;
        secretary.enemyScore = c.enemy;
        turns.ChangeTurn(TypeTurn::ENEMY);  // nobody kicks: the turns run out one after the other
        Run(180.1f);
        EXPECT_EQ(results, (std::vector<LevelResult>{c.expected}));
        EXPECT_EQ(turns.CurrentTurn(), TypeTurn::EMPTY);
    }
}

TEST_F(PvpTurnManagerTest, ClockOutWhileAnArmedAimIsHeldEndsTheMatchAndTakesTheBall) {
    // Turns longer than the 180 s match let the match clock run out first, with the aim still
    // held.
    turns.timeEachTurn = 1000.0f;
    holdingArmedAim = true;
    Run(180.1f);
    EXPECT_EQ(results, (std::vector<LevelResult>{LevelResult::Failed}));
    // A ball launched by that release must be taken away again, or the count would stay at 1.
    EXPECT_EQ(ballsInPlay, 0);
    EXPECT_EQ(turns.CurrentTurn(), TypeTurn::EMPTY);
    Run(20.0f);
    EXPECT_EQ(results.size(), 1u);
    EXPECT_EQ(turns.ElapsedTime(), 0.0f);
}

TEST_F(PvpTurnManagerTest, NoTurnStartsAfterTheMatchEndedDuringAPause) {
    for (bool outOfField : {false, true}) {
        SetUp();
        // Leaves 1.5 s of the match. At rest, the wait ends near 179.55 s and the removal would
        // end near 180.55 s, after the match is over.
        Run(178.5f);
        turns.OnKicked(TypeTurn::PLAYER);
        if (outOfField) {
            turns.OnBallLeftField();  // 1.5 s pause
        } else {
            Run(1.05f);  // at rest: the removal takes one more second
        }
        ASSERT_EQ(turns.CurrentTurn(), TypeTurn::EMPTY);
        Run(5.0f);
        EXPECT_EQ(results.size(), 1u) << outOfField;
        EXPECT_EQ(turns.CurrentTurn(), TypeTurn::EMPTY) << outOfField;
        EXPECT_EQ(entered.back(), TypeTurn::EMPTY) << outOfField;
    }
}

}  // namespace
