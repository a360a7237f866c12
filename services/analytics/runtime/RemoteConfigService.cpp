/*
 * Reads typed values straight from the configuration backend and, after a fetch, hands the
 * attribution config to DefaultConfig. Fetch waits for the backend, runs InitializeDefaultConfig
 * and only then completes its own task, so whoever waits on it finds the config already applied.
 * Errors on that path are logged and become false.
 */
#include "services/analytics/runtime/RemoteConfigService.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "services/analytics/runtime/DefaultConfig.h"
#include "services/analytics/runtime/DefaultJsonSerializer.h"
#include "services/analytics/runtime/ServiceLoggerList.h"

namespace Corvid::Analytics::Runtime {

RemoteConfigService::RemoteConfigService(std::shared_ptr<IConfigService> configService)
    : RemoteConfigService(std::move(configService), std::make_shared<DefaultJsonSerializer>()) {}

RemoteConfigService::RemoteConfigService(std::shared_ptr<IConfigService> configService,
                                         std::shared_ptr<ISerializer> serializer)
    : _configService(std::move(configService)),
      _serializer(serializer ? std::move(serializer) : std::make_shared<DefaultJsonSerializer>()) {}

void RemoteConfigService::InitializeDefaultConfig() {
    std::string error;
    std::shared_ptr<AppsFlyer::AppsFlyerConfig> config =
        GetObjectValue<AppsFlyer::AppsFlyerConfig>(kAppsFlyerConfigKey, error);
    if (config) {
        DefaultConfig::SetAppsFlyerConfig(config);
        return;
    }
    // A null config with an empty error means the key has no value or was cached as another type;
    // the config in force then stays without complaint.
    if (!error.empty()) throw std::runtime_error("\"appsflyer_config\" could not be read: " + error);
}

AsyncTask<bool> RemoteConfigService::Fetch() {
    AsyncTask<bool> done;
    // The callback may run after this service is gone. The weak token expires together with _alive
    // and has to be tested before any member is touched.
    std::weak_ptr<char> alive = _alive;
    AsyncTask<bool> fetch;
    try {
        fetch = _configService->Fetch();
    } catch (const std::exception& e) {
        ServiceLoggerList::LogFailure(std::string("Remote config fetch failed: ") + e.what(),
                                      "RemoteConfigService.Fetch");
        done.SetResult(false);
        return done;
    }
    fetch.Then([this, alive, done](const AsyncTask<bool>& result) {
        if (alive.expired()) {
            done.SetResult(false);
            return;
        }
        try {
            // Rethrown so that a failed fetch shares the logging below. A malformed config lands
            // there too, giving false even when the backend reported true.
            if (result.Failed()) throw std::runtime_error(result.Error());
            InitializeDefaultConfig();
            done.SetResult(result.Result());
        } catch (const std::exception& e) {
            ServiceLoggerList::LogFailure(std::string("Remote config fetch failed: ") + e.what(),
                                          "RemoteConfigService.Fetch");
            done.SetResult(false);
        }
    });
    return done;
}

bool RemoteConfigService::GetBoolValue(const std::string& key, bool defaultValue) {
    return _configService->GetBoolValue(key, defaultValue);
}

int64_t RemoteConfigService::GetLongValue(const std::string& key, int64_t defaultValue) {
    return _configService->GetLongValue(key, defaultValue);
}

double RemoteConfigService::GetDoubleValue(const std::string& key, double defaultValue) {
    return _configService->GetDoubleValue(key, defaultValue);
}

std::string RemoteConfigService::GetStringValue(const std::string& key, const std::string& defaultValue) {
    std::string value;
    if (_configService->TryGetStringValue(key, value)) return value;
    return defaultValue;
}

}  // namespace Corvid::Analytics::Runtime
