/*
 * Checks how a shooting target chooses its movement patterns and how it then moves. A pattern is
 * known by a number from 0 to 4, which indexes the weights of a level, the list of strategy
 * components and the entries of the drawn selection alike. The tests read and write the target's
 * fields directly. To play a path they put one number into the selection, call SetStrategy, and
 * then alternate an engine frame with a call to UpdateInPlay, so position depends on the frames
 * stepped.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "minigames/brainrot_voice/brainrot_host/shooting/BrainrotMoving.h"
#include "minigames/brainrot_voice/brainrot_host/shooting/CrossMovingStrategy.h"
#include "minigames/brainrot_voice/brainrot_host/shooting/SinMovingStrategy.h"
#include "minigames/brainrot_voice/brainrot_host/shooting/SpinMovingStrategy.h"
#include "minigames/brainrot_voice/brainrot_host/shooting/StraightMovingStrategy.h"
#include "tests/support/EngineFixture.h"

namespace shooting = Minigame::ValdekJO::BrainrotShooting;

namespace {

class BrainrotMovingTest : public testsupport::EngineTest {
protected:
    shooting::BrainrotMoving* Make() {
        // Filled from inside the scene-building callback, so it stays null if LoadScene does not
        // run that callback.
        shooting::BrainrotMoving* made = nullptr;
        LoadScene("Moving", [&](engine::Scene& scene) {
            made = scene.CreateObject("Target")->AddComponent<shooting::BrainrotMoving>();
        });
        return made;
    }
};

TEST_F(BrainrotMovingTest, TheSpiralJoinsTheWeightsFromLevelFive) {
    // Pairs of level and expected weight of pattern 4. The levels sit on both sides of the steps:
    // 4 still gives 0 and 5 gives 1, 8 gives 2 and 9 gives 3, while 13 and 40 both give 5.
    const std::pair<int, int> spiral[] = {{1, 0}, {2, 0}, {4, 0},  {5, 1},  {6, 2},
                                          {8, 2}, {9, 3}, {12, 4}, {13, 5}, {40, 5}};
    for (auto [level, weight] : spiral) {
        auto w = shooting::BrainrotMoving::GetWeightsForLevel(level);
        ASSERT_EQ(w.size(), 5u);
        EXPECT_EQ(w[4], weight) << level;
        EXPECT_EQ(w[0], 4);
    }
}

TEST_F(BrainrotMovingTest, EachLevelDrawsDistinctPatternsAndNeverWaitsForOneWithoutWeight) {
    shooting::BrainrotMoving* moving = Make();
    ASSERT_NE(moving, nullptr);
    moving->SetStrategiesForLevel(1, 3);
    // Compared as a vector, so at level 1 the order counts too: the first three entries have to be
    // 0, 1, 2, not just the same numbers in some order.
    EXPECT_EQ(std::vector<int>(moving->selectedStrategyInLevel.begin(),
                               moving->selectedStrategyInLevel.begin() + 3),
              (std::vector<int>{0, 1, 2}));
    struct Case {
        int level, amount;
        // The patterns that can be drawn at this level. Its size is also the number of leading
        // entries that must be free of repeats.
        std::set<int> distinct;
    };
    // At level 4 the spiral weighs 0, which leaves four patterns. Asking for 5 or 7 must therefore
    // still fill the list, with one or three repeats, instead of looping until a fifth pattern
    // turns up.
    const Case cases[] = {
        {3, 4, {0, 1, 2, 3}}, {7, 5, {0, 1, 2, 3, 4}}, {4, 5, {0, 1, 2, 3}}, {4, 7, {0, 1, 2, 3}}};
    for (const Case& c : cases) {
        moving->RemoveStrategy();
        moving->SetStrategiesForLevel(c.level, c.amount);
        const auto& got = moving->selectedStrategyInLevel;
        ASSERT_EQ(static_cast<int>(got.size()), c.amount) << c.level;
        // A set built from the first n entries can equal n distinct patterns only if none of them
        // repeats. For level 4 with 7 places, the first four must be 0 to 3 in some order, and the
        // last three may be any of those.
        std::set<int> first(got.begin(), got.begin() + static_cast<long>(c.distinct.size()));
        EXPECT_EQ(first, c.distinct) << c.level;
        EXPECT_EQ(std::set<int>(got.begin(), got.end()), c.distinct) << c.level;
    }
}

// The five patterns are the target's own components, in their fixed order.
TEST_F(BrainrotMovingTest, ThePatternsAreTheTargetsComponentsInTheirOrder) {
    shooting::BrainrotMoving* moving = Make();
    ASSERT_EQ(moving->movingStrategies.size(), 5u);
    engine::SceneObject* o = moving->gameObject();
    // Pointers are compared, so the list must refer to the very components attached to this
    // object, and their positions fix the pattern numbers used by the other tests.
    EXPECT_EQ(moving->movingStrategies[0].get(), o->GetComponent<shooting::HorizontalMovingStrategy>());
    EXPECT_EQ(moving->movingStrategies[1].get(), o->GetComponent<shooting::VerticalMovingStrategy>());
    EXPECT_EQ(moving->movingStrategies[2].get(), o->GetComponent<shooting::CrossMovingStrategy>());
    EXPECT_EQ(moving->movingStrategies[3].get(), o->GetComponent<shooting::SinMovingStrategy>());
    EXPECT_EQ(moving->movingStrategies[4].get(), o->GetComponent<shooting::SpinMovingStrategy>());
}

// Straight patterns turn at -1 and 1; the cross starts at A or C with equal chance and runs its diagonal;
// the sine crosses from -1 to 1 in 2 s; the spiral glides from where the target stood onto its path.
TEST_F(BrainrotMovingTest, EachPatternMovesAsItsPathSays) {
    shooting::BrainrotMoving* moving = Make();
    engine::Transform* t = moving->transform();
    // Replaces the selection with one entry and points the index at it, so SetStrategy starts the
    // wanted pattern whatever was drawn before.
    auto play = [&](int pattern) {
        moving->selectedStrategyInLevel = {pattern};
        moving->currentStrategyIndex = 0;
        moving->SetStrategy();
    };
    auto step = [&](double seconds) {
        // Seconds become whole frames at 60 a second: 0.25 gives 15. The added half rounds to
        // nearest, so a product just under a whole number does not lose a frame in the cast.
        for (int f = 0; f < static_cast<int>(seconds * 60 + 0.5); ++f) {
            RunFrames(1);
            moving->UpdateInPlay();
        }
    };

    play(0);  // horizontal at speed 2 (shooting counter 1): from -1 to 1 in one second, then back
    EXPECT_EQ(t->localPosition(), (engine::Vector3{-1, 0, 0}));
    step(0.5);
    // At speed 2 half a second covers one unit, from -1 to 0. A single frame is worth about 0.033,
    // so the tolerance allows for one frame of offset.
    EXPECT_NEAR(t->localPosition().x, 0.0f, 0.05f);
    step(0.5);
    EXPECT_NEAR(t->localPosition().x, 1.0f, 0.05f);
    step(0.25);
    EXPECT_NEAR(t->localPosition().x, 0.5f, 0.06f);
    EXPECT_EQ(t->localPosition().y, 0.0f);
    play(1);  // vertical from (0, -1)
    EXPECT_EQ(t->localPosition(), (engine::Vector3{0, -1, 0}));
    step(0.5);
    EXPECT_NEAR(t->localPosition().y, 0.0f, 0.05f);

    int fromC = 0;
    for (int i = 0; i < 200; ++i) {
        play(2);
        const engine::Vector3 p = t->localPosition();
        ASSERT_EQ(p.x, -1.0f);
        ASSERT_TRUE(p.y == -1.0f || p.y == 1.0f);
        fromC += p.y == 1.0f ? 1 : 0;
    }
    // With equal chances 200 starts average 100 from C, with a standard deviation of about 7, so
    // these limits lie more than four deviations out.
    EXPECT_GT(fromC, 70);
    EXPECT_LT(fromC, 130);
    auto* cross = moving->gameObject()->GetComponent<shooting::CrossMovingStrategy>();
    step(0.5);  // a unit of the diagonal at speed 2
    const engine::Vector3 mid = t->localPosition();
    // The start corner is random, so the check compares the distances covered in x and y, which
    // are equal on either diagonal.
    EXPECT_NEAR(std::fabs(mid.x + 1.0f), std::fabs(mid.y - cross->startPoint.y), 1e-3f);

    play(3);  // sine: -1 at the start, 0 after a second, 1 after two
    EXPECT_EQ(t->localPosition(), (engine::Vector3{-1, 0, 0}));
    step(0.5);
    EXPECT_NEAR(t->localPosition().x, -0.5f, 0.03f);
    // The height is checked against the x actually reached, so timing error is left to the x
    // check. At x = -0.5 the curve is at sin(-pi/2) = -1.
    EXPECT_NEAR(t->localPosition().y, std::sin(engine::Mathf::PI * t->localPosition().x), 1e-3f);
    step(1.5);
    EXPECT_NEAR(t->localPosition().x, 1.0f, 0.03f);

    // Has to come before play, because the spiral takes its centre from the position at the moment
    // it starts.
    t->setLocalPosition({0.5f, 0.5f, 0});
    play(4);  // spiral around where the target stands, reached within 0.3 s
    auto* spin = moving->gameObject()->GetComponent<shooting::SpinMovingStrategy>();
    EXPECT_EQ(spin->startLocalPos, (engine::Vector3{0.5f, 0.5f, 0}));
    step(0.1);
    EXPECT_TRUE(spin->isBlending);
    step(0.25);
    EXPECT_FALSE(spin->isBlending);
    // The expected point is computed from the engine clock, which works only once blending has
    // ended and the target is on the path itself. The value a sets both angle and radius: a = 0.25
    // gives a quarter turn at radius 0.5, so the point is (0.5, 1.0).
    const float s = static_cast<float>(E().time().time) - spin->startTime;
    const float a = 2.0f * shooting::MovingPingPong(s, 1.0f) - 1.0f;
    const engine::Vector3 want =
        engine::Vector3{0.5f, 0.5f, 0} +
        engine::Vector3{std::cos(a * 2 * engine::Mathf::PI), std::sin(a * 2 * engine::Mathf::PI), 0} *
            (2.0f * std::fabs(a));
    EXPECT_NEAR(t->localPosition().x, want.x, 1e-3f);
    EXPECT_NEAR(t->localPosition().y, want.y, 1e-3f);
}

}  // namespace
