#pragma once

#include <string>
#include <vector>

#include "engine/sdk/ads/SimulatedAdNetworkSdk.h"
#include "engine/sdk/ads/SimulatedMediationSdk.h"
#include "engine/sdk/ads/SimulatedNativeAdPlugin.h"
#include "engine/sdk/ads/SimulatedSecondAdNetworkSdk.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/SdkOutput.h"

namespace adstest {

// A headless engine with the ad layer of the loading scene (ad manager with its controllers, native ads,
// audio and collapsible banner controllers) on a virtual local clock, without the master scene.
class AdsTest : public testsupport::EngineTest {
protected:
    enum class Child0 { Plain, Hybrid };

    void SetUp() override;

    // Builds the ad services; the controller on child 0 is the plain or the hybrid one. With analytics, the
    // loading scene's game service is built beside them, so reports reach the analytics hub.
    void BuildAds(Child0 child0 = Child0::Plain, bool withAnalytics = false);
    // Runs the start-up calls of the loading screen and lets the SDKs start and the first ads load.
    void StartAds(bool preloading);

    engine::sdk::SimulatedMediationSdk& Mediation();
    engine::sdk::SimulatedAdNetworkSdk& Network();
    engine::sdk::SimulatedSecondAdNetworkSdk& Second();
    engine::sdk::SimulatedNativeAdPlugin& Native();
    void SetOnline(bool online);
    // Closes the mediation SDK's ad on screen and lets the callbacks arrive.
    void CloseMediationAd(bool completed = true);
    // Lets the last frames' SDK callbacks arrive.
    void Settle(double seconds = 0.3) { RunSeconds(seconds); }
    // What the analytics backend and attribution substitutes wrote: the events of one name.
    std::vector<nlohmann::json> BackendEvents(const std::string& name) {
        return testsupport::BackendEvents(dataFolder(), name);
    }
    std::vector<nlohmann::json> AttributionEvents(const std::string& name) {
        return testsupport::AttributionEvents(dataFolder(), name);
    }
};

}  // namespace adstest
