/*
 * Sends the game's events by two routes: straight to the platform's analytics backend, or through
 * the hub that the game service holds. The direct events first test that the game service has set
 * FirebaseInitialized, and are dropped without it. User properties and the video spend need only
 * the hub object, and leave a warning in the log when there is none.
 */
#include "services/analytics/Analytics.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/sdk/PlatformServices.h"
#include "services/analytics/GameService.h"
#include "services/analytics/runtime/AnalyticService.h"
#include "services/analytics/runtime/helpers/ItemHelper.h"

namespace {

using Param = engine::sdk::AnalyticsParameter;

// The flag is set in GameService::OnUserPropertiesReady, so this stays false while the hub is
// still starting, even though the service object exists.
bool BackendReady() {
    GameService* gs = GameService::Instance();
    return gs && gs->FirebaseInitialized;
}

// Can be null, so callers test the result before they use it.
Corvid::Analytics::Runtime::AnalyticService* Hub() {
    GameService* gs = GameService::Instance();
    return gs ? gs->AnalyticService() : nullptr;
}

// Does not test readiness itself; callers do that first. Without a running engine the event is
// dropped.
void SendBackend(const std::string& name, const std::vector<Param>& params = {}) {
    if (engine::Engine* e = engine::Engine::Current())
        e->System<engine::PlatformServices>().analytics().LogEvent(name, params);
}

// Spend and earn share this list, so both events carry the same four parameters. The counts are
// widened to 64 bits for the parameter.
std::vector<Param> StampParams(int vol, const std::string& position, int total) {
    return {Param("currency", "stamp"), Param("volume", static_cast<int64_t>(vol)),
            Param("position", position), Param("total", static_cast<int64_t>(total))};
}

}  // namespace

void Analytics::LogEventByName(const std::string& name) {
    engine::Log::Info(name);
    GameService* gs = GameService::Instance();
    // The switch defaults to true, which means off: these events go out only after the remote
    // configuration answers false for the key. While the configuration is not ready, GetBoolValue
    // returns that default, so nothing is sent.
    if (gs && !gs->GetBoolValue("config_off_fire_old_by_name_event", true) && gs->FirebaseInitialized)
        SendBackend(name);
}

// Unlike LogEventByName, this has no remote switch; readiness alone decides.
void Analytics::LogEventByNameMKT(const std::string& name) {
    engine::Log::Info(name);
    if (BackendReady()) SendBackend(name);
}

void Analytics::LogEventWatchVideo(const std::string& name) {
    if (BackendReady()) SendBackend("event_watch_video", {Param("watch_video", name)});
}

void Analytics::SetUserProperty(const std::string& key, const std::string& value) {
    if (auto* hub = Hub())
        hub->SetUserProperty(key, value);
    else
        engine::Log::Warning("Analytics: no analytics hub; user property \"" + key + "\" is dropped");
}

// The log line is written even when there is no hub to take the property.
void Analytics::SetLevelReach(const std::string& v) {
    engine::Log::Info("level reach " + v);
    SetUserProperty("level_reach", v);
}

void Analytics::SetDaysPlaying(const std::string& v) {
    SetUserProperty("days_playing", v);
}
void Analytics::SetInstallVersion(const std::string& v) {
    SetUserProperty("install_version", v);
}

void Analytics::SetUserType(const std::string& v) {
    engine::Log::Info("user type " + v);
    SetUserProperty("user_type", v);
}

// Takes the hub route through ItemHelper, so it does not wait for BackendReady.
void Analytics::LogEventSpendVideo(int vol, const std::string& position) {
    if (auto* hub = Hub())
        Corvid::Analytics::Runtime::Helpers::ItemHelper::LogSpendItem(*hub, "VIDEO", vol, position);
    else
        engine::Log::Warning("Analytics: no analytics hub; the video spend is dropped");
}

void Analytics::LogEventSpendStamp(int vol, const std::string& position, int total) {
    if (!BackendReady()) return;
    // A spend of 5 at "shop" logs "EventSpendStamp 5_pos_shop"; the total goes to the backend but
    // not into this line.
    engine::Log::Info("EventSpendStamp " + std::to_string(vol) + "_pos_" + position);
    SendBackend("spend", StampParams(vol, position, total));
}

void Analytics::LogEventEarnStamp(int vol, const std::string& position, int total) {
    if (!BackendReady()) return;
    engine::Log::Info("EventEarnStamp " + std::to_string(vol) + "_pos_" + position + "_total " +
                      std::to_string(total));
    SendBackend("earn", StampParams(vol, position, total));
}

void Analytics::LogEventUnlockChapter(int chapter) {
    if (!BackendReady()) return;
    engine::Log::Info("EventUnlockChapter " + std::to_string(chapter));
    SendBackend("unlock_chapter", {Param("chapter", static_cast<int64_t>(chapter))});
}

void Analytics::LogEventUnlockItem(int chapter, const std::string& nameItem) {
    if (!BackendReady()) return;
    engine::Log::Info("EventUnlockItem " + nameItem);
    SendBackend("unlock_item", {Param("chapter", static_cast<int64_t>(chapter)), Param("item_id", nameItem)});
}
