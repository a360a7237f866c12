#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "services/analytics/runtime/AsyncTask.h"
#include "services/analytics/runtime/IConfigService.h"
#include "services/analytics/runtime/ISerializer.h"

namespace Corvid::Analytics::Runtime {

// Typed remote values by key with a default at each call, and JSON objects by key read into records and
// kept for the rest of the app run. After every fetch it takes the attribution config from
// "appsflyer_config".
class RemoteConfigService {
public:
    static constexpr const char* kAppsFlyerConfigKey = "appsflyer_config";

    explicit RemoteConfigService(std::shared_ptr<IConfigService> configService);
    RemoteConfigService(std::shared_ptr<IConfigService> configService,
                        std::shared_ptr<ISerializer> serializer);

    // The backend's fetch result; false after an error (logged).
    AsyncTask<bool> Fetch();
    // Takes the attribution config from "appsflyer_config" when it reads as one; throws
    // std::runtime_error when the text is there but malformed (the config in force stays).
    void InitializeDefaultConfig();

    bool GetBoolValue(const std::string& key, bool defaultValue);
    int64_t GetLongValue(const std::string& key, int64_t defaultValue);
    double GetDoubleValue(const std::string& key, double defaultValue);
    std::string GetStringValue(const std::string& key, const std::string& defaultValue);

    // The JSON value under the key as a T, or null: when the key has no value, when the text does not
    // read as a T (logged as an error, nothing cached), or when the key was already read as another type.
    // An object once read is kept: later fetches do not change it.
    template <class T>
    std::shared_ptr<T> GetObjectValue(const std::string& key) {
        std::string error;
        return GetObjectValue<T>(key, error);
    }
    template <class T>
    std::shared_ptr<T> GetObjectValue(const std::string& key, std::string& error);

    IConfigService& Backend() { return *_configService; }

private:
    std::map<std::string, std::any> _objectCache;
    std::shared_ptr<IConfigService> _configService;
    std::shared_ptr<ISerializer> _serializer;
    std::shared_ptr<char> _alive = std::make_shared<char>();
};

template <class T>
std::shared_ptr<T> RemoteConfigService::GetObjectValue(const std::string& key, std::string& error) {
    auto cached = _objectCache.find(key);
    if (cached != _objectCache.end()) {
        if (const auto* object = std::any_cast<std::shared_ptr<T>>(&cached->second)) return *object;
        return nullptr;
    }
    std::string text;
    if (!_configService->TryGetStringValue(key, text)) return nullptr;
    std::optional<T> value = _serializer->DeserializeObject<T>(text, &error);
    if (!value) {
        engine::Log::Error("Remote config: \"" + key + "\" is not a valid value: " + error);
        return nullptr;
    }
    auto object = std::make_shared<T>(std::move(*value));
    _objectCache[key] = object;
    return object;
}

}  // namespace Corvid::Analytics::Runtime
