/*
 * Polls the network from Update and stops the game by setting the time scale to zero while the
 * device is offline. CheckInternet drives a two-state switch, isStopGame, which keeps the panel,
 * the time scale and the polling pace in step. The component must stay active while the panel is
 * hidden, or the polling ends.
 */
#include "hub/ui/PopupNoInternet.h"

#include "core/data/PlayerDataManager.h"
#include "core/sound/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/SceneObject.h"
#include "engine/sdk/PlatformServices.h"
#include "engine/sdk/platform/AndroidBridge.h"
#include "engine/ui/Button.h"

namespace Pelican::UI {

void PopupNoInternet::Awake() {
    timeCheckInternet = interval;
}

void PopupNoInternet::RefreshNoAds() {
    auto* store = PlayerDataManager::Instance();
    // Without a player store the player counts as having no pass.
    isNoads = store && store->IsNoAds();
}

void PopupNoInternet::Start() {
    if (!panel && transform()->childCount() > 0) panel = transform()->GetChild(0)->gameObject();
    engine::Ref<PopupNoInternet> self = this;
    if (btnOpenSetting)
        btnOpenSetting->onClick.AddListener([self] {
            if (self) self->OpenWiFiSettings();
        });
    RefreshNoAds();
}

void PopupNoInternet::CheckInternet() {
    // A pass holder is not checked, but a game already stopped must go on to the code below, or it
    // would never be resumed.
    if (isNoads && !isStopGame) return;
    // Unscaled time is needed because the scaled delta is zero while the game is stopped.
    timeCheckInternet += engine().time().unscaledDeltaTime;
    if (timeCheckInternet < timeToCheckInternet) return;
    // Reread at each check, so a pass gained while offline lifts the stop without waiting for the
    // network.
    RefreshNoAds();
    timeCheckInternet = 0.0f;
    auto reach = engine().System<engine::PlatformServices>().http().Reachability();
    auto& time = engine().time();
    if (reach != engine::NetworkReachability::NotReachable || isNoads) {
        if (isStopGame) {
            isStopGame = false;
            // Give back the scale found when the game was stopped, so a pause set by someone else holds.
            time.timeScale = savedTimeScale_;
            timeToCheckInternet = interval;
            if (panel) panel->SetActive(false);
        }
    } else if (!isStopGame && !isNoads) {
        isStopGame = true;
        // Checks each second while stopped, so the game resumes soon after the network returns;
        // the resume sets the pace back to interval.
        timeToCheckInternet = 1.0f;
        if (panel) panel->SetActive(true);
        savedTimeScale_ = time.timeScale;
        time.timeScale = 0.0f;
    }
}

void PopupNoInternet::OpenWiFiSettings() {
    if (auto* sound = SoundManager::Instance()) sound->PlaySoundButton();
    auto& android = engine().System<engine::PlatformServices>().android();
    engine::sdk::AndroidValue action =
        android.GetStaticField("android.provider.Settings", "ACTION_WIFI_SETTINGS");
    // Falls back to the literal action name when the field gives no string.
    std::string actionName =
        engine::sdk::AndroidBridge::ValueOr<std::string>(action, "android.settings.WIFI_SETTINGS");
    // A new "android.content.Intent" with that action, started from the current activity.
    android.CallStatic("android.content.Intent", "startActivity", {actionName});
}

}  // namespace Pelican::UI
