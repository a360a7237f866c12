#include "services/analytics/runtime/DefaultConfig.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"

namespace Corvid::Analytics::Runtime {
namespace {

// The config an app run fetched goes with that run's engine: a new run starts on the default again.
struct RunConfig : engine::EngineSystem {
    std::shared_ptr<AppsFlyer::AppsFlyerConfig> config;
};

std::shared_ptr<AppsFlyer::AppsFlyerConfig>& Current() {
    if (engine::Engine* e = engine::Engine::Current()) return e->System<RunConfig>().config;
    static std::shared_ptr<AppsFlyer::AppsFlyerConfig> outsideARun;
    return outsideARun;
}

}  // namespace

std::shared_ptr<AppsFlyer::AppsFlyerConfig> DefaultConfig::AppsFlyerConfig() {
    if (!Current()) Current() = std::make_shared<AppsFlyer::AppsFlyerConfig>();
    return Current();
}

void DefaultConfig::SetAppsFlyerConfig(std::shared_ptr<AppsFlyer::AppsFlyerConfig> config) {
    Current() = config ? std::move(config) : std::make_shared<AppsFlyer::AppsFlyerConfig>();
}

void DefaultConfig::Reset() {
    Current() = std::make_shared<AppsFlyer::AppsFlyerConfig>();
}

}  // namespace Corvid::Analytics::Runtime
