/*
 * Serves configuration values from two places: the analytics backend's remote values, and a string
 * map restored from the prefs or handed to OnLoadConfig. Backend values become readable once the
 * defaults callback has set InitSuccess, while the map can be read as soon as it is filled.
 * Getters return the caller's default for an unknown key, and the number getters also for text
 * that does not parse. FetchData updates the backend's values and leaves the map alone.
 */
#include "services/analytics/CorvidRemoteConfig.h"

#include <charconv>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Log.h"
#include "engine/sdk/PlatformServices.h"
#include "engine/storage/Json.h"

namespace {

// Being an engine system lets Run find the state through the current engine instead of a global.
struct RunHolder : engine::EngineSystem {
    CorvidRemoteConfig::RunState state;
};

engine::sdk::AnalyticsBackend* Backend() {
    engine::Engine* e = engine::Engine::Current();
    return e ? &e->System<engine::PlatformServices>().analytics() : nullptr;
}

// The backend's value of a key it knows, once the defaults are in place.
std::optional<engine::sdk::ConfigValue> Known(const std::string& key) {
    // Backend values stay hidden until the defaults are set, even if a fetch has already finished.
    if (!CorvidRemoteConfig::Run().InitSuccess) return std::nullopt;
    engine::sdk::AnalyticsBackend* backend = Backend();
    if (!backend) return std::nullopt;
    engine::sdk::ConfigValue value = backend->GetValue(key);
    // A static source means the backend holds no value for the key. Passing that value on would
    // replace the caller's default with an empty one.
    if (value.Source() == engine::sdk::ConfigValueSource::Static) return std::nullopt;
    return value;
}

// Accepts the text only when all of it is one number in range: "42" gives 42, while "42abc", "
// 42", "+42" and an empty text give no value. The result does not depend on the locale.
template <class T>
std::optional<T> ParseNumber(const std::string& text) {
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

}  // namespace

CorvidRemoteConfig::RunState& CorvidRemoteConfig::Run() {
    if (engine::Engine* e = engine::Engine::Current()) return e->System<RunHolder>().state;
    static RunState outsideARun;  // no app runs: nothing set up, nothing read
    // Cleared at each call, so whatever was written without an engine is gone at the next one.
    outsideARun = {};
    return outsideARun;
}

void CorvidRemoteConfig::RemoteConfigFirebaseInit() {
    if (Run().isInit) return;
    // Set before the asynchronous call, so a second call returns early even while the defaults are
    // still pending.
    Run().isInit = true;
    if (engine::sdk::AnalyticsBackend* backend = Backend()) {
        backend->SetDefaultsAsync({}, [](bool) {
            engine::Log::Info("RemoteConfig configured and ready!");
            // Looks the state up again rather than holding a reference, since the callback may run
            // after the engine has changed.
            Run().InitSuccess = true;
        });
    }
    engine::Engine* e = engine::Engine::Current();
    std::string cached = e ? e->prefs().GetString("CONFIG_CACHED", "") : "";
    if (cached.empty()) return;
    std::map<std::string, std::string> table;
    // Parsed into a local table first, so a cache that cannot be read leaves the current map
    // untouched.
    if (engine::FromJsonText(cached, table, "CONFIG_CACHED"))
        Run().playfabConfig = std::move(table);
    else
        engine::Log::Error("CorvidRemoteConfig: the cached configuration could not be read");
}

void CorvidRemoteConfig::FetchData() {
    engine::sdk::AnalyticsBackend* backend = Backend();
    if (!backend) return;
    engine::Log::Info("Fetching data...");
    backend->FetchAsync(engine::TimeSpan::FromHours(3), [](const engine::sdk::FetchResult& result) {
        engine::Log::Info(result.ok ? "Fetch completed successfully!" : "Fetch encountered an error.");
        engine::sdk::AnalyticsBackend* b = Backend();
        if (!b) return;
        // The backend's own status decides what happens next; result only picks the log line
        // above. Activation follows Success alone.
        switch (b->LastFetchStatus()) {
            case engine::sdk::FetchStatus::Pending:
                engine::Log::Info("Latest Fetch call still pending.");
                break;
            case engine::sdk::FetchStatus::Failure:
            case engine::sdk::FetchStatus::NoFetchYet:
                engine::Log::Info("Fetch failed for unknown reason");
                break;
            case engine::sdk::FetchStatus::Success:
                // Activation is a second asynchronous step, so the backend is looked up once more
                // in its callback.
                b->ActivateAsync([](bool) {
                    if (engine::sdk::AnalyticsBackend* again = Backend())
                        engine::Log::Info("Remote data loaded and ready (last fetch time " +
                                          again->LastFetchTime().ToString() + ").");
                });
                break;
        }
    });
}

std::string CorvidRemoteConfig::GetStringConfig(const std::string& key, const std::string& defaultValue) {
    auto value = Known(key);
    return value ? value->StringValue() : defaultValue;
}

bool CorvidRemoteConfig::GetBoolConfig(const std::string& key, bool defaultValue) {
    auto value = Known(key);
    return value ? value->BooleanValue() : defaultValue;
}

float CorvidRemoteConfig::GetFloatConfig(const std::string& key, float defaultValue) {
    auto value = Known(key);
    if (!value) return defaultValue;
    // Read as a double and then narrowed to float, so digits beyond float precision are lost.
    auto parsed = value->TryDouble();
    return parsed ? static_cast<float>(*parsed) : defaultValue;
}

int CorvidRemoteConfig::GetIntConfig(const std::string& key, int defaultValue) {
    auto value = Known(key);
    if (!value) return defaultValue;
    // The whole text must be an integer: "3" gives 3, but "3.0" stops at the point and gives the
    // default.
    auto parsed = ParseNumber<int>(value->StringValue());
    return parsed ? *parsed : defaultValue;
}

std::string CorvidRemoteConfig::PlayfabStringConfig(const std::string& key, const std::string& defaultValue) {
    // The Playfab getters read only this map and do not depend on InitSuccess.
    const auto& table = Run().playfabConfig;
    auto it = table.find(key);
    return it != table.end() ? it->second : defaultValue;
}

int CorvidRemoteConfig::PlayfabIntConfig(const std::string& key, int defaultValue) {
    const auto& table = Run().playfabConfig;
    auto it = table.find(key);
    if (it == table.end()) return defaultValue;
    return ParseNumber<int>(it->second).value_or(defaultValue);
}

float CorvidRemoteConfig::PlayfabFloatConfig(const std::string& key, float defaultValue) {
    const auto& table = Run().playfabConfig;
    auto it = table.find(key);
    if (it == table.end()) return defaultValue;
    // A number that fills the whole text is taken, such as "1.5"; "1.5f" gives the default.
    return ParseNumber<float>(it->second).value_or(defaultValue);
}

bool CorvidRemoteConfig::PlayfabBoolConfig(const std::string& key, bool defaultValue) {
    const auto& table = Run().playfabConfig;
    auto it = table.find(key);
    if (it == table.end()) return defaultValue;
    auto parsed = ParseNumber<int>(it->second);
    // Flags are integers here: "1" is true, "0" and "2" are false, and "true" does not parse and
    // so gives the default.
    return parsed ? *parsed == 1 : defaultValue;
}

void CorvidRemoteConfig::OnLoadConfig(const std::map<std::string, std::string>* data) {
    if (!data) return;
    engine::Log::Info("JsonUtilityOnLoadConfig" + engine::ToJsonText(*data));
    // Replaces the whole map, so a key absent from the new data falls back to the caller's
    // default. The prefs copy that RemoteConfigFirebaseInit reads is not written here.
    Run().playfabConfig = *data;
}

void CorvidRemoteConfig::DebugLog(const std::string& text) {
    engine::Log::Info(text);
}
