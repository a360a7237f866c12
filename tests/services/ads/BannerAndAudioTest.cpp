/*
 * Tests the collapsible banner, its trade of the bottom place with the mediation banner, the cap
 * on the audio icon and the start of the ad network. The set-up only builds the ad layer and runs
 * one frame; tests that need the mediation SDK running call StartAds themselves. Failures are set
 * through the knobs of the simulated network, and results are read from what the simulated SDKs
 * have on screen or have been asked to show, after enough virtual time for the callbacks.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/sdk/PlatformServices.h"
#include "engine/sdk/ads/SimulatedAudioAdSdk.h"
#include "engine/storage/PreferenceStore.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdSettings.h"
#include "services/ads/AdmobMediationController.h"
#include "services/ads/GoogleMobileAdsController.h"
#include "services/ads/OddeAdsController.h"
#include "tests/services/ads/AdsFixture.h"

using namespace Pelican;
using CloseReason = engine::sdk::AudioAdSdk::CloseReason;

namespace {

class BannerAndAudioTest : public adstest::AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        // Native ads are switched off before the build, so they are already unavailable when the
        // components start.
        Native().knobs().available = false;
        BuildAds();
        RunFrames(1);
    }
    engine::sdk::SimulatedAudioAdSdk& Audio() {
        return dynamic_cast<engine::sdk::SimulatedAudioAdSdk&>(
            E().System<engine::PlatformServices>().audioAds());
    }
    // Counts plain banners only; a medium rectangle on screen has another format and adds nothing.
    int MediationBanners() {
        int n = 0;
        for (const auto& b : Mediation().BannersOnScreen())
            n += b.format == engine::sdk::MediationSdk::Format::Banner ? 1 : 0;
        return n;
    }
};

TEST_F(BannerAndAudioTest, TheCollapsibleBannerListIsPrunedPastTenViews) {
    auto* banners = AdmobMediationController::Instance();
    // With the permanent pass saved, a load must not even add an entry to the list.
    E().prefs().SetInt("NoAds", 1);
    banners->LoadBannerAd();
    EXPECT_TRUE(banners->_listBannerView.empty());
    E().prefs().SetInt("NoAds", 0);
    // Pruning happens in the load that finds more than ten views. Loads 1 to 11 each add one,
    // giving 11; the twelfth finds 11, drops all but the latest and adds its own, giving 2.
    for (int i = 0; i < 11; ++i) banners->LoadBannerAd();
    EXPECT_EQ(banners->_listBannerView.size(), 11u);
    auto previous = banners->currentBannerView;
    banners->LoadBannerAd();
    ASSERT_EQ(banners->_listBannerView.size(), 2u);
    EXPECT_EQ(banners->_listBannerView[0], previous);
    EXPECT_EQ(banners->_listBannerView[1], banners->currentBannerView);
}

// While a collapsible banner shows, it takes the mediation banner's place at the bottom.
TEST_F(BannerAndAudioTest, ACollapsibleBannerIsDestroyedThreeSecondsAfterLoadingOnlyWhenTheFlagSaysSo) {
    StartAds(false);
    auto* banners = AdmobMediationController::Instance();
    for (bool autoDestroy : {false, true}) {
        SCOPED_TRACE(autoDestroy);
        AdSettings::SetBool("config_auto_destroy_collab", autoDestroy);
        // The round with the flag off leaves its collapsible banner alive, so the next round has
        // to remove it before it can start from the mediation banner alone.
        banners->DestroyBannerView(true);
        AdManager::Instance()->ShowBanner();
        Settle();
        ASSERT_EQ(MediationBanners(), 1);
        banners->LoadBannerAd();
        RunSeconds(1.5);
        ASSERT_TRUE(banners->IsLoaded());
        EXPECT_EQ(MediationBanners(), 0);
        EXPECT_EQ(Network().VisibleBannerViews(), 1);
        // The banner was already loaded at the check above, so three more seconds pass its limit
        // whenever within the first 1.5 seconds the load ended.
        RunSeconds(3.0);
        EXPECT_EQ(banners->currentBannerView == nullptr, autoDestroy);
        Settle();
        EXPECT_EQ(MediationBanners(), autoDestroy ? 1 : 0);
    }
}

// A collapsible banner that fails to load hands the bottom back to the mediation banner, unless the medium
// rectangle is on screen: then the banners stay as they are.
TEST_F(BannerAndAudioTest, AFailedCollapsibleLoadBringsTheMediationBannerBackUnlessTheMrecShows) {
    StartAds(false);
    auto* banners = AdmobMediationController::Instance();
    auto mediationBanners = [this] { return MediationBanners(); };
    // The mediation banner is hidden first, so the one counted after the failed load can only have
    // been brought back by that failure.
    AdManager::Instance()->HideBanner();
    Settle();
    ASSERT_EQ(mediationBanners(), 0);
    // The error stays set for the rest of the test, so the second load, under the medium
    // rectangle, fails as well.
    Network().knobs().loadError = engine::sdk::AdNetworkSdk::AdError{3, "No fill", "simulated"};
    banners->LoadBannerAd();
    RunSeconds(1.5);
    EXPECT_FALSE(banners->IsLoaded());
    EXPECT_EQ(mediationBanners(), 1);

    AdManager::Instance()->HideBanner();
    AdManager::Instance()->ShowMREC(true);
    Settle();
    ASSERT_TRUE(AdManager::Instance()->IsShowingMrec());
    banners->LoadBannerAd();
    RunSeconds(1.5);
    EXPECT_EQ(mediationBanners(), 0);
    EXPECT_TRUE(AdManager::Instance()->IsShowingMrec());
}

TEST_F(BannerAndAudioTest, TheAudioIconIsCappedFromTheStartAndAfterACompletedAd) {
    auto* audio = OddeAdsController::Instance();
    RunSeconds(1.0);  // the SDK starts and the icon fills
    audio->ShowIconAd();
    // The icon has had time to fill, so it is the cap counted from the start that holds this
    // request back.
    EXPECT_EQ(Audio().ShowRequests(), 0);
    E().clock().Advance(121);
    audio->ShowIconAd();
    EXPECT_EQ(Audio().ShowRequests(), 1);
    RunSeconds(0.5);
    Audio().CloseShowingAd(audio->ICON_PLACEMENT_ID, CloseReason::UserClosed);
    // Twelve seconds are far less than the 121 that lifted the first cap, so the second show
    // proves that the user's close started no new one.
    RunSeconds(12.0);     // the SDK refills
    audio->ShowIconAd();  // a user close does not restart the clock
    EXPECT_EQ(Audio().ShowRequests(), 2);
    RunSeconds(0.5);
    Audio().CloseShowingAd(audio->ICON_PLACEMENT_ID, CloseReason::Completed);
    // The wait is as long as the one after the user's close, but this time the ad was completed,
    // so the cap runs again and the count stays at 2.
    RunSeconds(12.0);
    audio->ShowIconAd();
    EXPECT_EQ(Audio().ShowRequests(), 2);
}

TEST_F(BannerAndAudioTest, TheAdNetworkStartsOnceAndAgainAfterAFailure) {
    int ready = 0;
    GoogleMobileAdsController::OnGoogleMobileAdsInitialized().Add([&ready] { ++ready; });
    // Init is called twice in each round: the second call arrives while the first is still under
    // way and must not start the network again.
    Network().knobs().initFails = true;
    GoogleMobileAdsController::Init();
    GoogleMobileAdsController::Init();
    RunSeconds(1.0);
    // After a failure the state is empty again, not false, and the next Init may try once more.
    EXPECT_FALSE(GoogleMobileAdsController::_isInitialized().has_value());
    EXPECT_EQ(ready, 0);
    Network().knobs().initFails = false;
    GoogleMobileAdsController::Init();
    GoogleMobileAdsController::Init();
    RunSeconds(1.0);
    EXPECT_TRUE(GoogleMobileAdsController::IsReady());
    // One event for four calls: none from the failed round and one from the two calls that
    // succeeded.
    EXPECT_EQ(ready, 1);
}

}  // namespace
