/*
 * Creates platform services lazily and hands out references to them. Each accessor tests its slot,
 * fills an empty one with a default implementation wired to parts of the current engine, and
 * returns what the slot holds, so an object installed earlier is used instead. Update drives the
 * services that need time but creates none. The simulated accessors cast a slot back to its
 * concrete type.
 */
#include "engine/sdk/PlatformServices.h"

#include "engine/core/Engine.h"
#include "engine/device/SimulatedCameraDevice.h"
#include "engine/device/SimulatedDeviceServices.h"
#include "engine/device/SimulatedMicrophone.h"
#include "engine/device/SimulatedPermissions.h"
#include "engine/sdk/ads/SimulatedAdNetworkSdk.h"
#include "engine/sdk/ads/SimulatedAudioAdSdk.h"
#include "engine/sdk/ads/SimulatedMediationSdk.h"
#include "engine/sdk/ads/SimulatedNativeAdPlugin.h"
#include "engine/sdk/ads/SimulatedSecondAdNetworkSdk.h"
#include "engine/sdk/ads/SimulatedStore.h"
#include "engine/sdk/platform/FolderGallerySaver.h"
#include "engine/sdk/platform/SimulatedAnalyticsBackend.h"
#include "engine/sdk/platform/SimulatedAndroidBridge.h"
#include "engine/sdk/platform/SimulatedAttributionSdk.h"
#include "engine/sdk/platform/SimulatedNotificationService.h"
#include "engine/sdk/platform/SimulatedReviewService.h"
#include "engine/sdk/platform/SimulatedWebViewBridge.h"

