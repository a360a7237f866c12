/*
 * Starts the ad network SDK and tracks the progress in a state object owned by the running engine.
 * Init sets the SDK options and then calls InitializeGoogleMobileAds, whose callback records the
 * outcome and, on success, raises the ready event.
 */
#include "services/ads/GoogleMobileAdsController.h"

#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Log.h"
#include "engine/sdk/PlatformServices.h"

namespace Pelican {
namespace {

struct MobileAdsState : engine::EngineSystem {
    std::optional<bool> initialized;
    engine::Event<> ready;
};

// Needs a current engine, as the pointer is used without a check.
MobileAdsState& State() {
    return engine::Engine::Current()->System<MobileAdsState>();
}

}  // namespace

engine::Event<>& GoogleMobileAdsController::OnGoogleMobileAdsInitialized() {
    return State().ready;
}

std::optional<bool> GoogleMobileAdsController::_isInitialized() {
    return State().initialized;
}

// Not started and still starting both count as not ready.
bool GoogleMobileAdsController::IsReady() {
    return State().initialized.value_or(false);
}

void GoogleMobileAdsController::Init() {
    auto& sdk = engine::Engine::Current()->System<engine::PlatformServices>().adNetwork();
    sdk.SetPauseAppWhileAdShows(true);
    sdk.SetRaiseAdEventsOnMainThread(true);
    InitializeGoogleMobileAds();
}

void GoogleMobileAdsController::InitializeGoogleMobileAds() {
    MobileAdsState& state = State();
    // Tests for a value and not for true, so a call made while the first start is still running
    // also returns here.
    if (state.initialized.has_value()) return;
    // Set before Initialize is called; set afterwards, it could overwrite the result of a callback
    // that runs at once.
    state.initialized = false;
    engine::Log::Info("Initializing the ad network SDK.");
    engine::Engine* e = engine::Engine::Current();
    auto& sdk = e->System<engine::PlatformServices>().adNetwork();
    sdk.Initialize([e, &sdk](const std::optional<engine::sdk::AdNetworkSdk::InitializationStatus>& status) {
        MobileAdsState& s = e->System<MobileAdsState>();
        if (!status) {
            engine::Log::Error("The ad network SDK failed to start.");
            // Back to no value, so the next call passes the guard and tries again. The ready event
            // is not raised.
            s.initialized.reset();
            return;
        }
        for (const auto& [name, adapter] : *status)
            engine::Log::Info("Adapter " + name + " is " +
                              (adapter.state == engine::sdk::AdNetworkSdk::AdapterStatus::State::Ready
                                   ? "Ready"
                                   : "NotReady"));
        engine::Log::Info("The ad network SDK is ready.");
        // Set before the event is queued, so listeners that call IsReady already see true.
        s.initialized = true;
        sdk.RunOnMainThread([e] { e->System<MobileAdsState>().ready.Invoke(); });
    });
}

void GoogleMobileAdsController::OpenAdInspector() {
    auto& sdk = engine::Engine::Current()->System<engine::PlatformServices>().adNetwork();
    sdk.OpenAdInspector([](const std::optional<engine::sdk::AdNetworkSdk::AdError>& error) {
        engine::Log::Info(error ? "Ad inspector failed to open: " + error->message : "Ad inspector opened.");
    });
}

}  // namespace Pelican
