/*
 * Connects the game to the platform's audio-ad SDK. Start initialises the SDK, and its success
 * callback sets the ad callbacks and creates the one kind of ad that typeAdsOdee selects; later
 * calls show, suspend, resume or remove ads by placement id. The cap clock is kept with the engine
 * and shared by all controllers, and among the show methods only ShowIconAd checks it.
 */
#include "services/ads/OddeAdsController.h"

#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Log.h"
#include "engine/sdk/PlatformServices.h"
#include "services/ads/AdSettings.h"
#include "services/ads/PelicanAdManager.h"

namespace Pelican {
namespace {
engine::Ref<OddeAdsController> g_oddeAdsController;
// Held by the current engine and not by the component, so the cap does not depend on one
// controller staying alive.
struct AudioAdClock : engine::EngineSystem {
    engine::DateTime cappedTime;
};
using AudioSdk = engine::sdk::AudioAdSdk;
AudioSdk& Sdk() {
    return engine::Engine::Current()->System<engine::PlatformServices>().audioAds();
}
}  // namespace

OddeAdsController* OddeAdsController::Instance() {
    return g_oddeAdsController.get();
}

engine::DateTime& OddeAdsController::cappedTime() {
    return engine::Engine::Current()->System<AudioAdClock>().cappedTime;
}

bool OddeAdsController::IsCapping() {
    // The integer cast drops the fraction, so a setting of 90.9 caps for 90 seconds. The
    // comparison is strict: at exactly 90 seconds the cap is over.
    double limit = static_cast<double>(
        static_cast<long long>(AdSettings::GetDouble("config_capping_time_odee_ads_uc1", 120)));
    return (PelicanAdManager::Now() - cappedTime()).TotalSeconds() < limit;
}

void OddeAdsController::Awake() {
    g_oddeAdsController = this;
}

void OddeAdsController::OnDestroy() {
    if (g_oddeAdsController.get() == this) g_oddeAdsController.reset();
}

void OddeAdsController::Start() {
    Initialize();
    // The first icon therefore has to wait out a full cap after the start, 120 seconds by default.
    cappedTime() = PelicanAdManager::Now();
}

void OddeAdsController::Initialize() {
    AudioSdk& sdk = Sdk();
    // An SDK that is already running keeps its callbacks and ads; OnInitialized is not run again
    // for this controller.
    if (sdk.IsInitialized()) return;
    engine::Ref<OddeAdsController> self = this;
    sdk.SetLogLevel(AudioSdk::LogLevel::Debug);
    sdk.Initialize(
        APP_KEY,
        [self] {
            if (self) self->OnInitialized();
        },
        [](const std::string& error) { engine::Log::Info("Initialization Failed: " + error); });
}

void OddeAdsController::OnInitialized() {
    AudioSdk& sdk = Sdk();
    AudioSdk::AudioCallbacks audio;
    audio.onClosed = [](const std::string&, AudioSdk::CloseReason reason) {
        // Only an audio ad played to its end restarts the cap. After another close reason the
        // clock stays as it was, so the next icon may come sooner.
        if (reason == AudioSdk::CloseReason::Completed) cappedTime() = PelicanAdManager::Now();
    };
    // Set before the ad is created, so that its first events already find the callbacks.
    sdk.SetAudioCallbacks(audio);
    sdk.SetDisplayCallbacks({});
    // The values are powers of two but are not combined here: 1 + 4 = 5 matches no case and would
    // create nothing.
    switch (typeAdsOdee) {
        case TypeAdsOdee::ICON:
            sdk.CreateIconAd(AudioSdk::AdKind::AudioIcon, ICON_PLACEMENT_ID, AudioSdk::Position::TopLeft, 8,
                             8, 80);
            break;
        case TypeAdsOdee::BANNER:
            sdk.CreateBannerAd(AudioSdk::AdKind::AudioBanner, BANNER_PLACEMENT_ID,
                               AudioSdk::Position::BottomCenter);
            break;
        case TypeAdsOdee::REWARDED_ICON:
            sdk.CreateIconAd(AudioSdk::AdKind::RewardedAudioIcon, ICON_REWARDED_PLACEMENT_ID,
                             AudioSdk::Position::BottomRight, 10, 10, 80);
            break;
        case TypeAdsOdee::REWARDED_BANNER:
            sdk.CreateBannerAd(AudioSdk::AdKind::RewardedAudioBanner, BANNER_REWARDED_PLACEMENT_ID,
                               AudioSdk::Position::BottomCenter);
            break;
        case TypeAdsOdee::DISPLAY_BANNER:
            sdk.CreateBannerAd(AudioSdk::AdKind::DisplayBanner, DISPLAY_BANNER_ID,
                               AudioSdk::Position::BottomCenter);
            break;
    }
}

void OddeAdsController::ShowIconAd() {
    if (IsCapping()) return;
    engine::Log::Info("show audio icon ad");
    Sdk().Show(ICON_PLACEMENT_ID);
}

// Suspends the icon placement alone. OnStartShowAds calls this and OnFinishShowAds calls ResumeAd,
// so the two have to stay paired or the icon remains suspended.
void OddeAdsController::PauseAd() {
    Sdk().Suspend(ICON_PLACEMENT_ID);
}
void OddeAdsController::ResumeAd() {
    Sdk().Resume(ICON_PLACEMENT_ID);
}
void OddeAdsController::LoadDisplayAd() {
    Sdk().Load(DISPLAY_BANNER_ID);
}
void OddeAdsController::ShowDisplayBannerAd() {
    Sdk().Show(DISPLAY_BANNER_ID);
}
void OddeAdsController::ShowBannerAd() {
    Sdk().Show(BANNER_PLACEMENT_ID);
}
void OddeAdsController::ShowRewardedIconAd() {
    Sdk().Show(ICON_REWARDED_PLACEMENT_ID);
}
void OddeAdsController::ShowRewardedBannerAd() {
    Sdk().Show(BANNER_REWARDED_PLACEMENT_ID);
}

void OddeAdsController::RemoveAd() {
    // Goes through every placement id whichever kind was created, so the caller need not know
    // typeAdsOdee.
    for (const std::string* id : {&ICON_PLACEMENT_ID, &BANNER_PLACEMENT_ID, &BANNER_REWARDED_PLACEMENT_ID,
                                  &ICON_REWARDED_PLACEMENT_ID, &DISPLAY_BANNER_ID})
        Sdk().Remove(*id);
}

void OddeAdsController::OnApplicationPause(bool paused) {
    Sdk().OnApplicationPause(paused);
}

}  // namespace Pelican
