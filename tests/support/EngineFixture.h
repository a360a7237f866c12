#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "tests/support/LogCapture.h"

namespace engine {
class Camera;
}

namespace testsupport {

// A headless engine with a fresh temporary data folder, fixed 1/60 s frames and a fixed seed.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    engine::Engine& E() { return *engine_; }
    void RunFrames(int n) { engine_->RunFrames(n, kFrame); }
    void RunSeconds(double s) { engine_->RunSeconds(s, kFrame); }
    // Registers a scene built by the function and loads it at once as the only scene.
    engine::Scene* LoadScene(const std::string& name, engine::SceneRegistry::Builder builder = {});
    const std::string& dataFolder() const { return dataFolder_; }
    // Restarts the engine on the same data folder (a new app run).
    void RestartEngine();
    // A "MainCamera"-tagged orthographic camera ten units in front of the plane z = 0, showing `size` units
    // above and below its centre.
    engine::Camera* AddOrthographicMainCamera(float size);

    static constexpr double kFrame = 1.0 / 60.0;
    std::unique_ptr<engine::Engine> engine_;
    std::string dataFolder_;
    LogCapture log_;
};

}  // namespace testsupport
