#pragma once

#include <string>

#include "engine/sdk/ads/SimulatedAdNetworkSdk.h"
#include "engine/sdk/ads/SimulatedMediationSdk.h"
#include "engine/sdk/ads/SimulatedNativeAdPlugin.h"
#include "engine/sdk/ads/SimulatedSecondAdNetworkSdk.h"
#include "tests/support/EngineFixture.h"

namespace adstest {

// A headless engine with the ad layer of the loading scene (ad manager with its controllers, native ads,
// audio and collapsible banner controllers) on a virtual local clock, without the master scene.
class AdsTest : public testsupport::EngineTest {
protected:
    enum class Child0 { Plain, Hybrid };

    void SetUp() override;
    void TearDown() override;

    // Builds the ad services; the controller on child 0 is the plain or the hybrid one.
    void BuildAds(Child0 child0 = Child0::Plain);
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
};

}  // namespace adstest
