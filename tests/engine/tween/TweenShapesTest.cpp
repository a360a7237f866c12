/*
 * Checks the tweens that follow a shape rather than a straight line: shake, punch, jump and path.
 * Each drives one shared position through a getter and setter, while Trace steps the manager in 60
 * Hz frames and records where the position went. The tests then look at extremes, midpoints and
 * the exact resting place.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/tween/PathCurve.h"
#include "engine/tween/Tween.h"
#include "tests/engine/tween/TweenTestSupport.h"

using namespace engine;

namespace {

class TweenShapesTest : public ::testing::Test, public tweentest::TweenFixtureBase {
protected:
    Vector3 pos{1, 2, 3};
    Tween::Vector3Getter Get() {
        return [this] { return pos; };
    }
    Tween::Vector3Setter Set() {
        return [this](const Vector3& v) { pos = v; };
    }
    // Rounds to whole frames, so 0.6 s gives 36 entries. Entry n holds the position after frame n
    // + 1.
    std::vector<Vector3> Trace(float seconds) {
        std::vector<Vector3> out;
        for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) {
            Frame(1.0f / 60.0f, 1.0f / 60.0f);
            out.push_back(pos);
        }
        return out;
    }
};

}  // namespace

TEST_F(TweenShapesTest, ShakeRepeatsWithTheSameSeedAndEndsOnTheStart) {
    manager.random().Seed(42);
    Tween::Shake(Get(), Set(), 0.5f, Vector3{1, 1, 0});
    std::vector<Vector3> first = Trace(0.6f);
    pos = {1, 2, 3};
    // Seeding again just before the second shake restarts the random sequence; without it the
    // second shake would draw different numbers.
    manager.random().Seed(42);
    Tween::Shake(Get(), Set(), 0.5f, Vector3{1, 1, 0});
    std::vector<Vector3> second = Trace(0.6f);
    EXPECT_EQ(first, second);
    EXPECT_EQ(pos, (Vector3{1, 2, 3}));
    float maxOffset = 0.0f;
    for (const Vector3& p : first) maxOffset = std::max(maxOffset, Vector3::Distance(p, {1, 2, 3}));
    EXPECT_GT(maxOffset, 0.2f);
    // The offset is the full distance from the start, so the limit of 1 is tighter than the 1.41
    // that a full swing on both axes would give.
    EXPECT_LE(maxOffset, 1.0f + 1e-4f);

    manager.random().Seed(7);
    Tween::Shake(Get(), Set(), 0.5f, Vector3{1, 1, 0});
    EXPECT_NE(Trace(0.6f), first);
}

TEST_F(TweenShapesTest, PunchSwingsBothWaysAndReturns) {
    manager.SetDefaultEase(Ease::Linear);
    float maxX = 0.0f, minX = 0.0f;
    Tween::Punch(Get(), Set(), Vector3{1, 0, 0}, 1.0f, 4, 0.5f).OnUpdate([&] {
        maxX = std::max(maxX, pos.x - 1.0f);
        minX = std::min(minX, pos.x - 1.0f);
    });
    Trace(1.1f);
    // The amplitude shrinks by a quarter at each swing: 0.75 forward, then 0.5, which the
    // elasticity of 0.5 halves to 0.25 backward. The tolerance allows for frames that miss the
    // exact peak.
    EXPECT_NEAR(maxX, 0.75f, 0.02f);   // first swing: 3/4 of the punch
    EXPECT_NEAR(minX, -0.25f, 0.02f);  // swing back: half of the next amplitude
    EXPECT_EQ(pos, (Vector3{1, 2, 3}));
}

TEST_F(TweenShapesTest, JumpHopsAndLands) {
    manager.SetDefaultEase(Ease::Linear);
    float top = 0.0f;
    int landings = 0;
    float prevY = pos.y;
    bool falling = false;
    Tween::Jump(Get(), Set(), Vector3{5, 2, 3}, 2.0f, 2, 1.0f).OnUpdate([&] {
        top = std::max(top, pos.y);
        if (pos.y < prevY) falling = true;
        // A landing is counted when the height rises again after a fall, so the final touchdown,
        // with no rise after it, adds nothing.
        if (falling && pos.y > prevY) {
            ++landings;
            falling = false;
        }
        prevY = pos.y;
    });
    std::vector<Vector3> trace = Trace(1.1f);
    // The start height of 2 plus the jump height of 2.
    EXPECT_NEAR(top, 4.0f, 0.01f);
    EXPECT_EQ(landings, 1);  // bounced once between the two hops
    // Entry 29 is the position after 30 frames, or 0.5 s: halfway from x = 1 to x = 5.
    EXPECT_NEAR(trace[29].x, 3.0f, 0.1f);
    EXPECT_EQ(pos, (Vector3{5, 2, 3}));
}

TEST_F(TweenShapesTest, PathsWalkAtConstantSpeedThroughEveryPoint) {
    PathCurve line({{0, 0, 0}, {3, 0, 0}, {3, 1, 0}}, PathType::Linear, 10);
    EXPECT_FLOAT_EQ(line.Length(), 4.0f);
    // Progress is measured by distance, not by point: half of 4 units is 2 along the first leg,
    // and 0.875 is 3.5 units, the whole first leg plus 0.5 up the second.
    EXPECT_EQ(line.Evaluate(0.5f), (Vector3{2, 0, 0}));
    EXPECT_EQ(line.Evaluate(0.875f), (Vector3{3, 0.5f, 0}));

    PathCurve smooth({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}, PathType::CatmullRom, 20);
    EXPECT_NEAR(smooth.Evaluate(0.5f).y, 1.0f, 0.02f);
    EXPECT_EQ(smooth.Evaluate(1.0f), (Vector3{2, 0, 0}));

    manager.SetDefaultEase(Ease::Linear);
    pos = {0, 0, 0};
    // The current position serves as the first point of the path, so these two points make the
    // same 4 unit line as above.
    Tween::Path(Get(), Set(), {{3, 0, 0}, {3, 1, 0}}, 1.0f);
    Trace(0.5f);
    EXPECT_NEAR(pos.x, 2.0f, 1e-3f);
    Trace(0.6f);
    EXPECT_EQ(pos, (Vector3{3, 1, 0}));
}
