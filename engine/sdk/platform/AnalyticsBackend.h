#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/sdk/platform/ConfigValue.h"

namespace engine::sdk {

enum class DependencyStatus { Available, Unavailable };

// One event parameter: a name with a text, a 64-bit integer or a double value.
struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, int64_t, double> value;

    AnalyticsParameter(std::string n, std::string v) : name(std::move(n)), value(std::move(v)) {}
    AnalyticsParameter(std::string n, const char* v) : name(std::move(n)), value(std::string(v)) {}
    AnalyticsParameter(std::string n, int64_t v) : name(std::move(n)), value(v) {}
    AnalyticsParameter(std::string n, int v) : name(std::move(n)), value(static_cast<int64_t>(v)) {}
    AnalyticsParameter(std::string n, double v) : name(std::move(n)), value(v) {}
};

struct InstallationIdResult {
    bool ok = false;
    std::string id;
    std::string error;
};

enum class FetchStatus { NoFetchYet, Pending, Success, Failure };

struct FetchResult {
    bool ok = false;
    std::string error;  // empty on success
};

// An in-app default: stored and answered as text like every remote value.
using ConfigDefault = std::variant<std::string, bool, int64_t, double>;

// The mobile backend SDK: analytics events, user properties and ids, the messaging token and the remote
// configuration. Every completion callback runs later on the main thread, never inside the call.
class AnalyticsBackend {
public:
    using DependencyCallback = std::function<void(DependencyStatus)>;
    using InstallationIdCallback = std::function<void(const InstallationIdResult&)>;
    using TokenCallback = std::function<void(const std::string& token)>;
    using FetchCallback = std::function<void(const FetchResult&)>;
    using DoneCallback = std::function<void(bool)>;

    virtual ~AnalyticsBackend() = default;

    virtual void CheckAndFixDependenciesAsync(DependencyCallback done) = 0;

    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void GetInstallationIdAsync(InstallationIdCallback done) = 0;

    // The messaging token is delivered to each subscriber soon after it subscribes and again whenever the
    // token changes. Answers a subscription id for unsubscribing.
    virtual int SubscribeTokenReceived(TokenCallback onToken) = 0;
    virtual void UnsubscribeTokenReceived(int subscription) = 0;

    // Remote configuration.
    virtual void SetDefaultsAsync(const std::map<std::string, ConfigDefault>& defaults,
                                  DoneCallback done) = 0;
    // Fetches remote values unless the last successful fetch is younger than maxCacheAge. Fetched values
    // take effect only when activated.
    virtual void FetchAsync(TimeSpan maxCacheAge, FetchCallback done) = 0;
    // Makes the last fetched values the active ones; answers whether anything new was activated.
    virtual void ActivateAsync(DoneCallback done) = 0;
    virtual FetchStatus LastFetchStatus() const = 0;
    // UTC time of the last successful fetch; the default DateTime before any.
    virtual DateTime LastFetchTime() const = 0;
    virtual ConfigValue GetValue(const std::string& key) const = 0;
    // Every key with a remote value or a default, sorted.
    virtual std::vector<std::string> GetKeys() const = 0;
};

const char* ToString(FetchStatus status);

}  // namespace engine::sdk
