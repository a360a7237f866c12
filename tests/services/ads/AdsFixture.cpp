/*
 * Builds the ad layer for the ad tests, plays the loading screen's start-up calls and gives access
 * to the simulated SDKs behind the platform services. A test first calls BuildAds, then StartAds
 * if it needs running SDKs, and then drives the SDKs through the accessors. Time is virtual:
 * nothing loads or calls back until frames are run, which is why the helpers here end by running
 * some.
 */
#include "tests/services/ads/AdsFixture.h"

#include <algorithm>

#include "engine/core/DateTime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/sdk/PlatformServices.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdServicesScene.h"
#include "services/ads/AdSettings.h"
#include "services/ads/GoogleMobileAdsController.h"
#include "services/ads/HybridMediationController.h"
#include "services/ads/MaxMediationAndRVPreloading.h"
#include "services/ads/NativeAdsMananger.h"
#include "services/ads/PelicanAdManager.h"
#include "services/ads/RewardedPreloadAutoManager.h"
#include "services/analytics/AnalyticsServicesScene.h"

namespace adstest {

void AdsTest::SetUp() {
    EngineTest::SetUp();
    // A fixed local noon gives each run the same start time, so caps and timers that compare dates
    // behave alike.
    E().clock().SetNow(engine::DateTime(2024, 5, 1, 12, 0, 0));
}

void AdsTest::BuildAds(Child0 child0, bool withAnalytics) {
    // The ad layer of an earlier build lives on across scene loads: it goes first, or its manager would stay
    // the instance and the new one would destroy itself as a second copy.
    if (engine::Scene* lasting = E().scenes().persistentScene()) {
        // Roots are matched by exact name, so a lasting root the ad layer gains or renames has to
        // be entered here too.
        const std::string layer[] = {"AdManager", "NativeAdsMananger", "OddeAdsController",
                                     "AdmobMediationController", "BlackBorderBanner"};
        for (engine::SceneObject* root : lasting->GetRootGameObjects())
            if (std::find(std::begin(layer), std::end(layer), root->name()) != std::end(layer))
                E().DestroyImmediate(root);
    }
    LoadScene("Ads", [withAnalytics](engine::Scene& scene) {
        Pelican::BuildAdServices(scene);
        if (withAnalytics) Pelican::BuildStartupAnalytics(scene);
    });
    // The services are built with the hybrid controller on child 0, so this case has nothing to
    // swap.
    if (child0 == Child0::Hybrid) return;
    // Put the plain controller in the hybrid's place on child 0.
    engine::SceneObject* ads = E().Find("AdManager");
    engine::SceneObject* first = ads->transform()->GetChild(0)->gameObject();
    // The hybrid is removed at once, before the plain controller is added, so child 0 never
    // carries both.
    E().DestroyImmediate(first->GetComponent<Pelican::HybridMediationController>());
    first->AddComponent<Pelican::MaxMediationController>();
}

void AdsTest::StartAds(bool preloading) {
    // The flag is written before the first frame, so components that start in that frame already
    // read the wanted value.
    Pelican::AdSettings::SetBool("config_load_rv_preloading", preloading);
    RunFrames(1);
    Pelican::PelicanAdManager::InitCappingTime();
    if (auto* native = Pelican::NativeAdsMananger::Instance()) native->Init();
    Pelican::PelicanAdManager::Init();
    Pelican::GoogleMobileAdsController::Init();
    // LoadAds comes after a second of virtual time in which the SDKs start; the 1.5 seconds after
    // it let the first ads arrive.
    RunSeconds(1.0);
    Pelican::AdManager::Instance()->LoadAds();
    RunSeconds(1.5);
}

engine::sdk::SimulatedMediationSdk& AdsTest::Mediation() {
    // Casting to a reference throws std::bad_cast if another implementation is installed, so a
    // wrong set-up fails here and not through a null pointer later. The other accessors do the
    // same.
    return dynamic_cast<engine::sdk::SimulatedMediationSdk&>(
        E().System<engine::PlatformServices>().mediation());
}
engine::sdk::SimulatedAdNetworkSdk& AdsTest::Network() {
    return dynamic_cast<engine::sdk::SimulatedAdNetworkSdk&>(
        E().System<engine::PlatformServices>().adNetwork());
}
engine::sdk::SimulatedSecondAdNetworkSdk& AdsTest::Second() {
    return dynamic_cast<engine::sdk::SimulatedSecondAdNetworkSdk&>(
        E().System<engine::PlatformServices>().secondAdNetwork());
}
engine::sdk::SimulatedNativeAdPlugin& AdsTest::Native() {
    return dynamic_cast<engine::sdk::SimulatedNativeAdPlugin&>(
        E().System<engine::PlatformServices>().nativeAds());
}

void AdsTest::SetOnline(bool online) {
    E().System<engine::PlatformServices>().http().SetOffline(!online);
}

void AdsTest::CloseMediationAd(bool completed) {
    Mediation().CloseShowingAd(completed);
    Settle();
}

}  // namespace adstest
