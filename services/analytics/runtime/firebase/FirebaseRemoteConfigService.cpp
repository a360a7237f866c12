/*
 * Fetches remote settings through the analytics backend and answers typed lookups with a fallback.
 * A fetch is a chain of three callbacks: the in-app defaults are set, then values are fetched,
 * then the fetched values are activated, and one task carries the outcome of the whole chain. The
 * getters don't wait for that chain; they ask the backend for whatever it holds at the moment of
 * the call.
 */
#include "services/analytics/runtime/firebase/FirebaseRemoteConfigService.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/sdk/PlatformServices.h"
#include "services/analytics/runtime/RuntimePlatform.h"
#include "services/analytics/runtime/TextUtils.h"

namespace Corvid::Extensions::Firebase {
namespace {

using Corvid::Analytics::Runtime::AsyncTask;
using Corvid::Analytics::Runtime::RuntimePlatform;
using Corvid::Analytics::Runtime::TextUtils;

engine::sdk::AnalyticsBackend& Backend() {
    return RuntimePlatform::Services().analytics();
}

// A Static source marks a key with neither a fetched value nor an in-app default, which is when
// the getters use the caller's fallback.
bool HasValue(const engine::sdk::ConfigValue& value) {
    return value.Source() != engine::sdk::ConfigValueSource::Static;
}

}  // namespace

FirebaseRemoteConfigService::FirebaseRemoteConfigService(engine::TimeSpan cacheDuration,
                                                         std::optional<Defaults> defaultConfigs)
    : _cacheDuration(cacheDuration), _defaultConfigs(std::move(defaultConfigs)) {}

AsyncTask<bool> FirebaseRemoteConfigService::Fetch() {
    return InternalFetch(_cacheDuration);
}

// The task ends in one of three ways: an error when the defaults are refused, false when the fetch
// fails, true once activation has called back. The callbacks capture the task and the duration by
// value and not the service, so they don't depend on the service outliving the fetch.
AsyncTask<bool> FirebaseRemoteConfigService::InternalFetch(engine::TimeSpan cacheDuration) {
    AsyncTask<bool> done;
    // Without configured defaults an empty map is passed, so the fetch still starts from the same
    // callback.
    Backend().SetDefaultsAsync(_defaultConfigs.value_or(Defaults{}), [done, cacheDuration](bool accepted) {
        if (!accepted) {
            done.SetError("the in-app defaults were not accepted");
            return;
        }
        engine::Log::Info("Fetching data...");
        Backend().FetchAsync(cacheDuration, [done](const engine::sdk::FetchResult& result) {
            engine::sdk::AnalyticsBackend& backend = Backend();
            if (!result.ok) {
                engine::Log::Error(
                    TextUtils::Format("{0} incomplete: Status '{1}'",
                                      {"FetchAsync", engine::sdk::ToString(backend.LastFetchStatus())}));
                done.SetResult(false);
                return;
            }
            // A request can come back ok while the recorded status is something other than
            // Success; that also gives false, and activation is skipped.
            if (backend.LastFetchStatus() != engine::sdk::FetchStatus::Success) {
                done.SetResult(false);
                return;
            }
            backend.ActivateAsync([done](bool) {
                engine::Log::Info(TextUtils::Format("Remote data loaded and ready (last fetch time {0}).",
                                                    {Backend().LastFetchTime().ToString()}));
                done.SetResult(true);
            });
        });
    });
    return done;
}

bool FirebaseRemoteConfigService::GetBoolValue(const std::string& key, bool defaultValue) {
    engine::sdk::ConfigValue value = Backend().GetValue(key);
    return HasValue(value) ? value.BooleanValue() : defaultValue;
}

int64_t FirebaseRemoteConfigService::GetLongValue(const std::string& key, int64_t defaultValue) {
    engine::sdk::ConfigValue value = Backend().GetValue(key);
    if (!HasValue(value)) return defaultValue;
    // A key can have a value that TryLong can't deliver as an integer; the caller's default covers
    // that case too.
    return value.TryLong().value_or(defaultValue);
}

double FirebaseRemoteConfigService::GetDoubleValue(const std::string& key, double defaultValue) {
    engine::sdk::ConfigValue value = Backend().GetValue(key);
    if (!HasValue(value)) return defaultValue;
    return value.TryDouble().value_or(defaultValue);
}

// The output is overwritten even when the result is false, so a caller can't preload it with a
// default and must check the return value.
bool FirebaseRemoteConfigService::TryGetStringValue(const std::string& key, std::string& value) {
    engine::sdk::ConfigValue config = Backend().GetValue(key);
    value = config.StringValue();
    return HasValue(config);
}

}  // namespace Corvid::Extensions::Firebase
