#pragma once

#include <memory>

#include "services/analytics/runtime/appsflyer/AppsFlyerConfig.h"

namespace Corvid::Analytics::Runtime {

// The configuration in force for the senders. The attribution config starts as a default one (sending
// off) and is replaced as a whole by the remote-config service after a fetch; the attribution sender
// reads it at every send.
class DefaultConfig {
public:
    static std::shared_ptr<AppsFlyer::AppsFlyerConfig> AppsFlyerConfig();
    static void SetAppsFlyerConfig(std::shared_ptr<AppsFlyer::AppsFlyerConfig> config);
    // Back to a default config.
    static void Reset();
};

}  // namespace Corvid::Analytics::Runtime
