/*
 * Declares one engine system that owns the game's platform services, one unique_ptr slot for each.
 * Callers reach a service through its accessor, which fills an empty slot on first use; Install
 * puts a chosen implementation into a slot. The engine's per-frame Update passes time on to the
 * services that exist.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/core/EngineSystem.h"
#include "engine/device/CameraDevice.h"
#include "engine/device/DeviceServices.h"
#include "engine/device/Microphone.h"
#include "engine/device/Permissions.h"
#include "engine/net/HttpClient.h"
#include "engine/sdk/ads/AdNetworkSdk.h"
#include "engine/sdk/ads/AudioAdSdk.h"
#include "engine/sdk/ads/MediationSdk.h"
#include "engine/sdk/ads/NativeAdPlugin.h"
#include "engine/sdk/ads/SecondAdNetworkSdk.h"
#include "engine/sdk/ads/StoreService.h"
#include "engine/sdk/platform/AnalyticsBackend.h"
#include "engine/sdk/platform/AndroidBridge.h"
#include "engine/sdk/platform/AttributionSdk.h"
#include "engine/sdk/platform/GallerySaver.h"
#include "engine/sdk/platform/NotificationService.h"
#include "engine/sdk/platform/ReviewService.h"
#include "engine/sdk/platform/WebViewBridge.h"

namespace engine {

class Engine;

namespace sdk {
// Declared only, as this header just returns pointers to them; code that uses one must include its
// own header.
class SimulatedAnalyticsBackend;
class SimulatedAttributionSdk;
class SimulatedNotificationService;
}  // namespace sdk

// The platform services the game calls (SDKs, devices, the network). Each is created on first use with
// its simulated implementation; a front end or a test may install another one before first use.
// Services that move with time (notifications, microphone, camera) are ticked once per frame.
class PlatformServices : public EngineSystem {
public:
    PlatformServices();
    ~PlatformServices() override;

    int Order() const override { return -100; }
    void Update(Engine& engine, float dt, float unscaledDt) override;

    // The returned references stay valid until the slot is replaced by Install or this system is
    // destroyed, so fetch them again rather than storing them across an Install.
    sdk::AnalyticsBackend& analytics();
    sdk::AttributionSdk& attribution();
    sdk::NotificationService& notifications();
    sdk::ReviewService& review();
    sdk::GallerySaver& gallery();
    sdk::WebViewBridge& webView();
    sdk::AndroidBridge& android();
    device::Permissions& permissions();
    device::Microphone& microphone();
    device::CameraDevice& camera();
    device::DeviceServices& device();
    HttpClient& http();
    sdk::MediationSdk& mediation();
    sdk::AdNetworkSdk& adNetwork();
    sdk::SecondAdNetworkSdk& secondAdNetwork();
    sdk::AudioAdSdk& audioAds();
    sdk::NativeAdPlugin& nativeAds();
    sdk::StoreService& store();

    // The simulated implementations, for tests and front ends (null when another one is installed).
    sdk::SimulatedAnalyticsBackend* simulatedAnalytics();
    sdk::SimulatedAttributionSdk* simulatedAttribution();
    // Also null before the first call of notifications(), since this one creates nothing.
    sdk::SimulatedNotificationService* simulatedNotifications();

    // The overload is chosen by the interface the pointer converts to. Installing destroys
    // whatever the slot held, including a default already in use. Installing an empty pointer
    // clears the slot, and the next accessor call builds the default again.
    void Install(std::unique_ptr<sdk::AnalyticsBackend> s) { analytics_ = std::move(s); }
    void Install(std::unique_ptr<sdk::AttributionSdk> s) { attribution_ = std::move(s); }
    void Install(std::unique_ptr<device::Microphone> s) { microphone_ = std::move(s); }
    void Install(std::unique_ptr<device::CameraDevice> s) { camera_ = std::move(s); }
    void Install(std::unique_ptr<sdk::MediationSdk> s) { mediation_ = std::move(s); }
    void Install(std::unique_ptr<sdk::AdNetworkSdk> s) { adNetwork_ = std::move(s); }
    void Install(std::unique_ptr<sdk::StoreService> s) { store_ = std::move(s); }

private:
    // The current engine, looked up at each call and not stored.
    Engine& E();

    // An empty slot means not created yet. Slots are destroyed in reverse order of declaration,
    // store_ first and analytics_ last.
    std::unique_ptr<sdk::AnalyticsBackend> analytics_;
    std::unique_ptr<sdk::AttributionSdk> attribution_;
    std::unique_ptr<sdk::NotificationService> notifications_;
    std::unique_ptr<sdk::ReviewService> review_;
    std::unique_ptr<sdk::GallerySaver> gallery_;
    std::unique_ptr<sdk::WebViewBridge> webView_;
    std::unique_ptr<sdk::AndroidBridge> android_;
    std::unique_ptr<device::Permissions> permissions_;
    // This slot and camera_ are read directly by Update, so null must stay a valid state for them.
    std::unique_ptr<device::Microphone> microphone_;
    std::unique_ptr<device::CameraDevice> camera_;
    std::unique_ptr<device::DeviceServices> device_;
    std::unique_ptr<HttpClient> http_;
    std::unique_ptr<sdk::MediationSdk> mediation_;
    std::unique_ptr<sdk::AdNetworkSdk> adNetwork_;
    std::unique_ptr<sdk::SecondAdNetworkSdk> secondAdNetwork_;
    std::unique_ptr<sdk::AudioAdSdk> audioAds_;
    std::unique_ptr<sdk::NativeAdPlugin> nativeAds_;
    std::unique_ptr<sdk::StoreService> store_;
};

}  // namespace engine
