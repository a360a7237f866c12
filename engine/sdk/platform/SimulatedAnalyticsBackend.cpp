/*
 * Plays the analytics, messaging and remote config services inside the process. Outgoing records
 * are logged at once, while answers are queued in calls_ and arrive after latency_, so their
 * callbacks run against the state of that later moment unless a value was captured at the call.
 * Config values pass through separate maps: a fetch fills fetched_, an activation copies it to
 * active_, and lookups prefer active_ to defaults_. A fetched value therefore stays invisible
 * until ActivateAsync has completed.
 */
#include "engine/sdk/platform/SimulatedAnalyticsBackend.h"

#include <set>
#include <utility>

#include "engine/core/Log.h"
#include "engine/sdk/platform/PlatformFiles.h"
#include "engine/sdk/platform/PlatformIds.h"
#include "engine/storage/Json.h"

namespace engine::sdk {
namespace {

// Each alternative is tried in turn, and the final std::get takes double for granted, throwing for
// anything else. The types stay distinguishable in the text: the integer 5 gives "5", the double
// 5.0 gives "5.0".
std::string DefaultText(const ConfigDefault& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "true" : "false";
    if (const auto* whole = std::get_if<int64_t>(&value)) return std::to_string(*whole);
    // Shortest text that reads back as the same double.
    return nlohmann::json(std::get<double>(value)).dump();
}

// Sets a member the way operator[] does (a repeated name keeps its first place and takes the last value),
// copying the name once.
template <typename V>
void Put(nlohmann::ordered_json::object_t& members, const std::string& name, const V& value) {
    // The ordered object is a plain list of pairs, so emplace_back alone would let a name appear
    // twice. Parameters a=1, b=2, a=3 end up as {"a":3,"b":2}.
    for (auto& [key, existing] : members) {
        if (key == name) {
            existing = value;
            return;
        }
    }
    members.emplace_back(name, value);
}

}  // namespace

// Members are initialised in the order the class declares them. dataFolder_ has to stay declared
// before log_ and remotePath_, because both paths are joined from the member after the parameter
// was moved into it.
SimulatedAnalyticsBackend::SimulatedAnalyticsBackend(MainThreadDispatcher& dispatcher, const Clock& clock,
                                                     std::string dataFolder)
    : calls_(dispatcher),
      clock_(clock),
      time_(clock),
      dataFolder_(std::move(dataFolder)),
      log_(PlatformFiles::Join(dataFolder_, kLogFileName)),
      remotePath_(PlatformFiles::Join(dataFolder_, kRemoteConfigFileName)),
      token_(PlatformIds::RandomHex(64)) {}

nlohmann::ordered_json SimulatedAnalyticsBackend::Line(const char* kind, size_t fields) {
    nlohmann::ordered_json line = nlohmann::ordered_json::object();
    line.get_ref<nlohmann::ordered_json::object_t&>().reserve(2 + fields);
    line["kind"] = kind;
    line["time"] = time_.Now();
    return line;
}

void SimulatedAnalyticsBackend::CheckAndFixDependenciesAsync(DependencyCallback done) {
    DependencyStatus status = dependencyStatus_;
    calls_.After(latency_, [status, done = std::move(done)]() {
        if (done) done(status);
    });
}

void SimulatedAnalyticsBackend::LogEvent(const std::string& name,
                                         const std::vector<AnalyticsParameter>& parameters) {
    if (name.empty()) {
        Log::Warning("Analytics backend: an event without a name is dropped");
        return;
    }
    events_.Add({name, parameters});
    nlohmann::ordered_json line = Line("event", 2);
    line["name"] = name;
    // The reference points into the line's own member storage, which adding another member could
    // move. The params are therefore filled last, after the name.
    nlohmann::ordered_json& params = line["params"] = nlohmann::ordered_json::object();
    auto& members = params.get_ref<nlohmann::ordered_json::object_t&>();
    members.reserve(parameters.size());
    for (const AnalyticsParameter& p : parameters) {
        std::visit([&](const auto& v) { Put(members, p.name, v); }, p.value);
    }
    log_.Append(std::move(line));
}

void SimulatedAnalyticsBackend::SetUserProperty(const std::string& name, const std::string& value) {
    if (name.empty()) {
        Log::Warning("Analytics backend: a user property without a name is dropped");
        return;
    }
    userProperties_[name] = value;
    nlohmann::ordered_json line = Line("user_property", 2);
    line["name"] = name;
    line["value"] = value;
    log_.Append(std::move(line));
}

void SimulatedAnalyticsBackend::SetUserId(const std::string& id) {
    userId_ = id;
    nlohmann::ordered_json line = Line("user_id", 1);
    line["id"] = id;
    log_.Append(std::move(line));
}

void SimulatedAnalyticsBackend::GetInstallationIdAsync(InstallationIdCallback done) {
    // The outcome is fixed when the call is made, so changing the knob during the delay affects
    // later requests only. The id itself is loaded at delivery and then kept in installationId_,
    // which spares later requests the file.
    bool fails = installationIdFails_;
    calls_.After(latency_, [this, fails, done = std::move(done)]() {
        InstallationIdResult result;
        if (fails) {
            result.error = "The installation id could not be obtained (simulated failure)";
        } else {
            if (installationId_.empty()) {
                installationId_ =
                    PlatformIds::LoadOrCreate(PlatformFiles::Join(dataFolder_, kInstallationIdFileName),
                                              [] { return PlatformIds::RandomHex(22); });
            }
            result.ok = true;
            result.id = installationId_;
        }
        if (done) done(result);
    });
}

int SimulatedAnalyticsBackend::SubscribeTokenReceived(TokenCallback onToken) {
    int id = nextSubscription_++;
    tokenSubscribers_[id] = std::move(onToken);
    // Looking the id up at delivery means that unsubscribing during the delay cancels the first
    // call. token_ is read then as well, so a token changed in the meantime is the one delivered.
    calls_.After(latency_, [this, id]() {
        auto it = tokenSubscribers_.find(id);
        if (it != tokenSubscribers_.end() && it->second) it->second(token_);
    });
    return id;
}

void SimulatedAnalyticsBackend::UnsubscribeTokenReceived(int subscription) {
    tokenSubscribers_.erase(subscription);
}

void SimulatedAnalyticsBackend::SetMessagingToken(std::string token) {
    token_ = std::move(token);
    // This token is captured, unlike the one for a new subscriber: two quick changes deliver both
    // values in turn.
    calls_.After(latency_, [this, token = token_]() {
        // Copy first: a subscriber may unsubscribe while being told.
        auto subscribers = tokenSubscribers_;
        for (auto& [id, callback] : subscribers) {
            // The copy still holds callbacks that an earlier one in this loop unsubscribed; the
            // count check skips them.
            if (tokenSubscribers_.count(id) && callback) callback(token);
        }
    });
}

void SimulatedAnalyticsBackend::SetDefaultsAsync(const std::map<std::string, ConfigDefault>& defaults,
                                                 DoneCallback done) {
    std::map<std::string, std::string> texts;
    for (const auto& [key, value] : defaults) texts[key] = DefaultText(value);
    calls_.After(latency_, [this, texts = std::move(texts), done = std::move(done)]() {
        // Replaces the whole map, so keys from an earlier call that are absent here lose their
        // default.
        defaults_ = texts;
        if (done) done(true);
    });
}

void SimulatedAnalyticsBackend::SetRemoteConfigPath(std::string path) {
    remotePath_ = std::move(path);
    remotePathExplicit_ = true;
}

// An empty map is a successful read without values, while nullopt means failure with the reason in
// error. Only a missing default file counts as success; unreadable JSON or a root that is no
// object fails for either path.
std::optional<std::map<std::string, std::string>> SimulatedAnalyticsBackend::ReadRemoteValues(
    std::string& error) const {
    std::optional<std::string> text = PlatformFiles::ReadText(remotePath_);
    if (!text) {
        if (!remotePathExplicit_) return std::map<std::string, std::string>{};
        error = "Remote config file " + remotePath_ + " is missing";
        return std::nullopt;
    }
    std::string reason;
    std::optional<nlohmann::json> parsed = TryParseJson(*text, reason);
    if (!parsed) {
        error = "Remote config file " + remotePath_ + " is not valid JSON (" + reason + ")";
        return std::nullopt;
    }
    const nlohmann::json& root = *parsed;
    if (!root.is_object()) {
        error = "Remote config file " + remotePath_ + " must hold a JSON object";
        return std::nullopt;
    }
    std::map<std::string, std::string> values;
    for (auto& [key, value] : root.items()) {
        values[key] = value.is_string() ? value.get<std::string>() : DumpJson(value);
    }
    return values;
}

void SimulatedAnalyticsBackend::FetchAsync(TimeSpan maxCacheAge, FetchCallback done) {
    fetchStatus_ = FetchStatus::Pending;
    // Status stays Pending and done is not called, until another fetch changes the status.
    if (fetchBehaviour_ == FetchBehaviour::NeverComplete) return;  // the request hangs for good
    bool fails = fetchBehaviour_ == FetchBehaviour::Fail;
    calls_.After(latency_, [this, fails, maxCacheAge, done = std::move(done)]() {
        if (fails) {
            fetchStatus_ = FetchStatus::Failure;
            if (done) done({false, "The remote config server is unreachable (simulated failure)"});
            return;
        }
        CompleteFetch(maxCacheAge, done);
    });
}

void SimulatedAnalyticsBackend::CompleteFetch(TimeSpan maxCacheAge, const FetchCallback& done) {
    DateTime now = clock_.UtcNow();
    // The comparison is strict: with a maximum age of 60 seconds, a fetch 59 seconds after the
    // last successful read is answered from the cache, one at exactly 60 reads the file again. A
    // cached answer leaves fetched_ and its activation flag alone.
    if (hasSuccessfulFetch_ && now - lastFetchTime_ < maxCacheAge) {
        fetchStatus_ = FetchStatus::Success;
        if (done) done({true, ""});
        return;
    }
    ++networkFetches_;
    std::string error;
    auto values = ReadRemoteValues(error);
    // A failed read keeps the earlier fetched_ values and lastFetchTime_, so a later fetch with a
    // longer maximum age can still succeed from the cache.
    if (!values) {
        Log::Error("Analytics backend: " + error);
        fetchStatus_ = FetchStatus::Failure;
        if (done) done({false, error});
        return;
    }
    // All state is updated before done runs, so the callback sees the new status and time.
    fetched_ = std::move(*values);
    fetchedNotActivated_ = true;
    hasSuccessfulFetch_ = true;
    lastFetchTime_ = now;
    fetchStatus_ = FetchStatus::Success;
    if (done) done({true, ""});
}

void SimulatedAnalyticsBackend::ActivateAsync(DoneCallback done) {
    calls_.After(latency_, [this, done = std::move(done)]() {
        // Answers false when no file read has succeeded since the last activation. Otherwise
        // active_ is replaced as a whole, and a key gone from the remote file falls back to its
        // default.
        bool activated = fetchedNotActivated_;
        if (activated) {
            active_ = fetched_;
            fetchedNotActivated_ = false;
        }
        if (done) done(activated);
    });
}

ConfigValue SimulatedAnalyticsBackend::GetValue(const std::string& key) const {
    // Presence decides, not content: an active key with empty text still hides its default.
    if (auto it = active_.find(key); it != active_.end()) return {it->second, ConfigValueSource::Remote};
    if (auto it = defaults_.find(key); it != defaults_.end()) return {it->second, ConfigValueSource::Default};
    return {"", ConfigValueSource::Static};
}

std::vector<std::string> SimulatedAnalyticsBackend::GetKeys() const {
    // The set merges keys found in both maps and returns them sorted.
    std::set<std::string> keys;
    for (const auto& [key, value] : active_) keys.insert(key);
    for (const auto& [key, value] : defaults_) keys.insert(key);
    return {keys.begin(), keys.end()};
}

}  // namespace engine::sdk
