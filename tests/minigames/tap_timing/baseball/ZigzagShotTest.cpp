/*
 * Fires the zigzag shot of the baseball level's first cannon and measures the path the ball takes.
 * The test first fires with no projectile set and expects only a log line, then gives the launcher
 * a ball of its own. It works out six waypoints from the launcher's start and end points, then
 * samples the ball after every frame to learn how close it came to each waypoint and when.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "minigames/tap_timing/baseball/BaseballManager.h"
#include "minigames/tap_timing/core/ProjectileLauncher.h"
#include "tests/minigames/tap_timing/TapTimingRoadFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::Vector3;
using MiniGame::HorseRacing::BaseballManager;

class ZigzagShotTest : public testsupport::TapTimingRoadTest {
protected:
    std::string CanvasName() const override { return "BaseballCanvas"; }
};

TEST_F(ZigzagShotTest, TheZigzagWeavesTheLastShotThroughSixWaypointsBeyondTheAimHalfASecondApart) {
    StartApp();
    Open(LEVEL_NAME::LVL_BASE_BALL);
    BaseballManager* m = BaseballManager::Instance();
    ASSERT_NE(m, nullptr);
    ASSERT_FALSE(m->cannon.empty());
    auto* launcher = m->cannon[0]->GetComponent<ProjectileLauncher>();
    ASSERT_NE(launcher, nullptr);

    // Before any shot there is nothing to weave.
    {
        testsupport::LogCapture log;
        launcher->FireZick();
        RunSeconds(0.5);
        EXPECT_TRUE(log.Contains("no projectile"));
    }

    // The last shot, facing the world's axes so that its right is +x.
    engine::SceneObject* ball = E().CreateObject("ZigzagBall");
    ball->transform()->setPosition({20, 5, 20});
    launcher->projectile = ball;
    const Vector3 s = launcher->startPoint->transform()->position();
    const Vector3 e = launcher->endPoint->transform()->position();
    std::vector<Vector3> waypoints;
    // Waypoint i lies i/6 of the way from the start to a point 4 units past the aim in z, then one
    // unit aside: odd ones toward -x, even ones toward +x. The sixth has t = 1, so it sits at the
    // far end on the +x side.
    for (int i = 1; i <= 6; ++i) {
        const float t = static_cast<float>(i) / 6.0f;
        waypoints.push_back(s + (e + Vector3{0, 0, 4} - s) * t + Vector3{i % 2 == 1 ? -1.0f : 1.0f, 0, 0});
    }
    launcher->FireZick();
    RunSeconds(0.3);
    EXPECT_NEAR(ball->transform()->position().x, 20.0f, 1e-4f) << "it waits for the attack";
    std::vector<float> closest(waypoints.size(), std::numeric_limits<float>::max());
    // -1 marks a waypoint that has not been reached yet.
    std::vector<int> reachedAt(waypoints.size(), -1);
    // Four seconds of frames: six legs of 30 frames take three, which leaves room for the wait
    // before the first.
    for (int frame = 0; frame < 60 * 4; ++frame) {
        RunFrames(1);
        for (size_t i = 0; i < waypoints.size(); ++i) {
            float d = (ball->transform()->position() - waypoints[i]).magnitude();
            if (d < closest[i]) closest[i] = d;
            // Only the first arrival is kept, so a ball resting on the last waypoint does not
            // overwrite its frame.
            if (d < 1e-3f && reachedAt[i] < 0) reachedAt[i] = frame;
        }
    }
    for (size_t i = 0; i < waypoints.size(); ++i) {
        EXPECT_LT(closest[i], 1e-3f) << "waypoint " << i + 1;
        // A leg is timed only when both its ends were reached; a missed waypoint already fails the
        // distance check.
        if (i > 0 && reachedAt[i] >= 0 && reachedAt[i - 1] >= 0) {
            EXPECT_NEAR(reachedAt[i] - reachedAt[i - 1], 30, 1) << "half a second a leg, waypoint " << i + 1;
        }
    }
    const Vector3 last = ball->transform()->position();
    EXPECT_NEAR(last.x, waypoints.back().x, 1e-3f);
    EXPECT_NEAR(last.z, waypoints.back().z, 1e-3f) << "it ends 4 units beyond the aim and stays";
}

}  // namespace
