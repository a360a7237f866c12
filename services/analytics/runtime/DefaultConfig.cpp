#include "services/analytics/runtime/DefaultConfig.h"

#include <utility>

namespace Corvid::Analytics::Runtime {
namespace {

std::shared_ptr<AppsFlyer::AppsFlyerConfig>& Current() {
    static std::shared_ptr<AppsFlyer::AppsFlyerConfig> config;
    return config;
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
