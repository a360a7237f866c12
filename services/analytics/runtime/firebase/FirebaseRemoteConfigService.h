#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/sdk/platform/AnalyticsBackend.h"
#include "services/analytics/runtime/IConfigService.h"

namespace Corvid::Extensions::Firebase {

// The remote-configuration backend over the mobile backend SDK. A key has a value when its source is a
// fetched remote value or an in-app default.
class FirebaseRemoteConfigService : public Corvid::Analytics::Runtime::IConfigService {
public:
    using Defaults = std::map<std::string, engine::sdk::ConfigDefault>;

    // `cacheDuration`: how old the SDK's cached values may be before a fetch asks the network again.
    FirebaseRemoteConfigService(engine::TimeSpan cacheDuration, std::optional<Defaults> defaultConfigs);

    Corvid::Analytics::Runtime::AsyncTask<bool> Fetch() override;
    bool GetBoolValue(const std::string& key, bool defaultValue) override;
    int64_t GetLongValue(const std::string& key, int64_t defaultValue) override;
    double GetDoubleValue(const std::string& key, double defaultValue) override;
    bool TryGetStringValue(const std::string& key, std::string& value) override;

    Corvid::Analytics::Runtime::AsyncTask<bool> InternalFetch(engine::TimeSpan cacheDuration);

private:
    engine::TimeSpan _cacheDuration;
    std::optional<Defaults> _defaultConfigs;
};

}  // namespace Corvid::Extensions::Firebase
