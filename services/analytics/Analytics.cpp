#include "services/analytics/Analytics.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/sdk/PlatformServices.h"
#include "services/analytics/GameService.h"

namespace {

bool BackendReady() {
    GameService* gs = GameService::Instance();
    return gs && gs->FirebaseInitialized;
}

void SendBackend(const std::string& name, std::vector<engine::sdk::AnalyticsParameter> params = {}) {
    engine::Engine::Current()->System<engine::PlatformServices>().analytics().LogEvent(name, params);
}

}  // namespace

void Analytics::LogEventByName(const std::string& name) {
    engine::Log::Info(name);
    GameService* gs = GameService::Instance();
    if (gs && !gs->GetBoolValue("config_off_fire_old_by_name_event", true) && gs->FirebaseInitialized)
        SendBackend(name);
}

void Analytics::LogEventByNameMKT(const std::string& name) {
    engine::Log::Info(name);
    if (BackendReady()) SendBackend(name);
}

void Analytics::LogEventWatchVideo(const std::string& name) {
    if (BackendReady()) SendBackend("event_watch_video", {engine::sdk::AnalyticsParameter("watch_video", name)});
}

void Analytics::SetUserProperty(const std::string& key, const std::string& value) {
    engine::Engine::Current()->System<engine::PlatformServices>().analytics().SetUserProperty(key, value);
}

void Analytics::SetLevelReach(const std::string& v) {
    engine::Log::Info("level reach " + v);
    SetUserProperty("level_reach", v);
}
void Analytics::SetDaysPlaying(const std::string& v) { SetUserProperty("days_playing", v); }
void Analytics::SetInstallVersion(const std::string& v) { SetUserProperty("install_version", v); }
void Analytics::SetUserType(const std::string& v) {
    engine::Log::Info("user type " + v);
    SetUserProperty("user_type", v);
}

void Analytics::LogEventSpendStamp(int vol, const std::string& position, int) {
    if (!BackendReady()) return;
    engine::Log::Info("EventSpendStamp " + std::to_string(vol) + "_pos_" + position);
    SendBackend("spend");
}

void Analytics::LogEventEarnStamp(int vol, const std::string& position, int total) {
    if (!BackendReady()) return;
    engine::Log::Info("EventEarnStamp " + std::to_string(vol) + "_pos_" + position + "_total " + std::to_string(total));
    SendBackend("earn");
}

void Analytics::LogEventUnlockChapter(int chapter) {
    if (!BackendReady()) return;
    engine::Log::Info("EventUnlockChapter " + std::to_string(chapter));
    SendBackend("unlock_chapter");
}

void Analytics::LogEventUnlockItem(int, const std::string& nameItem) {
    if (!BackendReady()) return;
    engine::Log::Info("EventUnlockItem " + nameItem);
    SendBackend("unlock_item");
}