namespace engine {

PlatformServices::PlatformServices() = default;
PlatformServices::~PlatformServices() = default;

// Dereferences the current engine without a test, so an accessor that builds its service through
// E() needs an engine to be current on first use.
Engine& PlatformServices::E() {
    return *Engine::Current();
}

void PlatformServices::Update(Engine&, float, float unscaledDt) {
    // Goes through the cast, so a service that was never requested gives null and is skipped.
    if (auto* n = simulatedNotifications()) n->Tick();
    // Tested directly rather than through microphone(), which would create the device just to tick
    // it. The same goes for the camera; both get unscaledDt, and dt is not used.
    if (microphone_) microphone_->Tick(unscaledDt);
    if (camera_) camera_->Tick(unscaledDt);
}

// The default is built on first call and then reused, so its dispatcher, clock and data root are
// those of the engine that was current at that moment.
sdk::AnalyticsBackend& PlatformServices::analytics() {
    if (!analytics_)
        analytics_ = std::make_unique<sdk::SimulatedAnalyticsBackend>(E().dispatcher(), E().clock(),
                                                                      E().data().Root());
    return *analytics_;
}

sdk::AttributionSdk& PlatformServices::attribution() {
    if (!attribution_)
        attribution_ =
            std::make_unique<sdk::SimulatedAttributionSdk>(E().dispatcher(), E().clock(), E().data().Root());
    return *attribution_;
}

sdk::NotificationService& PlatformServices::notifications() {
    if (!notifications_)
        notifications_ =
            std::make_unique<sdk::SimulatedNotificationService>(E().dispatcher(), E().clock(), E().data());
    return *notifications_;
}

sdk::ReviewService& PlatformServices::review() {
    if (!review_) review_ = std::make_unique<sdk::SimulatedReviewService>(E().dispatcher());
    return *review_;
}

sdk::GallerySaver& PlatformServices::gallery() {
    // The saver gets the data store's path for "Pictures" as its target.
    if (!gallery_)
        gallery_ = std::make_unique<sdk::FolderGallerySaver>("Minigames", E().data().PathOf("Pictures"));
    return *gallery_;
}

sdk::WebViewBridge& PlatformServices::webView() {
    if (!webView_) webView_ = std::make_unique<sdk::SimulatedWebViewBridge>(E().dispatcher());
    return *webView_;
}

// Needs nothing from the engine, so unlike most accessors here it also works with no current
// engine; microphone() and camera() are alike in this.
sdk::AndroidBridge& PlatformServices::android() {
    if (!android_) android_ = std::make_unique<sdk::SimulatedAndroidBridge>();
    return *android_;
}

device::Permissions& PlatformServices::permissions() {
    if (!permissions_) permissions_ = std::make_unique<device::SimulatedPermissions>(E().dispatcher());
    return *permissions_;
}

device::Microphone& PlatformServices::microphone() {
    // Made without a dispatcher or clock; time reaches it through Tick in Update.
    if (!microphone_) microphone_ = std::make_unique<device::SimulatedMicrophone>();
    return *microphone_;
}

device::CameraDevice& PlatformServices::camera() {
    if (!camera_) camera_ = std::make_unique<device::SimulatedCameraDevice>();
    return *camera_;
}

device::DeviceServices& PlatformServices::device() {
    // Gets the same data root as the analytics and attribution defaults.
    if (!device_) device_ = std::make_unique<device::SimulatedDeviceServices>(E().data().Root());
    return *device_;
}

HttpClient& PlatformServices::http() {
    // HttpClient is a concrete class, not an interface with a simulated version behind it.
    if (!http_) http_ = std::make_unique<HttpClient>(E().dispatcher());
    return *http_;
}

// The five ad services from here to nativeAds() are all built from the engine's dispatcher and
// random source.
sdk::MediationSdk& PlatformServices::mediation() {
    if (!mediation_)
        mediation_ = std::make_unique<sdk::SimulatedMediationSdk>(E().dispatcher(), E().random());
    return *mediation_;
}

sdk::AdNetworkSdk& PlatformServices::adNetwork() {
    if (!adNetwork_)
        adNetwork_ = std::make_unique<sdk::SimulatedAdNetworkSdk>(E().dispatcher(), E().random());
    return *adNetwork_;
}

sdk::SecondAdNetworkSdk& PlatformServices::secondAdNetwork() {
    if (!secondAdNetwork_)
        secondAdNetwork_ = std::make_unique<sdk::SimulatedSecondAdNetworkSdk>(E().dispatcher(), E().random());
    return *secondAdNetwork_;
}

sdk::AudioAdSdk& PlatformServices::audioAds() {
    if (!audioAds_) audioAds_ = std::make_unique<sdk::SimulatedAudioAdSdk>(E().dispatcher(), E().random());
    return *audioAds_;
}

sdk::NativeAdPlugin& PlatformServices::nativeAds() {
    if (!nativeAds_)
        nativeAds_ = std::make_unique<sdk::SimulatedNativeAdPlugin>(E().dispatcher(), E().random());
    return *nativeAds_;
}

sdk::StoreService& PlatformServices::store() {
    // Takes the data store and clock instead of the random source that the ad services get.
    if (!store_) store_ = std::make_unique<sdk::SimulatedStore>(E().dispatcher(), E().data(), E().clock());
    return *store_;
}

sdk::SimulatedAnalyticsBackend* PlatformServices::simulatedAnalytics() {
    // Fills the slot first, so this call alone creates the simulated backend if nothing is
    // installed. Install another backend before calling it, or the simulated one is built and then
    // thrown away.
    analytics();
    return dynamic_cast<sdk::SimulatedAnalyticsBackend*>(analytics_.get());
}

sdk::SimulatedAttributionSdk* PlatformServices::simulatedAttribution() {
    attribution();
    return dynamic_cast<sdk::SimulatedAttributionSdk*>(attribution_.get());
}

// Does not create the service, unlike the two accessors above, so it returns null until
// notifications() has been called. Update depends on this to avoid creating it.
sdk::SimulatedNotificationService* PlatformServices::simulatedNotifications() {
    return dynamic_cast<sdk::SimulatedNotificationService*>(notifications_.get());
}

}  // namespace engine
