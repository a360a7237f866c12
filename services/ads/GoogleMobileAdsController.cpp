#include "services/ads/GoogleMobileAdsController.h"

#include "engine/core/Engine.h"
#include "engine/sdk/PlatformServices.h"

namespace Pelican {
namespace {
bool g_started = false;
bool g_ready = false;
}  // namespace

engine::Event<>& GoogleMobileAdsController::OnGoogleMobileAdsInitialized() {
    static engine::Event<> event;
    return event;
}

bool GoogleMobileAdsController::IsReady() { return g_ready; }

void GoogleMobileAdsController::Init() {
    if (g_started) return;
    g_started = true;
    engine::Engine::Current()->System<engine::PlatformServices>().adNetwork().Initialize([](const auto&) {
        g_ready = true;
        OnGoogleMobileAdsInitialized().Invoke();
    });
}

}  // namespace Pelican
