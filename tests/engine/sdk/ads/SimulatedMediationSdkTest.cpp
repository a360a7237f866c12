/*
 * These tests exercise the simulated mediation SDK for rewarded, interstitial and banner ads,
 * including refused loads, failed displays and rewards that come twice, late or not at all. The
 * fixture registers callbacks for one format, starts the SDK and records every report as a word in
 * a list. A full-screen ad goes through load, pump, show and pump again, and it must be loaded
 * anew after each show. The seeded test stands apart and builds its own SDK, so that two runs
 * start from the same state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sdk/ads/SimulatedMediationSdk.h"
#include "tests/engine/sdk/ads/AdsTestSupport.h"

namespace engine::sdk {
namespace {

using Format = MediationSdk::Format;
const std::string kRewarded = "rewarded-unit-1234";
const std::string kInter = "inter-unit-5678";

class MediationFixture : public ::testing::Test {
protected:
    MediationFixture() : sdk(dispatcher, 7u) {
        sdk.knobs().loadLatency = 0.5;
        sdk.knobs().autoCloseSeconds = 1.0;
    }

    // Callbacks are registered before the start so that none is missed. Knobs that affect the
    // start, such as the country code, have to be set before this is called; load and show knobs
    // may be changed later.
    void StartAndRecord(Format format) {
        MediationSdk::Callbacks cb;
        cb.onLoaded = [this](const MediationSdk::AdInfo&) { events.push_back("loaded"); };
        cb.onLoadFailed = [this](const std::string&, const MediationSdk::Error& e) {
            // The error name becomes part of the event, so a comparison checks the reason as well
            // as the order, for example "load-failed:NO_FILL".
            events.push_back("load-failed:" + std::string(MediationSdk::ErrorCodeName(e.code)));
        };
        cb.onDisplayed = [this](const MediationSdk::AdInfo&) { events.push_back("displayed"); };
        cb.onDisplayFailed = [this](const MediationSdk::AdInfo&, const MediationSdk::Error& e) {
            events.push_back("display-failed:" + std::string(MediationSdk::ErrorCodeName(e.code)));
        };
        cb.onRevenuePaid = [this](const MediationSdk::AdInfo& info) {
            events.push_back("paid");
            paid = info;
        };
        cb.onReceivedReward = [this](const MediationSdk::AdInfo&, const MediationSdk::Reward&) {
            events.push_back("reward");
        };
        cb.onHidden = [this](const MediationSdk::AdInfo&) { events.push_back("hidden"); };
        sdk.SetCallbacks(format, cb);
        sdk.Initialize([this](const MediationSdk::Configuration& c) { config = c; });
        adstest::Pump(dispatcher, 1.0);
    }

    MainThreadDispatcher dispatcher;
    SimulatedMediationSdk sdk;
    std::vector<std::string> events;
    // Holds the latest paid impression only; a second one overwrites it.
    MediationSdk::AdInfo paid;
    MediationSdk::Configuration config;
};

TEST_F(MediationFixture, RewardedAdRunsItsCallbacksLaterAndReportsRevenue) {
    sdk.knobs().countryCode = "VN";
    sdk.knobs(Format::Rewarded).revenue = 0.0125;
    sdk.knobs(Format::Rewarded).networkName = "NetA";
    StartAndRecord(Format::Rewarded);
    EXPECT_TRUE(config.isSuccessfullyInitialized);
    EXPECT_EQ(config.countryCode, "VN");

    sdk.LoadRewardedAd(kRewarded);
    EXPECT_TRUE(events.empty()) << "no callback inside the call";
    EXPECT_FALSE(sdk.IsRewardedAdReady(kRewarded));
    adstest::Pump(dispatcher, 0.6);
    ASSERT_TRUE(sdk.IsRewardedAdReady(kRewarded));

    sdk.ShowRewardedAd(kRewarded, "video_revive_NONE");
    // Showing the ad adds nothing to the list until the dispatcher is pumped, just as with
    // loading.
    EXPECT_EQ(events, (std::vector<std::string>{"loaded"}));
    adstest::Pump(dispatcher, 2.0);
    EXPECT_EQ(events, (std::vector<std::string>{"loaded", "displayed", "paid", "reward", "hidden"}));
    EXPECT_EQ(paid.format, "REWARDED");
    EXPECT_EQ(paid.adUnitId, kRewarded);
    EXPECT_EQ(paid.placement, "video_revive_NONE");
    EXPECT_EQ(paid.networkName, "NetA");
    EXPECT_DOUBLE_EQ(paid.revenue, 0.0125);
    EXPECT_EQ(paid.revenuePrecision, "exact");
    EXPECT_EQ(paid.countryCode, "VN");
    EXPECT_FALSE(sdk.IsRewardedAdReady(kRewarded)) << "a shown ad is used up";
}

// Runs each reward mode on the same SDK and compares the full order of events, since AfterDismiss
// differs from None only in the reward coming after "hidden".
TEST_F(MediationFixture, RewardMisbehaviours) {
    struct Case {
        RewardMisbehaviour mode;
        std::vector<std::string> afterShow;
    };
    const Case cases[] = {
        {RewardMisbehaviour::None, {"displayed", "paid", "reward", "hidden"}},
        {RewardMisbehaviour::Twice, {"displayed", "paid", "reward", "reward", "hidden"}},
        {RewardMisbehaviour::Never, {"displayed", "paid", "hidden"}},
        {RewardMisbehaviour::AfterDismiss, {"displayed", "paid", "hidden", "reward"}},
    };
    StartAndRecord(Format::Rewarded);
    for (const Case& c : cases) {
        sdk.knobs().rewardMisbehaviour = c.mode;
        sdk.LoadRewardedAd(kRewarded);
        adstest::Pump(dispatcher, 0.6);
        // Drops the "loaded" of this round, so that the expected lists can begin with "displayed".
        events.clear();
        sdk.ShowRewardedAd(kRewarded, "p");
        adstest::Pump(dispatcher, 2.0);
        EXPECT_EQ(events, c.afterShow) << static_cast<int>(c.mode);
    }
}

TEST_F(MediationFixture, ClosingEarlyEarnsNoReward) {
    // Without a value the ad never closes by itself. The 5 s pump below is well past the usual 1.0
    // s and shows that it is still open.
    sdk.knobs().autoCloseSeconds.reset();
    StartAndRecord(Format::Rewarded);
    sdk.LoadRewardedAd(kRewarded);
    adstest::Pump(dispatcher, 0.6);
    sdk.ShowRewardedAd(kRewarded, "p");
    adstest::Pump(dispatcher, 5.0);
    ASSERT_TRUE(sdk.ShowingAd().has_value()) << "stays until closed";
    sdk.CloseShowingAd(false);
    adstest::Pump(dispatcher, 0.1);
    EXPECT_EQ(events, (std::vector<std::string>{"loaded", "displayed", "paid", "hidden"}));
}

// Collects three different failures in one list: no ad to load, a show with nothing loaded, and an
// ad that loads but cannot be displayed.
TEST_F(MediationFixture, LoadAndDisplayFailures) {
    StartAndRecord(Format::Interstitial);
    sdk.knobs(Format::Interstitial).forceNoFill = true;
    sdk.LoadInterstitial(kInter);
    adstest::Pump(dispatcher, 0.6);
    EXPECT_FALSE(sdk.IsInterstitialReady(kInter));

    sdk.ShowInterstitial(kInter, "it_home_X");  // nothing loaded
    adstest::Pump(dispatcher, 0.2);

    sdk.knobs(Format::Interstitial).forceNoFill = false;
    // This knob leaves loading alone, so "loaded" still comes first and the error appears only at
    // the show.
    sdk.knobs(Format::Interstitial).displayError = MediationSdk::ErrorCode::DisplayFailed;
    sdk.LoadInterstitial(kInter);
    adstest::Pump(dispatcher, 0.6);
    sdk.ShowInterstitial(kInter, "it_home_X");
    adstest::Pump(dispatcher, 0.2);
    EXPECT_FALSE(sdk.IsInterstitialReady(kInter)) << "a failed display uses the ad up";

    EXPECT_EQ(events, (std::vector<std::string>{"load-failed:NO_FILL", "display-failed:AD_NOT_READY",
                                                "loaded", "display-failed:DISPLAY_FAILED"}));
}

TEST(SimulatedMediationSdk, SeededFillRepeatsAndLoadsBeforeStartFail) {
    // Turns a whole session into a string: 'U' for a load before the start, 'F' for a filled load
    // and 'n' for any other failure. Everything is created inside the lambda, so the seed is the
    // only thing that can differ between runs.
    auto run = [](uint32_t seed) {
        MainThreadDispatcher dispatcher;
        SimulatedMediationSdk sdk(dispatcher, seed);
        sdk.knobs(Format::Interstitial).fillRate = 0.5f;
        std::string outcomes;
        MediationSdk::Callbacks cb;
        cb.onLoaded = [&](const MediationSdk::AdInfo&) { outcomes += 'F'; };
        cb.onLoadFailed = [&](const std::string&, const MediationSdk::Error& e) {
            outcomes += e.code == MediationSdk::ErrorCode::NotInitialized ? 'U' : 'n';
        };
        sdk.SetCallbacks(Format::Interstitial, cb);
        sdk.LoadInterstitial("unit");
        adstest::Pump(dispatcher, 1.1);
        sdk.Initialize(nullptr);
        adstest::Pump(dispatcher, 1.0);
        for (int i = 0; i < 16; ++i) {
            sdk.LoadInterstitial("unit");
            adstest::Pump(dispatcher, 1.1);
            // A ready ad is shown and closed so that the next round begins without one and its
            // load has to draw again.
            if (sdk.IsInterstitialReady("unit")) {
                sdk.ShowInterstitial("unit", "p");
                adstest::Pump(dispatcher, 2.5);
            }
        }
        return outcomes;
    };
    const std::string first = run(99u);
    EXPECT_EQ(first, run(99u));
    EXPECT_EQ(first.front(), 'U');
    // Both letters must occur, otherwise two runs of constant results would match whatever the
    // seed did. With 16 independent draws at a rate of 0.5, a constant string has a chance of 2 /
    // 65536, or 1 in 32768; seed 99 is fixed, so the result does not vary between runs.
    EXPECT_NE(first.find('F'), std::string::npos);
    EXPECT_NE(first.find('n'), std::string::npos);
}

TEST_F(MediationFixture, BannerLoadsShowsAndReportsLayout) {
    StartAndRecord(Format::Banner);
    // A new banner starts hidden. It loads on its own, but the paid event waits until ShowBanner
    // makes it visible.
    sdk.CreateBanner(Format::Banner, "banner-unit", MediationSdk::BannerPosition::BottomCenter);
    sdk.SetBannerBackgroundColor("banner-unit", 0x000000FFu);
    adstest::Pump(dispatcher, 0.6);
    EXPECT_EQ(events, (std::vector<std::string>{"loaded"})) << "no impression while hidden";
    sdk.ShowBanner("banner-unit");
    adstest::Pump(dispatcher, 0.1);
    EXPECT_EQ(events, (std::vector<std::string>{"loaded", "paid"}));
    EXPECT_EQ(paid.format, "BANNER");
    EXPECT_TRUE(sdk.IsBannerVisible("banner-unit"));
    EXPECT_EQ(sdk.BannerBackgroundColor("banner-unit"), 0x000000FFu);

    MediationSdk::Layout layout = sdk.GetBannerLayout("banner-unit");
    EXPECT_FLOAT_EQ(layout.height, 50.0f);
    // The y value is the top edge measured downwards, so a bottom banner of height 50 starts at
    // screenHeight - 50.
    EXPECT_FLOAT_EQ(layout.y + layout.height, sdk.knobs().screenHeight);

    sdk.HideBanner("banner-unit");
    // Hiding and destroying take effect within the call, so these checks need no pump.
    EXPECT_FALSE(sdk.IsBannerVisible("banner-unit"));
    sdk.DestroyBanner("banner-unit");
    EXPECT_FALSE(sdk.IsBannerCreated("banner-unit"));
}

}  // namespace
}  // namespace engine::sdk
