#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/MainThreadDispatcher.h"
#include "engine/sdk/platform/AnalyticsBackend.h"
#include "engine/sdk/platform/DelayedCalls.h"
#include "engine/sdk/platform/JsonLinesFile.h"
#include "engine/sdk/platform/RecentRecords.h"
#include "engine/sdk/platform/RecordTime.h"

namespace engine::sdk {

// The analytics backend without a network. What it would send goes to "analytics_backend.jsonl" in the data
// folder, one JSON object per line:
//   {"kind":"event","time":...,"name":...,"params":{...}}   integers and doubles keep their JSON types
//   {"kind":"user_property","time":...,"name":...,"value":...}
//   {"kind":"user_id","time":...,"id":...}
// Remote values are served from a JSON object file: each member is a key, a text member gives its text, any
// other member its JSON text. The default file is "remote_config.json" in the data folder; when that one is
// missing the server simply has no values. A file set through SetRemoteConfigPath must exist.
class SimulatedAnalyticsBackend : public AnalyticsBackend {
public:
    enum class FetchBehaviour { Succeed, Fail, NeverComplete };

    struct LoggedEvent {
        std::string name;
        std::vector<AnalyticsParameter> parameters;
    };

    static constexpr const char* kLogFileName = "analytics_backend.jsonl";
    static constexpr const char* kRemoteConfigFileName = "remote_config.json";
    static constexpr const char* kInstallationIdFileName = "analytics_installation_id.txt";

    SimulatedAnalyticsBackend(MainThreadDispatcher& dispatcher, const Clock& clock, std::string dataFolder);

    void CheckAndFixDependenciesAsync(DependencyCallback done) override;
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void SetUserId(const std::string& id) override;
    void GetInstallationIdAsync(InstallationIdCallback done) override;
    int SubscribeTokenReceived(TokenCallback onToken) override;
    void UnsubscribeTokenReceived(int subscription) override;

    void SetDefaultsAsync(const std::map<std::string, ConfigDefault>& defaults, DoneCallback done) override;
    void FetchAsync(TimeSpan maxCacheAge, FetchCallback done) override;
    void ActivateAsync(DoneCallback done) override;
    FetchStatus LastFetchStatus() const override { return fetchStatus_; }
    DateTime LastFetchTime() const override { return lastFetchTime_; }
    ConfigValue GetValue(const std::string& key) const override;
    std::vector<std::string> GetKeys() const override;

    // Knobs.
    void SetLatency(double seconds) { latency_ = seconds; }
    void SetDependencyStatus(DependencyStatus status) { dependencyStatus_ = status; }
    void SetInstallationIdFails(bool fails) { installationIdFails_ = fails; }
    void SetFetchBehaviour(FetchBehaviour behaviour) { fetchBehaviour_ = behaviour; }
    void SetRemoteConfigPath(std::string path);
    const std::string& RemoteConfigPath() const { return remotePath_; }
    // Changes the messaging token and delivers it to every subscriber.
    void SetMessagingToken(std::string token);
    const std::string& MessagingToken() const { return token_; }

    // What was sent, for tests (the most recent events; the file keeps every one).
    const RecentRecords<LoggedEvent>& Events() const { return events_; }
    const std::map<std::string, std::string>& UserProperties() const { return userProperties_; }
    const std::string& UserId() const { return userId_; }
    // How many fetches read the remote file (fetches answered from the cache do not).
    int NetworkFetchCount() const { return networkFetches_; }
    const std::string& LogPath() const { return log_.Path(); }
    // Waits until every record sent is in the file at LogPath: readers of the file call it first.
    void FlushLog() const { JsonLinesFile::FlushAll(); }

private:
    std::optional<std::map<std::string, std::string>> ReadRemoteValues(std::string& error) const;
    void CompleteFetch(TimeSpan maxCacheAge, const FetchCallback& done);
    // A record's line with its "kind" and "time", room made for `fields` more members.
    nlohmann::ordered_json Line(const char* kind, size_t fields);

    DelayedCalls calls_;
    const Clock& clock_;
    RecordTime time_;
    std::string dataFolder_;
    JsonLinesFile log_;

    double latency_ = 0.1;
    DependencyStatus dependencyStatus_ = DependencyStatus::Available;
    bool installationIdFails_ = false;
    FetchBehaviour fetchBehaviour_ = FetchBehaviour::Succeed;
    std::string remotePath_;
    bool remotePathExplicit_ = false;

    RecentRecords<LoggedEvent> events_;
    std::map<std::string, std::string> userProperties_;
    std::string userId_;
    std::string installationId_;

    std::string token_;
    int nextSubscription_ = 1;
    std::map<int, TokenCallback> tokenSubscribers_;

    std::map<std::string, std::string> defaults_;
    std::map<std::string, std::string> fetched_;
    std::map<std::string, std::string> active_;
    bool fetchedNotActivated_ = false;
    bool hasSuccessfulFetch_ = false;
    FetchStatus fetchStatus_ = FetchStatus::NoFetchYet;
    DateTime lastFetchTime_;
    int networkFetches_ = 0;
};

}  // namespace engine::sdk
