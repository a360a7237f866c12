#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "minigames/brainrot_voice/brainrot_host/shooting/BrainrotMoving.h"
#include "tests/support/EngineFixture.h"

namespace shooting = Minigame::ValdekJO::BrainrotShooting;

namespace {

class BrainrotMovingTest : public testsupport::EngineTest {
protected:
    shooting::BrainrotMoving* Make() {
        shooting::BrainrotMoving* made = nullptr;
        LoadScene("Moving", [&](engine::Scene& scene) {
            made = scene.CreateObject("Target")->AddComponent<shooting::BrainrotMoving>();
        });
        return made;
    }
};

TEST_F(BrainrotMovingTest, TheSpiralJoinsTheWeightsFromLevelFive) {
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
    EXPECT_EQ(std::vector<int>(moving->selectedStrategyInLevel.begin(),
                               moving->selectedStrategyInLevel.begin() + 3),
              (std::vector<int>{0, 1, 2}));
    struct Case {
        int level, amount;
        std::set<int> distinct;
    };
    const Case cases[] = {
        {3, 4, {0, 1, 2, 3}}, {7, 5, {0, 1, 2, 3, 4}}, {4, 5, {0, 1, 2, 3}}, {4, 7, {0, 1, 2, 3}}};
    for (const Case& c : cases) {
        moving->RemoveStrategy();
        moving->SetStrategiesForLevel(c.level, c.amount);
        const auto& got = moving->selectedStrategyInLevel;
        ASSERT_EQ(static_cast<int>(got.size()), c.amount) << c.level;
        std::set<int> first(got.begin(), got.begin() + static_cast<long>(c.distinct.size()));
        EXPECT_EQ(first, c.distinct) << c.level;
        EXPECT_EQ(std::set<int>(got.begin(), got.end()), c.distinct) << c.level;
    }
}

}  // namespace
