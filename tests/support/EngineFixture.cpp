#include "tests/support/EngineFixture.h"

#include <filesystem>
#include <random>

#include <unistd.h>

namespace testsupport {

LogCapture::LogCapture() {
    previous_ = engine::Log::SetCapture([this](engine::LogLevel level, const std::string& m) {
        messages_.push_back(m);
        levels_.push_back(level);
    });
}

LogCapture::~LogCapture() { engine::Log::SetCapture(previous_); }

bool LogCapture::Contains(const std::string& fragment) const {
    for (auto& m : messages_)
        if (m.find(fragment) != std::string::npos) return true;
    return false;
}

int LogCapture::Count(engine::LogLevel level) const {
    int n = 0;
    for (auto l : levels_)
        if (l == level) ++n;
    return n;
}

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
