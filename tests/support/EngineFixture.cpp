/*
 * Gives each engine test its own engine and data folder. SetUp makes the folder and starts the
 * engine through RestartEngine, which tests can call again to mimic a new app run on the same
 * saved data. TearDown removes both and turns logging back on.
 */
#include "tests/support/EngineFixture.h"

#include <unistd.h>

#include <filesystem>
#include <random>

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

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
    // The old engine goes first, so two never share the data folder.
    engine_.reset();
    engine::Engine::Options options;
    options.seed = 12345u;
    options.virtualClock = true;
    options.dataFolder = dataFolder_;
    engine_ = std::make_unique<engine::Engine>(options);
}

engine::Camera* EngineTest::AddOrthographicMainCamera(float size) {
    engine::SceneObject* object = engine_->CreateObject("Main Camera");
    object->setTag("MainCamera");
    object->transform()->setPosition({0, 0, -10});
    auto* camera = object->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = size;
    return camera;
}

void EngineTest::TearDown() {
    engine_.reset();
    // With an error code, a failed removal does not throw and fail the test.
    std::error_code ec;
    std::filesystem::remove_all(dataFolder_, ec);
    engine::Log::SetEnabled(true);
}

engine::Scene* EngineTest::LoadScene(const std::string& name, engine::SceneRegistry::Builder builder) {
    if (builder) engine_->sceneBuilders().Register(name, std::move(builder));
    return engine_->scenes().LoadSceneImmediate(name);
}

}  // namespace testsupport
