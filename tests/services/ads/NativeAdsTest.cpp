/*
 * Checks the parsing of paid-event messages and the behaviour of the native ad slots: loading,
 * retries, showing, closing and what they report. Most tests build the ads, run one frame and call
 * Init on the native manager themselves; those that need a mediation controller go through
 * StartAds instead. They then ask the simulated plugin which object is on screen and compare that
 * with the manager's flags and the static capping clocks. Resetting a clock to a default DateTime
 * opens its capping window, which several tests need before a show.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/storage/PreferenceStore.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdPaidEvent.h"
#include "services/ads/AdSettings.h"
#include "services/ads/BlackBorderBanner.h"
#include "services/ads/NativeAdsMananger.h"
#include "services/ads/PelicanAdManager.h"
#include "tests/services/ads/AdsFixture.h"

using namespace Pelican;
using Showing = engine::sdk::SimulatedNativeAdPlugin::Showing;

namespace {

class NativeAdsTest : public adstest::AdsTest {
protected:
    NativeAdsMananger& Natives() { return *NativeAdsMananger::Instance(); }
    // Translates a slot into the plugin's own object number, which the simulated plugin needs to
    // find, click or close that slot's ad.
    int PluginObject(PlacementAdsNative slot) { return Natives().Slot(slot)->PluginObject(); }
};

// Needs no engine or ads, so it is a plain TEST without the fixture.
TEST(AdPaidEventTest, ParsesJsonOrFieldByFieldAndRoundsMicrosToEven) {
    struct Case {
        const char* text;
        bool ok;
        double revenue;
        int64_t micros;
    };
    // Halves round to the even micro: 2.5e-6 gives 2 and 3.5e-6 gives 4. A huge revenue is capped
    // at 9000000000000000000, which still fits in int64_t, and a negative one becomes 0. An empty
    // unit identifier makes the whole record invalid, and text that is not JSON is read field by
    // field.
    const Case cases[] = {
        {R"({"AdUnitIdentifier":"u1","Revenue":1.5e-4,"NetworkName":"n"})", true, 0.00015, 150},
        {R"({"AdUnitIdentifier":"u1","Revenue":2.5e-6})", true, 2.5e-6, 2},
        {R"({"AdUnitIdentifier":"u1","Revenue":3.5e-6})", true, 3.5e-6, 4},
        {R"(paid: "AdUnitIdentifier" : "u2", "Revenue": 0.25, junk)", true, 0.25, 250000},
        {R"({"AdUnitIdentifier":"","Revenue":1})", false, 0, 0},
        {"", false, 0, 0},
        {"not a record", false, 0, 0},
        {R"({"AdUnitIdentifier":"u1","Revenue":1e300})", true, 1e300, 9000000000000000000},
        {R"({"AdUnitIdentifier":"u1","Revenue":-3})", true, 0, 0},
        {R"(paid: "AdUnitIdentifier": "u3", "Revenue": 1e300 )", true, 1e300, 9000000000000000000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        AdPaidEvent e;
        ASSERT_EQ(AdPaidEvent::TryParse(c.text, e), c.ok);
        // A rejected text has no values to compare.
        if (!c.ok) continue;
        EXPECT_DOUBLE_EQ(e.Revenue, c.revenue);
        EXPECT_EQ(e.RevenueMicros(), c.micros);
    }
    // A long field outside JSON is read by a scan (a regular expression would overflow the stack).
    AdPaidEvent e;
    const std::string unit(200000, 'u');
    std::string message = R"(paid: "AdUnitIdentifier": ")";
    // 60000 characters are still accepted and must come back in full, while the 200000 of the
    // second message are refused.
    message += unit.substr(0, 60000);
    message += "\" x";
    ASSERT_TRUE(AdPaidEvent::TryParse(message, e));
    EXPECT_EQ(e.AdUnitIdentifier.size(), 60000u);
    EXPECT_FALSE(
        AdPaidEvent::TryParse(R"(paid: "AdUnitIdentifier": ")" + unit + "\"", e));  // longer than any message
}

TEST_F(NativeAdsTest, AShortUnitListLeavesTheRemainingSlotsUnloaded) {
    // Units are handed to the slots in order, so these two fill AOA and NATIVE_INTER, and slot 2,
    // the first collab one, gets none.
    AdSettings::Set("config_ad_units_native", "only-aoa,only-inter");
    BuildAds();
    RunFrames(1);
    Natives().Init();
    RunSeconds(2.0);
    EXPECT_TRUE(Natives().IsLoadedAds(PlacementAdsNative::AOA));
    EXPECT_TRUE(Natives().IsLoadedAds(PlacementAdsNative::NATIVE_INTER));
    EXPECT_FALSE(Natives().IsLoadedAds(PlacementAdsNative::NATIVE_COLLAB_1));
    // False tells the caller that nothing was shown, in contrast to the "handled" answer when ads
    // are switched off.
    EXPECT_FALSE(Natives().ShowAdCollapsible("collab_banner_1", 1, PlacementAdsNative::NATIVE_COLLAB_1));
    EXPECT_TRUE(log_.Contains("No native ad unit for slot 2"));
}

// A slot whose loads keep failing asks again after 1, 2, 4, 8, 16, 32 and then every 64 seconds, each attempt
// answering a second later.
TEST_F(NativeAdsTest, ASlotThatKeepsFailingRetriesAfterDoublingDelaysUpTo64Seconds) {
    AdSettings::Set("config_ad_units_native", "only-aoa");
    // Set before Init so that the first load already fails.
    Native().knobs().forceNoFill = true;
    BuildAds();
    RunFrames(1);
    Natives().Init();
    std::vector<double> failures;
    size_t seen = 0;
    // 420 steps of 0.5 s make 210 s. The ninth failure is due after 1 s plus the gaps below, 200 s
    // in total, so it falls inside the run.
    for (int step = 0; step < 2 * 210; ++step) {
        RunSeconds(0.5);
        // The log keeps its older lines, so the total is counted afresh and just the failures
        // beyond `seen` get a time.
        size_t n = 0;
        for (const std::string& line : log_.messages())
            n += line.find("[NativeAd] [only-aoa] OnNativeAdLoadFail") != std::string::npos ? 1 : 0;
        for (; seen < n; ++seen) failures.push_back(0.5 * (step + 1));
    }
    ASSERT_GE(failures.size(), 9u);
    const double gaps[] = {2, 3, 5, 9, 17, 33, 65, 65};  // the delay, then the answer a second later
    // Times are taken at the end of a half-second step, so a gap can be off by up to 0.5 s; 0.6
    // allows for that.
    for (size_t i = 0; i < 8; ++i) EXPECT_NEAR(failures[i + 1] - failures[i], gaps[i], 0.6) << "retry " << i;
}

TEST_F(NativeAdsTest, NoAdsAnswersHandledAndTheShowMaxFlagFallsBack) {
    BuildAds();
    RunFrames(1);
    Natives().Init();
    RunSeconds(2.0);
    // With this flag set a loaded native answers as not loaded and ShowAds returns false, so the
    // caller can fall back to the mediation SDK.
    E().prefs().SetInt("IsShowMAX", 1);
    EXPECT_FALSE(Natives().ShowAds("it_home_NONE", PlacementAdsNative::NATIVE_INTER));
    EXPECT_FALSE(Natives().IsLoadedAds(PlacementAdsNative::NATIVE_INTER));
    E().prefs().SetInt("IsShowMAX", 0);
    // With ads switched off the answer is true, meaning handled, so the caller does not try
    // another kind of ad. The plugin check at the end confirms that nothing opened.
    E().prefs().SetInt("NoAds", 1);
    EXPECT_TRUE(Natives().ShowAds("it_home_NONE", PlacementAdsNative::NATIVE_INTER));
    EXPECT_TRUE(Natives().ShowAdCollapsible("collab_banner_1", 1, PlacementAdsNative::NATIVE_COLLAB_1));
    RunSeconds(0.5);
    EXPECT_EQ(Native().ShowingOf(PluginObject(PlacementAdsNative::NATIVE_INTER)), Showing::None);
}

TEST_F(NativeAdsTest, AFullScreenNativeShowsRestartsTheClocksWhenItClosesAndReportsItsPaidImpression) {
    BuildAds(Child0::Plain, true);
    RunFrames(1);
    Natives().Init();
    RunSeconds(2.0);
    // Moves the clock well past the capping left from start-up, so that IsCapping can be false
    // while the ad is open.
    E().clock().Advance(100);
    ASSERT_TRUE(Natives().ShowAds("it_home_NONE", PlacementAdsNative::NATIVE_INTER));
    EXPECT_TRUE(Natives().ShowAds("AOA_resume", PlacementAdsNative::AOA));  // one at a time: handled
    RunSeconds(0.5);
    EXPECT_EQ(Native().ShowingOf(PluginObject(PlacementAdsNative::NATIVE_INTER)), Showing::FullScreen);
    EXPECT_EQ(Native().ShowingOf(PluginObject(PlacementAdsNative::AOA)), Showing::None);
    // The clock restarts at the close, not at the opening: half a second into the show capping is
    // still off.
    EXPECT_FALSE(PelicanAdManager::IsCapping());
    RunSeconds(3.5);
    EXPECT_FALSE(Natives().isShowingAds);
    EXPECT_TRUE(PelicanAdManager::IsCapping());
    // Reported as the ad network's impression, not the mediation's.
    auto impressions = BackendEvents("ad_impression");
    ASSERT_FALSE(impressions.empty());
    EXPECT_EQ(impressions.back()["params"]["ad_platform"], "GoogleAdMob");
    EXPECT_EQ(impressions.back()["params"]["ad_source"], "SimulatedNative");
    auto revenue = testsupport::AttributionRecords(dataFolder(), "ad_revenue");
    ASSERT_FALSE(revenue.empty());
    // The whole attribution record is searched as text, so the mediation's name must not appear in
    // any field.
    EXPECT_EQ(revenue.back().dump().find("applovin"), std::string::npos) << revenue.back().dump();
    auto cameBack = BackendEvents("corvid_ad_cameback");
    ASSERT_EQ(cameBack.size(), 1u);
    // The close event names the platform "max" even though the impression above went out under the
    // ad network's name.
    EXPECT_EQ(cameBack[0]["params"], (nlohmann::json{{"location", "it_home_none"},
                                                     {"type", "native"},
                                                     {"source", "simulatednative"},
                                                     {"platform", "max"}}));
}

TEST_F(NativeAdsTest, TwoCollabNativesRaiseTheCloseActionOnceAfterTheSecondCloses) {
    BuildAds();
    RunFrames(1);
    Natives().Init();
    RunSeconds(2.0);
    int closes = 0;
    Natives().ActCollabClose.Add([&closes] { ++closes; });
    // A default time lies far in the past, so capping cannot block the collab banner.
    PelicanAdManager::cappedTimeCollab() = engine::DateTime();
    PelicanAdManager::ShowBannerCollab(true);
    RunSeconds(0.5);
    // Two natives opened. The first close must stay silent, and the second raises the action once
    // and restarts the collab clock.
    EXPECT_EQ(Natives().numberShowCollab, 2);
    // An app-open native asked for while a collab native is open is handled without showing.
    EXPECT_TRUE(Natives().ShowAds("AOA_resume", PlacementAdsNative::AOA));
    Native().CloseAd(PluginObject(PlacementAdsNative::NATIVE_COLLAB_1));
    RunSeconds(0.3);
    EXPECT_EQ(closes, 0);
    Native().CloseAd(PluginObject(PlacementAdsNative::NATIVE_COLLAB_2));
    RunSeconds(0.3);
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(PelicanAdManager::IsCappingCollab());
}

// A fashion native grants its item when it opens and leaves the collab count, the collab clock and the MREC
// alone; a click restarts the resume-ad clock, and the return to the app closes it.
TEST_F(NativeAdsTest, AFashionNativeGrantsOnOpenAndAClickedOneClosesOnTheReturnToTheApp) {
    BuildAds();
    // The MREC belongs to the mediation controller, so this test starts the full ads instead of
    // the native manager alone.
    StartAds(false);
    RunSeconds(2.0);
    int opened = 0, collabCloses = 0;
    Natives().ActCollabClose.Add([&collabCloses] { ++collabCloses; });
    // Also serves as a marker: the last check expects this same value, which proves the fashion
    // native left the collab clock alone.
    PelicanAdManager::cappedTimeCollab() = engine::DateTime();
    AdManager::Instance()->ShowMREC(true);
    Settle();
    ASSERT_TRUE(AdManager::Instance()->IsShowingMrec());
    ASSERT_TRUE(Natives().ShowAdCollapFashion("fashion_x", 1, PlacementAdsNative::COLLAP_FASHION_MODE,
                                              [&opened] { ++opened; }));
    RunSeconds(0.5);
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(Natives().isShowingCollab);
    // The showing flag is set while the count stays 0, so a fashion native is not counted among
    // the pair whose last close raises the collab action.
    EXPECT_EQ(Natives().numberShowCollab, 0);
    EXPECT_TRUE(AdManager::Instance()->IsShowingMrec());
    const int fashion = PluginObject(PlacementAdsNative::COLLAP_FASHION_MODE);
    EXPECT_EQ(Native().ShowingOf(fashion), Showing::Collapsible);
    // Opens the resume window first, so that capping found after the click can be put down to the
    // click.
    PelicanAdManager::cappingTimeAOAResume() = engine::DateTime();
    ASSERT_FALSE(PelicanAdManager::IsCappingTimeAOAResume());
    Native().ClickAd(fashion);
    Settle();
    EXPECT_TRUE(PelicanAdManager::IsCappingTimeAOAResume());
    E().SetApplicationPaused(true);
    E().SetApplicationPaused(false);
    Settle();
    EXPECT_EQ(Native().ShowingOf(fashion), Showing::None);
    EXPECT_FALSE(Natives().isShowingCollab);
    EXPECT_FALSE(Natives().isCollabClicked);
    EXPECT_EQ(collabCloses, 0);
    EXPECT_EQ(PelicanAdManager::cappedTimeCollab(), engine::DateTime());
}

// The black bar under the banner takes the plain controller's banner layout; with any other controller it
// takes the standard banner height for the screen's width, both scaled by the screen's dots per inch.
TEST_F(NativeAdsTest, TheBorderBarTakesThePlainControllersBannerHeightOrTheStandardOne) {
    for (bool preloading : {false, true}) {
        SCOPED_TRACE(preloading ? "preloading" : "plain");
        BuildAds();
        // 62 differs from both standard heights, 50 and 90, so the result shows which source was
        // used.
        Mediation().knobs().bannerHeight = 62.0f;
        StartAds(preloading);
        BlackBorderBanner* border = BlackBorderBanner::Instance();
        ASSERT_TRUE(border);
        const engine::Screen& screen = E().screen();
        const float standard = screen.width >= 728 ? 90.0f : 50.0f;
        // Pixels are the height times dpi over 100: at 200 dpi a height of 62 gives 124.
        EXPECT_FLOAT_EQ(border->GetHeightInPixel(), (preloading ? standard : 62.0f) * screen.dpi / 100.0f);
        EXPECT_EQ(border->GetBorderBannerHeight(), 0.0f);  // hidden at start
        border->ToggleBorder(true);
        EXPECT_GT(border->GetBorderBannerHeight(), 0.0f);
        border->ToggleBorder(false);
    }
}

TEST_F(NativeAdsTest, CollabBannersUseTheGoStoreStyleEveryThirdCall) {
    BuildAds();
    RunFrames(1);
    Natives().Init();
    RunSeconds(2.0);
    PelicanAdManager::Init();
    // The index after each call runs 1, 2, 0, 1: it wraps at three, so the third call brings it
    // back to 0.
    const int indexAfter[] = {1, 2, 0, 1};
    for (int expected : indexAfter) {
        // Showing a collab banner can start the capping, so the clock is reopened before each
        // call.
        PelicanAdManager::cappedTimeCollab() = engine::DateTime();
        PelicanAdManager::ShowBannerCollab(false);
        EXPECT_EQ(PelicanAdManager::collabIndex(), expected);
    }
}

}  // namespace
