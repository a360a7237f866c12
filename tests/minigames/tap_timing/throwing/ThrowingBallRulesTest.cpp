#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/kits/valdek/SimplePool.h"
#include "core/utilities/level/LevelControl.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "minigames/tap_timing/throwing/Ball.h"
#include "minigames/tap_timing/throwing/JumpingBird.h"
#include "minigames/tap_timing/throwing/ScoreHitText.h"
#include "minigames/tap_timing/throwing/ThrowBall.h"
#include "minigames/tap_timing/throwing/ThrowBallPlayer.h"
#include "minigames/tap_timing/throwing/ThrowPoint.h"
#include "minigames/tap_timing/throwing/ThrowingBallCharacterBot.h"
#include "minigames/tap_timing/throwing/ThrowingBallManager.h"
#include "minigames/tap_timing/throwing/ThrowingBallSceneBuilder.h"
#include "minigames/tap_timing/throwing/ThrowingTypes.h"
#include "tests/support/EngineFixture.h"

namespace tb = MiniGame::ThrowingBall;

namespace {

// The contest scene on its own, its level stored before it is built.
class ThrowingBallRulesTest : public testsupport::EngineTest {
protected:
    void Open(int level) {
        E().prefs().SetInt("Level_ThrowingBall", level);
        LoadScene("Throwing", tb::ThrowingBallSceneBuilder::Build);
        RunFrames(2);
        ASSERT_NE(M(), nullptr);
    }
    tb::ThrowingBallManager* M() { return tb::ThrowingBallManager::Instance; }
    std::vector<tb::ThrowingBallCharacterBot*> Bots() {
        std::vector<tb::ThrowingBallCharacterBot*> bots;
        for (auto& c : M()->characters)
            if (auto* bot = dynamic_cast<tb::ThrowingBallCharacterBot*>(c.get())) bots.push_back(bot);
        return bots;
    }
    void StartMatch() {
        M()->StartGame();
        RunSeconds(1.1);
        ASSERT_EQ(M()->gameState, tb::GameState::Playing);
    }
    void Swipe(engine::Vector2 from, engine::Vector2 to) {
        engine::Input& input = engine::Input::Of(E());
        input.InjectPointerDown(0, from);
        RunFrames(1);
        input.InjectPointerMove(0, to);
        input.InjectPointerUp(0, to);
        RunFrames(1);
    }
    // A ball of the player's, sent from the player's launcher at a ring.
    tb::Ball* Launch(tb::ThrowPoint* ring, float arcHeight) {
        tb::ThrowBall* launcher = M()->player->throwBall.get();
        launcher->duration = 1.0f;
        launcher->arcHeight = arcHeight;
        launcher->ThrowingBall(ring->transform(), MiniGame::ValdekJO::PoolType::BlueBall, {0, 0, 0});
        return launcher->ballToThrow.get();
    }
};

TEST_F(ThrowingBallRulesTest, SwipesAreJudgedByLengthAndSideways) {
    Open(3);
    EXPECT_EQ(M()->playTime, 60.0f);
    for (auto* bot : Bots()) bot->setEnabled(false);
    StartMatch();
    struct Case {
        engine::Vector2 to;  // from (540, 400)
        bool thrown;
        float arc;
        float offsetX;
    };
    const float threshold = 0.3f * 1920;
    const Case cases[] = {
        {{540, 400 + threshold}, true, 4.0f, 0},       // the threshold itself is high
        {{540, 400 + threshold - 1}, true, 0.15f, 0},  // just under it is low
        {{540, 406}, true, 0.15f, 0},                  // over 5 px
        {{540, 405}, false, 0, 0},                     // a tap
        {{540 + 217, 800}, true, 0.15f, 3},            // over a fifth of the width to the right
        {{540 - 217, 1400}, true, 4.0f, -3},
        {{540 + 216, 800}, true, 0.15f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to.x);
        SCOPED_TRACE(c.to.y);
        M()->player->throwBall->arcHeight = -1;
        Swipe({540, 400}, c.to);
        EXPECT_EQ(M()->player->isThrowing, c.thrown);
        if (c.thrown) {
            EXPECT_EQ(M()->player->throwBall->arcHeight, c.arc);
            EXPECT_EQ(M()->player->throwOffset.x, c.offsetX);
            // A second swipe while the throw is under way is dropped.
            Swipe({540, 400}, {540, 400 + threshold});
            EXPECT_EQ(M()->player->throwBall->arcHeight, c.arc);
        }
        RunSeconds(0.7);
        EXPECT_FALSE(M()->player->isThrowing);
    }
}

TEST_F(ThrowingBallRulesTest, OpenRingsScoreClappingRingsTripleAndClosedRingsSpoilTheBall) {
    // In the lobby the rings stay in the states the test gives them.
    Open(3);
    for (auto* bot : Bots()) bot->setEnabled(false);
    RunSeconds(2.0);
    tb::ThrowPoint* nearRing = M()->throwPosition1.get();
    tb::ThrowPoint* farRing = M()->throwPosition2.get();
    // Puts a ring in a state for as long as the test needs.
    auto keep = [](tb::ThrowPoint* ring, tb::IState<tb::ThrowPoint>& state) {
        ring->ChangeState(state);
        ring->randomTime = 100.0f;
    };
    keep(farRing, tb::ThrowPoint::ThrowpointCloseState);

    keep(nearRing, tb::ThrowPoint::ThrowpointOpenState);
    Launch(farRing, 0.15f);  // the low arc goes through the near ring
    RunSeconds(1.2);
    EXPECT_EQ(M()->player->point, 1);
    EXPECT_EQ(M()->player->scoreText->text(), "1");

    keep(nearRing, tb::ThrowPoint::ThrowpointClapState);
    EXPECT_EQ(nearRing->pointBonus, 3);
    // While it claps the ring shows its rainbow and its bird claps along.
    EXPECT_TRUE(nearRing->rainbowEffect->gameObject()->activeSelf());
    EXPECT_TRUE(nearRing->rainbowEffect->isPlaying());
    EXPECT_EQ(nearRing->jumpingBird->currentAnimName, "Begin");
    Launch(farRing, 0.15f);
    RunSeconds(1.2);
    EXPECT_EQ(M()->player->point, 4);
    keep(nearRing, tb::ThrowPoint::ThrowpointOpenState);
    EXPECT_EQ(nearRing->pointBonus, 1);
    EXPECT_FALSE(nearRing->rainbowEffect->gameObject()->activeSelf());
    EXPECT_EQ(nearRing->jumpingBird->currentAnimName, "End");

    // The high arc passes over the near ring into the far one.
    keep(farRing, tb::ThrowPoint::ThrowpointOpenState);
    Launch(farRing, 4.0f);
    RunSeconds(1.2);
    EXPECT_EQ(M()->player->point, 5);

    // A closed ring bounces the ball: no point, and the ball stays spoiled in an open ring afterwards.
    keep(nearRing, tb::ThrowPoint::ThrowpointCloseState);
    tb::Ball* ball = Launch(farRing, 0.15f);
    RunSeconds(0.8);
    EXPECT_TRUE(ball->isHit);
    EXPECT_EQ(M()->player->point, 5);
    keep(nearRing, tb::ThrowPoint::ThrowpointOpenState);
    auto* body = ball->GetComponent<engine::Rigidbody>();
    ball->transform()->setPosition(nearRing->transform()->position() + engine::Vector3{0, 0, -1.0f});
    body->setVelocity({0, 0, 6});
    body->setUseGravity(false);
    RunSeconds(0.5);
    body->setUseGravity(true);
    EXPECT_EQ(M()->player->point, 5);
    // Balls go back to the pool 3 s after their throw.
    RunSeconds(2.0);
    EXPECT_FALSE(ball->gameObject()->activeSelf());
}

// Before the first tutorial of level 0 any gesture, a tap too, throws low and straight; every throw aims at
// the second throw point.
TEST_F(ThrowingBallRulesTest, OnLevelZeroBeforeItsTutorialATapThrowsLowAndEveryThrowAimsAtTheSecondRing) {
    Open(0);
    for (auto* bot : Bots()) bot->setEnabled(false);
    StartMatch();
    RunSeconds(1.0);
    M()->ShowTut(false);  // the tutorial panel's pause is not under test here
    M()->isShowTut = false;
    M()->player->throwBall->arcHeight = -1;
    Swipe({540, 400}, {541, 401});  // a tap
    ASSERT_TRUE(M()->player->isThrowing);
    EXPECT_EQ(M()->player->throwBall->arcHeight, 0.15f);
    EXPECT_EQ(M()->player->throwOffset.x, 0.0f);
    RunSeconds(0.5);  // the ball leaves the hand
    EXPECT_EQ(M()->player->throwBall->endPoint.get(), M()->throwPosition2->gameObject());
    RunSeconds(0.3);

    // Once the tutorial has been shown the gestures count again: a tap throws nothing, a long swipe high.
    M()->isShowTut = true;
    Swipe({540, 400}, {540, 402});
    EXPECT_FALSE(M()->player->isThrowing);
    M()->player->throwBall->endPoint = nullptr;
    Swipe({540, 400}, {540, 400 + 0.3f * 1920});
    ASSERT_TRUE(M()->player->isThrowing);
    EXPECT_EQ(M()->player->throwBall->arcHeight, 4.0f);
    RunSeconds(0.5);
    EXPECT_EQ(M()->player->throwBall->endPoint.get(), M()->throwPosition2->gameObject());
}

// A score pops up as "+1" or "+3" in the thrower's ball colour.
TEST_F(ThrowingBallRulesTest, AScorePopsUpItsBonusInTheThrowersBallColour) {
    Open(3);
    tb::CharacterThrowing* player = M()->player.get();
    ASSERT_TRUE(player->gameplayText);
    struct Case {
        int bonus;
        const char* shown;
    };
    for (Case c : {Case{1, "+1"}, Case{3, "+3"}}) {
        player->ShowText(c.bonus, M()->throwPosition1->transform());
        RunSeconds(0.1);
        engine::Text* popped = player->gameplayText->gameplayText.get();
        ASSERT_NE(popped, nullptr);
        EXPECT_EQ(popped->text(), c.shown);
        const engine::Color want = tb::Const::ForBall(player->ballType);
        EXPECT_FLOAT_EQ(popped->color.r, want.r);
        EXPECT_FLOAT_EQ(popped->color.g, want.g);
        EXPECT_FLOAT_EQ(popped->color.b, want.b);
        EXPECT_EQ(player->gameplayText->addScore->text(), c.shown);
        RunSeconds(1.5);
        EXPECT_EQ(popped->text(), "");  // faded and cleared
    }
}

TEST_F(ThrowingBallRulesTest, ComputersSwitchRingsAtTheirMissRateAndGoIdleWhenTheRingsSettle) {
    Open(3);
    std::vector<tb::ThrowingBallCharacterBot*> bots = Bots();
    ASSERT_EQ(bots.size(), 3u);
    for (auto* bot : bots) {
        EXPECT_GE(bot->correctThrowRate, 0.6f);
        EXPECT_LE(bot->correctThrowRate, 0.95f);
        EXPECT_LT(bot->currentAnimal, 8);
    }
    tb::ThrowingBallCharacterBot* bot = bots[0];
    for (size_t i = 1; i < bots.size(); ++i) bots[i]->setEnabled(false);
    RunSeconds(2.0);  // the rings settle and send everyone idle
    bot->correctThrowRate = 0.6f;
    bot->ChangeToThrowingState(0);
    int throws = 0, switches = 0;
    float lastArc = 0.15f;
    for (int frame = 0; frame < 60 * 200; ++frame) {
        bool was = bot->isThrowing;
        RunFrames(1);
        if (!was && bot->isThrowing) {
            ++throws;
            float arc = bot->throwBall->arcHeight;
            if (arc != lastArc) ++switches;
            EXPECT_EQ(arc == 4.0f, bot->throwPointIndex == 1);
            lastArc = arc;
        }
    }
    ASSERT_GT(throws, 100);
    EXPECT_NEAR(static_cast<double>(switches) / throws, 0.4, 0.1) << switches << " of " << throws;

    // The end closes both rings; the computer goes idle when they settle, 1.5 s later.
    StartMatch();
    bot->ChangeToThrowingState(1);
    M()->timer = 0.01f;
    RunFrames(2);
    ASSERT_EQ(M()->gameState, tb::GameState::End);
    EXPECT_FALSE(M()->throwPosition1->IsOpen());
    EXPECT_FALSE(M()->throwPosition2->IsOpen());
    RunSeconds(1.4);
    EXPECT_EQ(bot->currentState, &tb::ThrowingBallCharacterBot::ThrowingState);
    RunSeconds(0.2);
    EXPECT_EQ(bot->currentState, &tb::ThrowingBallCharacterBot::ThrowingIdleState);
    // A tie with the best computer is the player's win.
    M()->player->point = 7;
    bot->point = 7;
    EXPECT_TRUE(M()->PlayerWins());
    bot->point = 8;
    EXPECT_FALSE(M()->PlayerWins());
}

TEST_F(ThrowingBallRulesTest, RingsCycleBetweenOpenClapAndClosedAndOneReopensWhenBothSettle) {
    Open(3);
    for (auto* bot : Bots()) bot->setEnabled(false);
    StartMatch();
    tb::ThrowPoint* rings[2] = {M()->throwPosition1.get(), M()->throwPosition2.get()};
    // Watch which state each ring is in, frame by frame, for a minute.
    int opens = 0, claps = 0, closes = 0;
    tb::IState<tb::ThrowPoint>* last[2] = {rings[0]->currentState, rings[1]->currentState};
    float since[2] = {0, 0};
    for (int frame = 0; frame < 60 * 55; ++frame) {
        RunFrames(1);
        int open = 0;
        for (int r = 0; r < 2; ++r) {
            since[r] += 1.0f / 60;
            open += rings[r]->IsOpen() ? 1 : 0;
            if (rings[r]->currentState == last[r]) continue;
            if (last[r] != &tb::ThrowPoint::ThrowpointCloseState) {
                EXPECT_GE(since[r], 2.5f - 0.02f);
                EXPECT_LE(since[r], 4.0f + 0.05f);
            }
            if (rings[r]->currentState == &tb::ThrowPoint::ThrowpointOpenState) ++opens;
            if (rings[r]->currentState == &tb::ThrowPoint::ThrowpointClapState) {
                EXPECT_EQ(last[r], &tb::ThrowPoint::ThrowpointOpenState);
                ++claps;
            }
            if (rings[r]->currentState == &tb::ThrowPoint::ThrowpointCloseState) ++closes;
            last[r] = rings[r]->currentState;
            since[r] = 0;
        }
        EXPECT_LE(open, 1);  // one ring at a time
    }
    EXPECT_GT(opens, 5);
    EXPECT_GT(claps, 1);
    EXPECT_GT(closes, 4);
}

}  // namespace
