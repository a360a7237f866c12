/*
 * Drives the ads facade and its mediation controllers against simulated ad SDKs, checking who
 * grants a reward, how often, which reports go out and which ad appears. A test sets SDK knobs,
 * calls BuildAds to choose the controller child, then StartAds, whose flag turns rewarded
 * preloading on. Simulated time passes through RunSeconds and Settle, and callbacks, logs,
 * preferences and recorded events are read afterwards. The manager, the capping clocks and the
 * Helper flags are reached through statics, so tests set the values they depend on. Knobs have to
 * be in place before the load, show or close they are meant to influence.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/utilities/Helper.h"
#include "engine/core/Engine.h"
#include "engine/storage/PreferenceStore.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdReports.h"
#include "services/ads/AdSettings.h"
#include "services/ads/HybridMediationController.h"
#include "services/ads/MaxMediationAndRVPreloading.h"
#include "services/ads/MaxMediationController.h"
#include "services/ads/PelicanAdManager.h"
#include "tests/services/ads/AdsFixture.h"

using namespace Pelican;
using Format = engine::sdk::MediationSdk::Format;
using engine::sdk::RewardMisbehaviour;
using Pelican::Utilities::Helper;

namespace {

class MediationControllerTest : public adstest::AdsTest {
protected:
    void SetUp() override {
        // The base SetUp runs first because the native plugin belongs to the fixture. Switching
        // the plugin off before BuildAds leaves the shows in these tests to the other simulated
        // SDKs.
        AdsTest::SetUp();
        Native().knobs().available = false;
    }
    // Looks the instance up on each call, so a manager rebuilt inside a test is picked up. The
    // pointer is dereferenced unchecked, so the manager must exist by then.
    AdManager& Ads() { return *AdManager::Instance(); }
};

TEST_F(MediationControllerTest, TheRemoteFlagPicksTheControllerChild) {
    BuildAds();
    StartAds(false);
    EXPECT_NE(dynamic_cast<MaxMediationController*>(Ads().Mediation), nullptr);
    // The second cast rules out the preloading controller even if that class derives from the
    // plain one, in which case the first cast alone would accept it.
    EXPECT_EQ(dynamic_cast<MaxMediationAndRVPreloading*>(Ads().Mediation), nullptr);
}

TEST_F(MediationControllerTest, ANoAdRequestRaisesItsCloseAndShowsNothing) {
    BuildAds();
    StartAds(false);
    int closed = 0;
    // The close callback has to run inside the call itself: no simulated time passes before the
    // count is read. The result is true although no ad appears, so a caller sees the request as
    // handled.
    EXPECT_TRUE(Ads().ShowAd(
        "p", AdEnums::ShowType::NO_AD, nullptr, [&closed] { ++closed; }, nullptr, nullptr));
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(Ads().IsShowingAds());
}

struct RewardCase {
    RewardMisbehaviour mode;
    bool closedEarly;  // the player closes the ad before its end
    // Total reward calls expected once late and duplicate callbacks have had time to arrive.
    int rewards;
};
// The reward follows the SDK's reward callback alone: once, also when it comes twice or after the
// dismissal, and not at all for an ad closed without one.
const RewardCase kRewardCases[] = {
    {RewardMisbehaviour::None, false, 1},         {RewardMisbehaviour::Twice, false, 1},
    {RewardMisbehaviour::AfterDismiss, false, 1}, {RewardMisbehaviour::Never, false, 0},
    {RewardMisbehaviour::None, true, 0},
};

// Shows one rewarded ad per case through the facade; `setMode` puts the misbehaviour on the SDK that shows
// it and `close` ends an ad that does not close by itself.
void PlayRewardCases(const std::function<void(RewardMisbehaviour, bool)>& setMode,
                     const std::function<void(bool)>& close, const std::function<void(double)>& run) {
    for (const RewardCase& c : kRewardCases) {
        SCOPED_TRACE(testing::Message()
                     << static_cast<int>(c.mode) << (c.closedEarly ? " closed early" : ""));
        // The mode goes in before the wait. Simulated loads answer after about a second, so 1.5 s
        // leaves a rewarded ad ready for the request below.
        setMode(c.mode, c.closedEarly);
        run(1.5);
        int rewards = 0;
        // A result of 1 means an ad was shown; with nothing ready the same call answers 3. ASSERT
        // is used because the remaining steps need an open ad.
        ASSERT_EQ(PelicanAdManager::ShowAdsReward([&rewards] { ++rewards; }, "video_x", true), 1);
        // The callers set a 2 s automatic close, which fits in the 3 s wait. An ad to be closed
        // early has no automatic close, so after 0.5 s it is still open and `close(false)` ends it
        // as not completed.
        run(c.closedEarly ? 0.5 : 3.0);  // shown, closed by itself, late callbacks delivered
        if (c.closedEarly) close(false);
        // The extra second catches a reward that arrives late or a second time, which would
        // otherwise slip past the count.
        run(1.0);
        EXPECT_EQ(rewards, c.rewards);
        EXPECT_FALSE(AdManager::Instance()->IsShowingAds());
    }
}

TEST_F(MediationControllerTest, ARewardedAdGrantsOnlyWhenTheSdkReportsTheReward) {
    for (Child0 child0 : {Child0::Plain, Child0::Hybrid}) {
        SCOPED_TRACE(child0 == Child0::Plain ? "plain" : "hybrid");
        // With the second network disabled, the hybrid controller also takes its rewarded ads from
        // the mediation SDK, the one whose knobs the lambdas change.
        AdSettings::SetBool("enable_pangle_hybrid", false);
        BuildAds(child0);
        StartAds(false);
        ASSERT_EQ(dynamic_cast<HybridMediationController*>(AdManager::Instance()->Mediation) != nullptr,
                  child0 == Child0::Hybrid);
        PlayRewardCases(
            [this](RewardMisbehaviour mode, bool early) {
                Mediation().knobs().rewardMisbehaviour = mode;
                if (early) {
                    // Clearing the automatic close keeps the ad open until CloseMediationAd is
                    // called.
                    Mediation().knobs().autoCloseSeconds.reset();
                } else {
                    // Must stay below the 3 s that PlayRewardCases waits, or the ad would still be
                    // on screen when the checks run.
                    Mediation().knobs().autoCloseSeconds = 2.0;
                }
            },
            [this](bool completed) { CloseMediationAd(completed); }, [this](double s) { RunSeconds(s); });
    }
}

// The hybrid controller writes its own console lines at the callbacks it shares with the plain one.
TEST_F(MediationControllerTest, TheHybridControllerWritesItsOwnLinesAtTheSharedCallbacks) {
    BuildAds(Child0::Hybrid);
    StartAds(false);
    AdManager::Instance()->LoadAds();
    RunSeconds(1.5);
    ASSERT_TRUE(AdManager::Instance()->ShowAd("inter_x", AdEnums::ShowType::INTERSTITIAL));
    RunSeconds(3.0);  // shown, paid, closed by itself
    AdManager::Instance()->ShowMREC(true);
    AdManager::Instance()->ShowMREC(false);
    auto* hybrid = dynamic_cast<HybridMediationController*>(AdManager::Instance()->Mediation);
    ASSERT_NE(hybrid, nullptr);
    (void)hybrid->GetHeightBannerView();
    // The banner height returned above is discarded, since that call is made for the line it logs.
    // The lines are searched for in the whole log, so their order is not checked.
    for (const char* line : {"Banner ad loaded", "InterstitialDisplayedEvent", "Interstitial revenue paid",
                             "Interstitial dismissed", "On Show MREC", "On Hide MREC", "bannerLayout ---- "})
        EXPECT_TRUE(log_.Contains(line)) << line;
}

TEST_F(MediationControllerTest, TheSecondNetworksRewardedAdFollowsTheSameRule) {
    BuildAds(Child0::Hybrid);
    // At 0.01 against the second network's 0.03 the mediation ad loses the choice. Both prices are
    // set before StartAds so that the first loads already carry them.
    Mediation().knobs(Format::Rewarded).revenue = 0.01;
    Second().knobs().winningBidRevenue = "0.03";  // the second network wins every choice
    StartAds(false);
    PlayRewardCases(
        [this](RewardMisbehaviour mode, bool early) {
            // The misbehaviour goes on the second SDK because its ad is the one shown; set on the
            // mediation SDK it would not touch this ad.
            Second().knobs().rewardMisbehaviour = mode;
            if (early) {
                Second().knobs().autoCloseSeconds.reset();
            } else {
                Second().knobs().autoCloseSeconds = 2.0;
            }
        },
        [this](bool completed) {
            // Closing goes to the second network directly, and Settle then lets its dismissal
            // callbacks arrive.
            Second().CloseShowingAd(completed);
            Settle();
        },
        [this](double s) { RunSeconds(s); });
}

// Three interstitials shown and closed with the analytics hub live: each dismissal reaches the backend as
// "corvid_ad_cameback", and the third paid impression completes the 3-impression threshold report.
TEST_F(MediationControllerTest, DismissedInterstitialsAndTheirPaidImpressionsReachTheAnalyticsBackend) {
    // The second argument brings up the analytics hub. Without it the dismissal stays in
    // preferences as a last-ad record, as the next test shows.
    BuildAds(Child0::Plain, true);
    // Three impressions at 0.01 add up to the 0.03 expected in the threshold report.
    Mediation().knobs(Format::Interstitial).revenue = 0.01;
    StartAds(false);
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(Ads().Mediation->IsLoadInterstitial()) << i;
        // The mixed-case location is deliberate input: the backend event below has to carry it in
        // lower case.
        Ads().Mediation->ShowInterstitial("it_home_LVL_" + std::to_string(i));
        RunSeconds(4.0);  // shown, closed by itself, the next one loaded
    }
    auto cameBack = BackendEvents("corvid_ad_cameback");
    ASSERT_EQ(cameBack.size(), 3u);
    // Index 2 is the last of the three shows, so "it_home_LVL_2" has become "it_home_lvl_2". The
    // whole object is compared, so an added or missing parameter fails too.
    EXPECT_EQ(cameBack[2]["params"], (nlohmann::json{{"location", "it_home_lvl_2"},
                                                     {"type", "interstitial"},
                                                     {"source", "simulatednetwork"},
                                                     {"platform", "max"}}));
    // The fallback "x" differs from the expected value, so an absent key fails as well: the record
    // must exist and have been emptied after it was sent.
    EXPECT_EQ(E().prefs().GetString("LastAdInfo", "x"), "");
    auto threshold = BackendEvents("ad_impression_threshold_3");
    ASSERT_EQ(threshold.size(), 1u);
    // A tolerance is needed because the sum of three doubles of 0.01 need not equal 0.03 exactly.
    EXPECT_NEAR(threshold[0]["params"]["value"].get<double>(), 0.03, 1e-6);
    EXPECT_EQ(threshold[0]["params"]["ad_platform"], "applovin");
    EXPECT_TRUE(BackendEvents("ad_impression_threshold_5").empty());
    int interstitialImpressions = 0;
    // Other formats may send the same event during the run, so the loop adds 1 just for entries
    // whose format is "INTER".
    for (const auto& e : BackendEvents("ad_impression"))
        interstitialImpressions += e["params"]["ad_format"] == "INTER";
    EXPECT_EQ(interstitialImpressions, 3);
}

TEST_F(MediationControllerTest, WithoutTheAnalyticsHubTheLastAdRecordWaitsForTheNextStart) {
    BuildAds();
    StartAds(false);
    ASSERT_TRUE(Ads().Mediation->IsLoadInterstitial());
    Ads().Mediation->ShowInterstitial("it_home_LVL_X");
    RunSeconds(3.0);
    // The fallback is empty here, so the check passes just when a record was really stored. With
    // the hub absent it stays there and no event is sent.
    EXPECT_NE(E().prefs().GetString("LastAdInfo", ""), "");
    EXPECT_TRUE(BackendEvents("corvid_ad_cameback").empty());
}

TEST_F(MediationControllerTest, ANewerRewardRequestReplacesThePendingReward) {
    BuildAds();
    StartAds(false);
    // The ad has to stay open across both requests; an automatic close could pay the first one
    // before the second is made.
    Mediation().knobs().autoCloseSeconds.reset();
    int first = 0, second = 0;
    ASSERT_EQ(Ads().ShowAdsReward([&first] { ++first; }, "a", true), 1);
    Settle();
    Ads().onGetReward = nullptr;
    // The result is left unchecked because the point is whose callback is pending. Closing the ad
    // opened for "a" then pays `second`.
    Ads().ShowAdsReward([&second] { ++second; }, "b", true);  // the ad of "a" is still on screen
    CloseMediationAd();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(MediationControllerTest, FailedLoadsRetryWithADoublingDelayCappedAt64Seconds) {
    const int expected[] = {2, 4, 8, 16, 32, 64, 64, 64};
    // Attempts count from 1 and the delay is 2 to the power of the attempt, up to 64: attempt 1
    // gives 2, attempt 6 gives 64, and attempts 7 and 8 stay at 64.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(MaxMediationController::RetryDelay(i + 1), expected[i]);

    BuildAds();
    // Set before StartAds so that the very first load fails and the retry sequence begins.
    Mediation().knobs(Format::Interstitial).loadError = engine::sdk::MediationSdk::ErrorCode::NoFill;
    StartAds(false);  // LoadAds asked once; it fails after 1 s
    const std::string unit = "mediation-interstitial";
    // Start-up has already made requests, so the checks compare against this count instead of an
    // absolute number.
    int before = Mediation().LoadRequests(Format::Interstitial, unit);
    RunSeconds(1.5);
    EXPECT_EQ(Mediation().LoadRequests(Format::Interstitial, unit), before + 1);  // the 2 s retry
    RunSeconds(5.5);  // the first retry failed 1 s after it started; the next waits 4 s
    // One second to fail and 4 s of waiting fit into the 5.5 s, while the 8 s wait that follows a
    // further failure does not, so exactly one more request is due.
    EXPECT_EQ(Mediation().LoadRequests(Format::Interstitial, unit), before + 2);
    Mediation().knobs(Format::Interstitial).loadError.reset();
    // Ten seconds outlast the 8 s wait after another failure plus the 1 s a load takes, so a load
    // succeeds within it.
    RunSeconds(10);
    auto* max = dynamic_cast<MaxMediationController*>(Ads().Mediation);
    EXPECT_EQ(max->interstitialRetryAttempt, 0);  // a success resets the sequence
}

// Clicks and impressions send their attribution and ad-button events under their own keys; a display that
// fails asks for a fresh ad of the same unit at once and leaves nothing marked as showing.
TEST_F(MediationControllerTest, ClicksAndImpressionsReportTheirEventsAndFailedDisplaysAskAgainAtOnce) {
    BuildAds();
    StartAds(false);
    // The ads must stay open long enough to be clicked, so the test closes them itself.
    Mediation().knobs().autoCloseSeconds.reset();
    // Start-up reports are dropped so that the counts of 1 below cover just these two shows.
    AdReports::ClearSent();
    ASSERT_TRUE(Ads().Mediation->IsLoadInterstitial());
    Ads().Mediation->ShowInterstitial("it_x");
    Settle();
    Mediation().ClickShowingAd();
    CloseMediationAd();
    ASSERT_TRUE(Ads().Mediation->IsLoadRewardedAd());
    Ads().Mediation->ShowRewardedAd("rw_x");
    Settle();
    Mediation().ClickShowingAd();
    CloseMediationAd();
    EXPECT_EQ(AdReports::Count("attribution|event_interstitial_ad_impression|"
                               "event_interstitial_ad_impression=event_interstitial_ad_impression"),
              1);
    EXPECT_EQ(AdReports::Count("attribution|event_interstitial_ad_clicked|"
                               "interstitial_ad_clicked=interstitial_ad_clicked"),
              1);
    EXPECT_EQ(AdReports::Count("attribution|event_video_reward_clicked|clicked_video=clicked_video"), 1);
    EXPECT_EQ(AdReports::Count("ad_button_clicked|it_x|4|5"), 1);
    EXPECT_EQ(AdReports::Count("ad_button_clicked|rw_x|2|5"), 1);
    EXPECT_EQ(AdReports::Count("ad_show_start|it_x|4|max|"), 1);
    EXPECT_EQ(AdReports::Count("ad_show_start|rw_x|2|max|"), 1);

    // One failing display: the format whose knob is changed, its ad unit and the call that tries
    // to show it.
    struct Case {
        Format format;
        const char* unit;
        std::function<void()> show;
    };
    const Case cases[] = {
        {Format::Interstitial, "mediation-interstitial",
         [this] { Ads().Mediation->ShowInterstitial("it_y"); }},
        {Format::Rewarded, "mediation-rewarded", [this] { Ads().Mediation->ShowRewardedAd("rw_y"); }},
    };
    for (const Case& c : cases) {
        RunSeconds(2.0);  // the next ad has loaded
        // Set after the load has finished, so the ad is ready and it is the display that fails.
        Mediation().knobs(c.format).displayError = engine::sdk::MediationSdk::ErrorCode::Unspecified;
        const int before = Mediation().LoadRequests(c.format, c.unit);
        c.show();
        // Settle rather than a longer run: the new request must come at once, not after the 2 s
        // delay that a failed load waits.
        Settle();
        EXPECT_EQ(Mediation().LoadRequests(c.format, c.unit), before + 1) << c.unit;
        EXPECT_FALSE(Ads().Mediation->IsShowingAds()) << c.unit;
        // Clears the error so that later displays of this format work again.
        Mediation().knobs(c.format).displayError.reset();
    }
}

// An interstitial shown in place of a missing rewarded video grants the reward on its dismissal, before the
// capping clocks restart and (for the hybrid controller) before the finished-ads event; only once.
TEST_F(MediationControllerTest, ABackupInterstitialGrantsTheRewardOnDismissalBeforeTheClocksRestart) {
    for (Child0 child0 : {Child0::Plain, Child0::Hybrid}) {
        SCOPED_TRACE(child0 == Child0::Plain ? "plain" : "hybrid");
        BuildAds(child0);
        StartAds(false);
        ASSERT_TRUE(Ads().Mediation->IsLoadInterstitial());
        const engine::DateTime before = PelicanAdManager::Now();
        // Puts the capping clock at a known instant. Simulated time moves on before the dismissal,
        // so a restart leaves a different value and can be detected.
        PelicanAdManager::cappedTime() = before;
        std::vector<std::string> order;
        // Reads the capping clock at the moment of the grant. If it still equals `before`, the
        // restart has not happened yet and "reward" is recorded.
        Ads().onGetReward = [&order, before] {
            order.push_back(PelicanAdManager::cappedTime() == before ? "reward" : "reward after reset");
        };
        auto token = Ads().OnFinishShowAds.Add([&order] { order.push_back("finish"); });
        // Arms the backup for the next interstitial. It is not called again before "it_plain",
        // whose dismissal therefore must not add a second "reward".
        Ads().Mediation->SetInterBackup();
        Ads().Mediation->ShowInterstitial("it_backup");
        RunSeconds(4.0);  // shown, closed by itself, the next one loaded
        ASSERT_TRUE(Ads().Mediation->IsLoadInterstitial());
        Ads().Mediation->ShowInterstitial("it_plain");
        RunSeconds(3.0);
        // Both callbacks hold a reference to `order`, which ends with this iteration, so they are
        // detached before the next controller is built.
        Ads().OnFinishShowAds.Remove(token);
        Ads().onGetReward = nullptr;
        // With the hybrid controller the backup gives "reward" then "finish", and the plain show
        // adds the second "finish". The plain controller does not raise the finished event, which
        // leaves the single "reward".
        const std::vector<std::string> expected =
            child0 == Child0::Plain ? std::vector<std::string>{"reward"}
                                    : std::vector<std::string>{"reward", "finish", "finish"};
        EXPECT_EQ(order, expected);
        EXPECT_NE(PelicanAdManager::cappedTime(), before);
    }
}

TEST_F(MediationControllerTest, PaidImpressionsSetTheUserType) {
    BuildAds();
    StartAds(false);
    auto* max = dynamic_cast<MaxMediationController*>(Ads().Mediation);
    auto& prefs = E().prefs();
    // Nine interstitial impressions leave the type at 0 and the tenth sets 3. Five rewarded ones
    // then raise it to 4.
    for (int i = 0; i < 9; ++i) max->CountUserType("INTER");
    // The key is stored with exactly this spelling, so reading any other would return the
    // fallback.
    EXPECT_EQ(prefs.GetInt("uertype", 0), 0);
    max->CountUserType("INTER");
    EXPECT_EQ(prefs.GetInt("uertype", 0), 3);
    for (int i = 0; i < 5; ++i) max->CountUserType("REWARDED");
    EXPECT_EQ(prefs.GetInt("uertype", 0), 4);
}

TEST_F(MediationControllerTest, MrecOffsetsFollowTheScreenDensity) {
    // `d` is the screen density and `k` the extra vertical offset that goes with it, which shrinks
    // from 250 to 130 as the density grows.
    struct Case {
        float d;
        float k;
    };
    for (Case c : {Case{1.0f, 250}, Case{1.5f, 170}, Case{2.0f, 150}, Case{3.0f, 130}}) {
        float x = 0, y = 0;
        MaxMediationController::MrecPosition(0, 0, 1080, 1920, c.d, x, y);
        // Centres a box 300 units wide and converts pixels to units. At density 2 this is (1080 -
        // 600) * 0.5 / 2 = 120, and the vertical offset is (1920 - 500 - 300) / 1.7, about 658.8.
        EXPECT_FLOAT_EQ(x, (1080 - 300 * c.d) * 0.5f / c.d);
        EXPECT_FLOAT_EQ(y, (1920 - 250 * c.d - c.k * c.d) / (c.d - 0.3f));
    }
}

TEST_F(MediationControllerTest, ReturningToTheAppShowsAResumeAdUnlessAPermissionOrPurchaseLeftIt) {
    BuildAds();
    StartAds(false);
    RunSeconds(1.0);  // the app-open ad has loaded
    // The streamed message is evaluated just when the assertion fails, that is when an ad is
    // showing, so dereferencing the optional there is valid.
    ASSERT_FALSE(Mediation().ShowingAd()) << Mediation().ShowingAd()->format;
    // The flag covers a single return: the first resume shows nothing and clears it, and the same
    // pause and resume then brings up the app-open ad.
    Helper::IsPausePermission = true;
    E().SetApplicationPaused(true);
    E().SetApplicationPaused(false);
    Settle();
    EXPECT_FALSE(Mediation().ShowingAd());
    EXPECT_FALSE(Helper::IsPausePermission);
    E().SetApplicationPaused(true);
    E().SetApplicationPaused(false);
    Settle();
    ASSERT_TRUE(Mediation().ShowingAd());
    EXPECT_EQ(Mediation().ShowingAd()->format, "APPOPEN");
    CloseMediationAd();
    // Leaves time for the next app-open ad to load, so the missing resume ad below comes from the
    // banner click and not from an empty slot.
    RunSeconds(2.0);
    // A click on the banner leaves the app for the advertiser: the return shows no resume ad either.
    ASSERT_TRUE(Mediation().IsBannerVisible("mediation-banner"));
    Mediation().ClickBanner("mediation-banner");
    Settle();
    E().SetApplicationPaused(true);
    E().SetApplicationPaused(false);
    Settle();
    EXPECT_FALSE(Mediation().ShowingAd());
    // The return uses up the flag here too, so the click does not suppress later resume ads.
    EXPECT_FALSE(Helper::IsPausePermission);
}

// The flags go with the app run: one restarted in the same process while a purchase sheet and a preloaded
// ad had them set shows its resume ad on the first return.
TEST_F(MediationControllerTest, ARestartedAppStartsWithTheResumeAdFlagsOfANewRun) {
    // Both flags get the value that holds resume ads back, so the restart has something to undo.
    Helper::IsPausePermission = true;
    Helper::IsPermissionShowAOA = false;
    RestartEngine();
    // The restart begins a new run, so the clock and the native switch are set again before the
    // ads are built.
    E().clock().SetNow(engine::DateTime(2024, 5, 1, 12, 0, 0));
    Native().knobs().available = false;
    // Checked before BuildAds, so the reset has to come from the restart and not from creating a
    // controller.
    EXPECT_FALSE(Helper::IsPausePermission);
    EXPECT_TRUE(Helper::IsPermissionShowAOA);
    BuildAds();
    StartAds(false);
    RunSeconds(1.0);
    E().SetApplicationPaused(true);
    E().SetApplicationPaused(false);
    Settle();
    ASSERT_TRUE(Mediation().ShowingAd());
    EXPECT_EQ(Mediation().ShowingAd()->format, "APPOPEN");
}

// --- rewarded preloading ---

class PreloadingTest : public MediationControllerTest {};

TEST_F(PreloadingTest, AnEmptyBufferAnswersNothingReadyAndLeavesTheResumeFlag) {
    Network().knobs().initLatency = 100.0;  // the buffer never starts
    // An interstitial can stand in for a missing video, so it is kept from filling to make the
    // answer "nothing ready".
    Mediation().knobs(Format::Interstitial).forceNoFill = true;
    BuildAds();
    StartAds(true);
    int rewards = 0;
    EXPECT_EQ(PelicanAdManager::ShowAdsReward([&rewards] { ++rewards; }, "video_x", true), 3);
    EXPECT_TRUE(log_.Contains("No Video!"));
    // Opening a preloaded ad clears this flag. Here nothing opened, so it must remain set, or
    // later resume ads would be held back.
    EXPECT_TRUE(Helper::IsPermissionShowAOA);
    RunSeconds(5);
    EXPECT_EQ(rewards, 0);
}

TEST_F(PreloadingTest, APreloadedAdGrantsOnCloseOnceAndBlocksResumeAdsUntilHalfASecondLater) {
    BuildAds();
    StartAds(true);
    RunSeconds(2.0);  // three ads preloaded
    // Even when the SDK reports no reward, closing the preloaded ad grants one, unlike with the
    // plain controller. With two reports the total still stays at one.
    for (RewardMisbehaviour mode : {RewardMisbehaviour::Never, RewardMisbehaviour::Twice}) {
        SCOPED_TRACE(static_cast<int>(mode));
        Network().knobs().rewardMisbehaviour = mode;
        Network().knobs().autoCloseSeconds.reset();
        int rewards = 0;
        ASSERT_EQ(PelicanAdManager::ShowAdsReward([&rewards] { ++rewards; }, "video_x", true), 1);
        Settle();
        EXPECT_TRUE(Network().IsShowingAd());
        EXPECT_FALSE(Helper::IsPermissionShowAOA);
        Network().CloseShowingAd(true);
        // At 0.2 s after the close the reward is paid but resume ads are still blocked. The next
        // 0.5 s passes the half-second mark and the flag returns.
        Settle(0.2);
        EXPECT_EQ(rewards, 1);
        EXPECT_FALSE(Helper::IsPermissionShowAOA);
        RunSeconds(0.5);
        EXPECT_TRUE(Helper::IsPermissionShowAOA);
        RunSeconds(2.0);
        EXPECT_EQ(rewards, 1);
    }
}

// A preloaded ad reports its paid value (micros to units, the currency as the country) with its completion,
// its reward under the ad network's own labels, and leaves no last-ad record behind.
TEST_F(PreloadingTest, APreloadedAdReportsItsPaidValueRewardAndCloseUnderTheAdNetworksLabels) {
    BuildAds();
    // 1500000 micros become 1.5 units, the value expected in the reports and in the log line.
    Network().knobs().paidValueMicros = 1500000;
    StartAds(true);
    RunSeconds(2.0);  // the buffer holds its ads
    AdReports::ClearSent();
    ASSERT_EQ(PelicanAdManager::ShowAdsReward([] {}, "video_x", true), 1);
    RunSeconds(4.0);  // shown, rewarded, closed by itself
    // The placement "video_x" is reported as "video_x_NONE", and the currency code fills the
    // country field.
    EXPECT_EQ(AdReports::Count("ad_impression|video_reward|GoogleAdmob|video_x_NONE|USD|1.5"), 1);
    EXPECT_EQ(AdReports::Count("ad_show_completed|video_x_NONE|2|Admob|GoogleAdmob|1.5|"), 1);
    EXPECT_EQ(AdReports::Count("ad_reward_received|video_x_NONE|2|Admob|Admob"), 1);
    EXPECT_TRUE(log_.Contains("Ad paid: USD 1.5"));
    EXPECT_TRUE(log_.Contains("Rewarded ad granted a reward: "));
    EXPECT_TRUE(log_.Contains("Rewarded ad closed"));
    EXPECT_EQ(E().prefs().GetString("LastAdInfo", ""), "");
}

// The preloading and hybrid controllers keep the resume capping; the plain controller does not.
TEST_F(PreloadingTest, NoResumeAdWithinTheResumeCapping) {
    // `capped` tells whether the controller is expected to hold the first resume ad back.
    struct Case {
        const char* name;
        Child0 child0;
        bool preloading;
        bool capped;
    };
    const Case cases[] = {
        {"preloading", Child0::Plain, true, true},
        {"hybrid", Child0::Hybrid, false, true},
        {"plain", Child0::Plain, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BuildAds(c.child0);
        StartAds(c.preloading);
        RunSeconds(1.0);
        ASSERT_FALSE(Mediation().ShowingAd());
        // Stamping the clock with the current time opens the capping window just before the app is
        // paused.
        PelicanAdManager::cappingTimeAOAResume() = PelicanAdManager::Now();  // a collab native was clicked
        E().SetApplicationPaused(true);
        E().SetApplicationPaused(false);
        Settle();
        EXPECT_EQ(Mediation().ShowingAd().has_value(), !c.capped);
        if (c.capped) {
            // Eleven seconds move the clock past the resume capping, so the same pause and resume
            // must now show the ad.
            E().clock().Advance(11);
            E().SetApplicationPaused(true);
            E().SetApplicationPaused(false);
            Settle();
            EXPECT_TRUE(Mediation().ShowingAd());
        }
        // Either way an ad is open by now, from the first return or the second, and it is closed
        // before the next case rebuilds the ads.
        CloseMediationAd();
        RunSeconds(2.0);
    }
}

// --- hybrid choice by eCPM ---

class HybridTest : public MediationControllerTest {};

TEST_F(HybridTest, TheHigherEcpmIsShownAndTheMediationSdkWinsATie) {
    struct Case {
        double maxEcpm;
        const char* secondEcpm;
        bool secondShown;
    };
    BuildAds(Child0::Hybrid, true);
    // The first row is a tie at 0.02, which the mediation SDK wins. In the second row 0.03 beats
    // 0.01 and the second network shows.
    for (Case c : {Case{0.02, "0.02", false}, Case{0.01, "0.03", true}}) {
        SCOPED_TRACE(c.secondEcpm);
        Mediation().knobs(Format::Rewarded).revenue = c.maxEcpm;
        Second().knobs().winningBidRevenue = c.secondEcpm;
        // Recorded events pile up across both rows, so one new event is checked against this
        // earlier count.
        size_t completedBefore = BackendEvents("corvid_ad_hidden").size();
        // No controller exists before StartAds, so the first row starts the ads. The second row
        // just asks for another load, which picks up the changed price.
        if (!AdManager::Instance()->Mediation) {
            StartAds(false);
        } else {
            AdManager::Instance()->Mediation->LoadRewardedAd();
        }
        RunSeconds(1.5);
        auto* hybrid = dynamic_cast<HybridMediationController*>(AdManager::Instance()->Mediation);
        ASSERT_NE(hybrid, nullptr);
        // Both ads must be ready, otherwise availability and not the price would decide.
        ASSERT_TRUE(hybrid->isMaxRewardedLoaded && hybrid->isPangleRewardedLoaded);
        int rewards = 0;
        ASSERT_EQ(PelicanAdManager::ShowAdsReward([&rewards] { ++rewards; }, "video_x", true), 1);
        RunSeconds(3.0);
        EXPECT_EQ(rewards, 1);
        auto completed = BackendEvents("corvid_ad_hidden");
        ASSERT_EQ(completed.size(), completedBefore + 1);
        const nlohmann::json& params = completed.back()["params"];
        EXPECT_EQ(params["location"], "video_x_none");
        EXPECT_EQ(params["platform"], c.secondShown ? "panglesmart" : "max");
        if (c.secondShown) {
            EXPECT_EQ(params["source"], "pangle_direct");
            EXPECT_NEAR(params["value"].get<double>(), 0.03, 1e-9);
        }
    }
}

TEST_F(HybridTest, WithoutTheSecondNetworkOnlyTheMediationSdkLoads) {
    // Set before BuildAds, so the controller is created with the second network already off and
    // asks it for nothing.
    AdSettings::SetBool("enable_pangle_hybrid", false);
    BuildAds(Child0::Hybrid);
    StartAds(false);
    RunSeconds(1.5);
    EXPECT_EQ(Second().LoadRequests(), 0);
    auto* hybrid = dynamic_cast<HybridMediationController*>(AdManager::Instance()->Mediation);
    EXPECT_TRUE(hybrid->isMaxRewardedLoaded);
    // Text that is not a number counts as a price of 0.0 instead of raising an error.
    EXPECT_EQ(HybridMediationController::ParseEcpm("abc"), 0.0);
    EXPECT_EQ(HybridMediationController::ParseEcpm(""), 0.0);
    EXPECT_DOUBLE_EQ(HybridMediationController::ParseEcpm("0.015"), 0.015);
}

}  // namespace
