#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "tests/support/game/HubRoadFixture.h"

namespace testsupport {

// Drags the rope puzzle's hand with a finger, as a player would, in a road test from the hub tile.
class RopePuzzleFixture : public HubRoadTest {
protected:
    // The camera shows 32 units of height on the 1080 x 1920 screen, centred on the origin.
    static engine::Vector2 RopeScreen(engine::Vector2 world) {
        return {540.0f + world.x * 60.0f, 960.0f + world.y * 60.0f};
    }

    // A finger pressed on the first point, moved through the others at 6 units a second with a short
    // rest at each corner, and lifted at the last one (unless `release` is false).
    void DragAlong(const std::vector<engine::Vector2>& points, bool release = true) {
        engine::Input& in = engine::Input::Of(E());
        if (points.empty()) return;
        in.InjectPointerDown(0, RopeScreen(points.front()));
        RunFrames(2);
        for (size_t i = 1; i < points.size(); ++i) {
            engine::Vector2 a = points[i - 1], b = points[i];
            int steps = std::max(1, static_cast<int>(engine::Vector2::Distance(a, b) / 0.1f));
            for (int s = 1; s <= steps; ++s) {
                float t = static_cast<float>(s) / static_cast<float>(steps);
                in.InjectPointerMove(0, RopeScreen(a + (b - a) * t));
                RunFrames(1);
            }
            RunFrames(15);
        }
        if (release) ReleasePointer(points.back());
    }

    void ReleasePointer(engine::Vector2 at) {
        engine::Input::Of(E()).InjectPointerUp(0, RopeScreen(at));
        RunFrames(1);
    }

    bool RunUntil(const bool& flag, double seconds) {
        for (int f = 0; f < static_cast<int>(seconds * 60) && !flag; ++f) RunFrames(1);
        return flag;
    }
};

}  // namespace testsupport
