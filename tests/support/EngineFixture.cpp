#include "tests/support/EngineFixture.h"

#include <unistd.h>

#include <filesystem>
#include <random>

namespace testsupport {

void EngineTest::SetUp() {
    engine::Log::SetEnabled(false);
    std::random_device rd;
    auto base = std::filesystem::temp_directory_path() /
                ("mg-test-" + std::to_string(::getpid()) + "-" + std::to_string(rd()));
    std::filesystem::create_directories(base);
    dataFolder_ = base.string();
    RestartEngine();
}

void EngineTest::RestartEngine() {
    engine_.reset();
    engine::Engine::Options options;
    options.seed = 12345u;
    options.virtualClock = true;
    options.dataFolder = dataFolder_;
    engine_ = std::make_unique<engine::Engine>(options);
}

void EngineTest::TearDown() {
    engine_.reset();
    std::error_code ec;
    std::filesystem::remove_all(dataFolder_, ec);
    engine::Log::SetEnabled(true);
}

engine::Scene* EngineTest::LoadScene(const std::string& name, engine::SceneRegistry::Builder builder) {
    if (builder) engine_->sceneBuilders().Register(name, std::move(builder));
    return engine_->scenes().LoadSceneImmediate(name);
}

}  // namespace testsupport
