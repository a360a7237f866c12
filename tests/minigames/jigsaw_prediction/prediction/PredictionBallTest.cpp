/*
 * Plays the ball levels of the prediction minigame in the running app and checks how hits on the
 * bars alter the ball and the value shown. OpenBall unlocks and starts a level and hands back its
 * ball, and Shown reads the text the player sees. Two tests then call CountBarrierHit directly, so
 * no physics is needed to reach an exact number of hits. The last one lets the ball swing, drops
 * it with a tap and waits for the real win. The app must be started before a level is opened,
 * since both helpers read live singletons.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "engine/physics2d/PhysicsMaterial2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMeshWorld.h"
#include "engine/ui/RectTransform.h"
#include "minigames/jigsaw_prediction/prediction/Barrier.h"
#include "minigames/jigsaw_prediction/prediction/Player.h"
#include "minigames/jigsaw_prediction/prediction/PredictionProgress.h"
#include "minigames/jigsaw_prediction/prediction/UIPoint.h"
#include "minigames/jigsaw_prediction/prediction/UIPrediction.h"
#include "tests/minigames/jigsaw_prediction/prediction/PredictionTestBase.h"

namespace {

namespace pr = prediction_test::pr;

class PredictionBallTest : public prediction_test::PredictionTest {
protected:
    // Takes the zero-based level, while Open takes the launch number, one higher. A locked level
    // would be skipped for a later one, so the unlock is stored first, and landing on any other
    // level gives null.
    pr::Player* OpenBall(int level) {
        E().prefs().SetInt(pr::PredictionProgress::UnlockedKey(level), 1);
        pr::GameManager* m = Open(level + 1);
        if (!m || m->nowLevel != level) return nullptr;
        return m->playerParentTransform->gameObject()->GetComponentInChildren<pr::Player>();
    }
    std::string Shown() { return pr::UIBrain::Instance()->uiPoint->pointText->text; }
};

TEST_F(PredictionBallTest, AfterTheirThresholdsHitsTakeTheBounceAndThenTheSpeedAway) {
    StartApp();
    pr::Player* ball = OpenBall(0);
    ASSERT_NE(ball, nullptr);
    std::shared_ptr<engine::PhysicsMaterial2D> material = ball->rb->sharedMaterial();
    material->setBounciness(0.3f);  // left over from an earlier level
    // The material outlives a level, so the bounce has to be put back to 1 before hits are
    // counted.
    ball->ResetPhysicMaterial();
    EXPECT_FLOAT_EQ(material->bounciness(), 1.0f);
    struct Step {
        int hits;
        float bounciness;
        float speed;
    };
    // Bounce falls by 0.018 for each hit past 20, speed by 0.03 for each hit past 30. At 31 hits
    // that is 1 - 11 * 0.018 = 0.802 and 5 - 0.03 = 4.97. At 76 the bounce would be -0.008 and is
    // held at 0.
    const Step steps[] = {{20, 1.0f, 5.0f},    {21, 0.982f, 5.0f}, {22, 0.964f, 5.0f},
                          {31, 0.802f, 4.97f}, {75, 0.01f, 3.65f}, {76, 0.0f, 3.62f}};
    // Hits add up from row to row, so the rows must stay in rising order.
    for (const Step& s : steps) {
        while (ball->point < s.hits) ball->CountBarrierHit();
        EXPECT_NEAR(material->bounciness(), s.bounciness, 1e-4f) << s.hits;
        EXPECT_NEAR(ball->speed, s.speed, 1e-3f) << s.hits;
    }
    EXPECT_EQ(Shown(), "76");
    while (ball->speed > 0) ball->CountBarrierHit();
    // The ball loses its tag once its speed is used up.
    EXPECT_EQ(ball->gameObject()->tag(), "Untagged");
    int before = ball->point;
    ball->CountBarrierHit();  // an exhausted ball still counts and still changes the value
    EXPECT_EQ(ball->point, before + 1);
    EXPECT_EQ(Shown(), std::to_string(before + 1));
}

TEST_F(PredictionBallTest, EachModeChangesTheShownValueItsOwnWay) {
    StartApp();
    // Counting down from 30 by 3 goes below zero.
    pr::Player* ball = OpenBall(8);
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(Shown(), "30");
    for (const char* expected : {"27", "24", "21"}) {
        ball->CountBarrierHit();
        EXPECT_EQ(Shown(), expected);
    }
    // Three hits have already led to 21, and eight more take off 24, which gives -3.
    for (int i = 0; i < 8; ++i) ball->CountBarrierHit();
    EXPECT_EQ(Shown(), "-3");
    GM()->LoadHome();
    RunSeconds(2.0);

    // Words: five words and four bar pictures; the bar pictures wrap around, the ball shows the word's own.
    ball = OpenBall(4);
    ASSERT_NE(ball, nullptr);
    pr::GameManager* m = pr::GameManager::Instance();
    const pr::Level& pet = *m->GetLevel();
    EXPECT_EQ(Shown(), "");
    std::set<std::string> seen;
    for (int i = 0; i < 60; ++i) {
        ball->CountBarrierHit();
        std::string word = Shown();
        // Finds the word's place in the level's list. The assert below stops the test on an
        // unknown word before the index is used to pick pictures.
        size_t index = 0;
        while (index < pet.stringPoint.size() && pet.stringPoint[index] != word) ++index;
        ASSERT_LT(index, pet.stringPoint.size()) << word;
        seen.insert(word);
        // Both bars must show the same picture. With five words and four pictures, index 4 gives 4
        // % 4 = 0, the first picture again.
        EXPECT_EQ(m->barrierManager->barrierLeft->imageBarrier->sprite->name,
                  pet.ImageBarriers[index % pet.ImageBarriers.size()]);
        EXPECT_EQ(m->barrierManager->barrierRight->imageBarrier->sprite->name,
                  pet.ImageBarriers[index % pet.ImageBarriers.size()]);
        EXPECT_EQ(ball->imagePlayer->sprite->name, pet.ImagePlayers[index % pet.ImagePlayers.size()]);
    }
    // Sixty hits must have brought up each word of the list at least once.
    EXPECT_EQ(seen.size(), pet.stringPoint.size());
    GM()->LoadHome();
    RunSeconds(2.0);

    // Pictures: never the same picture twice in a row.
    ball = OpenBall(5);
    ASSERT_NE(ball, nullptr);
    pr::UIPoint* point = pr::UIBrain::Instance()->uiPoint.get();
    ASSERT_TRUE(point->imageSwap);
    // No picture may be set before the first hit, so the name falls back to empty, and the
    // comparison below starts with the second hit.
    std::string last = point->imageSwap->sprite ? point->imageSwap->sprite->name : "";
    for (int i = 0; i < 30; ++i) {
        ball->CountBarrierHit();
        std::string now = point->imageSwap->sprite->name;
        // The caption has to follow the picture, as its name put through DisplayWord.
        EXPECT_EQ(point->imageWord->text, pr::DisplayWord(now));
        if (i > 0) {
            EXPECT_NE(now, last);
        }
        last = now;
    }
}

TEST_F(PredictionBallTest, ATapDropsTheSwingingBallWhichBouncesIntoTheCupAndWins) {
    StartApp();
    pr::Player* ball = OpenBall(0);
    ASSERT_NE(ball, nullptr);
    RunSeconds(0.5);
    EXPECT_TRUE(ball->isMove);
    // Gravity stays off while the ball swings and becomes 0.2 at the drop.
    EXPECT_FLOAT_EQ(ball->rb->gravityScale(), 0.0f);
    float x = ball->transform()->position().x;
    RunSeconds(0.3);
    EXPECT_NE(ball->transform()->position().x, x);  // it swings, fastest in the middle
    RunFrames(1);
    float at = ball->transform()->position().x;
    // The pace shrinks with the distance from the middle. On a screen 1080 wide it is about 1.42
    // at x = 0 and half that at x = 0.5. The ball may be going either way, so only the size is
    // compared.
    float pace = static_cast<float>(E().screen().width) / 1296.0f * 1.7f * (1.0f - std::fabs(at));
    EXPECT_NEAR(std::fabs(ball->rb->velocity().x), pace, 0.05f);
    // A press on the back button is the button's, not a drop.
    engine::Input& in = engine::Input::Of(E());
    engine::Vector3 corners[4];
    pr::UIBrain::Instance()->uiPrediction->btnBack->GetComponent<engine::RectTransform>()->GetWorldCorners(
        corners);
    // Corners 0 and 2 lie opposite each other, so half their sum is the button's centre.
    engine::Vector3 onBack =
        engine::RectTransform::WorldToScreenPoint(nullptr, (corners[0] + corners[2]) * 0.5f);
    in.InjectPointerDown(0, {onBack.x, onBack.y});
    RunFrames(2);
    EXPECT_TRUE(ball->isMove);
    // The press is cancelled, not released, so that it doesn't count as a click on the button and
    // leave the level.
    in.InjectPointerCancel(0);
    RunFrames(2);
    TapScreen();
    EXPECT_FALSE(ball->isMove);
    EXPECT_FLOAT_EQ(ball->rb->gravityScale(), 0.2f);
    pr::GameManager* m = pr::GameManager::Instance();
    // The frame limit turns a ball that never reaches the cup into a failed assert instead of an
    // endless loop.
    for (int i = 0; i < 6000 && !m->isWinGame; ++i) RunFrames(1);
    ASSERT_TRUE(m->isWinGame);
    EXPECT_FALSE(ball->isColision);
    std::string value = Shown();
    EXPECT_EQ(value, std::to_string(ball->point));
    RunSeconds(1.6);
    EXPECT_TRUE(WinShown());
    // The value must stay as it was at the win while the win screen comes up.
    EXPECT_EQ(Shown(), value);
    // Events carry the launch number, so level 0 is reported as 1.
    EXPECT_EQ(Levels("corvid_level_win"), std::vector<int>({1}));
}

}  // namespace
