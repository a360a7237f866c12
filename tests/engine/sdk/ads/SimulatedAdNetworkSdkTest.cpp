/*
 * These tests run the simulated ad network against a dispatcher that they advance by hand with
 * adstest::Pump, then compare the callbacks received with an expected order. The fixture covers
 * initialisation, rewarded preloading, full-screen shows and collapsible banners, with callbacks
 * noting short names in a list. The consent tests build their own SDK objects, because they need
 * different settings and a clean consent state. Knobs choose the outcome before the call that is
 * meant to feel it, and results are read only after enough seconds have been pumped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sdk/ads/SimulatedAdNetworkSdk.h"
#include "tests/engine/sdk/ads/AdsTestSupport.h"

namespace engine::sdk {
namespace {

const std::string kUnit = "network-rewarded-unit-9999";

// The delays set here explain the pump lengths below: 0.6 s covers one 0.5 s load, and 1.5 s
// covers a show that closes itself after 1.0 s.
class AdNetworkFixture : public ::testing::Test {
protected:
    AdNetworkFixture() : sdk(dispatcher, 3u) {
        sdk.knobs().loadLatency = 0.5;
        sdk.knobs().autoCloseSeconds = 1.0;
    }

    // Events go to the shared list in arrival order, and the failure path is recorded too, so an
    // unexpected failure shows up in a comparison. The ASSERT_TRUE leaves only this helper when it
    // fails; the calling test carries on.
    void StartPreload(int bufferSize) {
        AdNetworkSdk::PreloadCallbacks cb;
        cb.onAdPreloaded = [this](const std::string& id, const AdNetworkSdk::ResponseInfo&) {
            events.push_back("preloaded");
            EXPECT_EQ(id, kUnit);
        };
        cb.onAdFailedToPreload = [this](const std::string&, const AdNetworkSdk::AdError&) {
            events.push_back("preload-failed");
        };
        cb.onAdsExhausted = [this](const std::string&) { events.push_back("exhausted"); };
        ASSERT_TRUE(sdk.StartRewardedPreload({kUnit, {}, bufferSize}, cb));
    }

    // The constructor hands dispatcher to sdk, and members are initialised in declaration order,
    // so dispatcher has to stay above sdk.
    MainThreadDispatcher dispatcher;
    SimulatedAdNetworkSdk sdk;
    std::vector<std::string> events;
};

TEST_F(AdNetworkFixture, StartReportsAdapterStatusesOrNothingOnFailure) {
    std::optional<AdNetworkSdk::InitializationStatus> status;
    sdk.Initialize([&](const std::optional<AdNetworkSdk::InitializationStatus>& s) { status = s; });
    adstest::Pump(dispatcher, 1.0);
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(status->at("SimulatedAdapter").state, AdNetworkSdk::AdapterStatus::State::Ready);

    SimulatedAdNetworkSdk failing(dispatcher, 1u);
    failing.knobs().initFails = true;
    // An empty status looks the same as a callback that never ran, so this flag proves that the
    // failed start did answer.
    bool called = false;
    failing.Initialize([&](const std::optional<AdNetworkSdk::InitializationStatus>& s) {
        called = true;
        EXPECT_FALSE(s.has_value());
    });
    adstest::Pump(dispatcher, 1.0);
    EXPECT_TRUE(called);
}

TEST_F(AdNetworkFixture, PreloaderFillsItsBufferAndReportsExhaustion) {
    StartPreload(3);
    // The refused second start passes empty callbacks, and the three events below show that the
    // first preloader keeps its own.
    EXPECT_FALSE(sdk.StartRewardedPreload({kUnit, {}, 3}, {})) << "one preloader per unit";
    // Even if the three loads ran one after another they would need 3 x 0.5 = 1.5 s, which fits in
    // this pump.
    adstest::Pump(dispatcher, 2.0);
    EXPECT_EQ(sdk.BufferedRewardedAds(kUnit), 3);
    EXPECT_EQ(events, (std::vector<std::string>{"preloaded", "preloaded", "preloaded"}));

    events.clear();
    for (int i = 0; i < 3; ++i) EXPECT_NE(sdk.DequeueRewardedAd(kUnit), nullptr);
    EXPECT_EQ(sdk.DequeueRewardedAd(kUnit), nullptr);
    EXPECT_FALSE(sdk.IsRewardedAdAvailable(kUnit));
    // This pump is shorter than the 0.5 s load latency, so no refill can add "preloaded" yet.
    // Exhaustion is reported once, although the buffer was also asked a fourth time while empty.
    adstest::Pump(dispatcher, 0.1);
    EXPECT_EQ(events, (std::vector<std::string>{"exhausted"}));
    adstest::Pump(dispatcher, 2.0);
    EXPECT_EQ(sdk.BufferedRewardedAds(kUnit), 3) << "refills after use";
}

TEST_F(AdNetworkFixture, FailedPreloadIsReportedAndRetriedBySdk) {
    // No fill is forced before the preloader starts so that its very first load fails. That
    // happens at about 0.5 s, a retry 2 s later needs another 0.5 s, and the two pumps reach 3.6 s
    // in total, enough for one failure and one success.
    sdk.knobs().forceNoFill = true;
    sdk.knobs().preloadRetrySeconds = 2.0;
    StartPreload(1);
    adstest::Pump(dispatcher, 0.6);
    EXPECT_EQ(events, (std::vector<std::string>{"preload-failed"}));
    sdk.knobs().forceNoFill = false;
    adstest::Pump(dispatcher, 3.0);
    EXPECT_EQ(events, (std::vector<std::string>{"preload-failed", "preloaded"}));
}

TEST_F(AdNetworkFixture, PreloadedAdShowsWithPaidValueAndReward) {
    sdk.knobs().paidValueMicros = 4200;
    sdk.knobs().currencyCode = "EUR";
    StartPreload(1);
    adstest::Pump(dispatcher, 0.6);
    auto ad = sdk.DequeueRewardedAd(kUnit);
    ASSERT_NE(ad, nullptr);
    std::vector<std::string> shown;
    AdNetworkSdk::AdValue value;
    AdNetworkSdk::FullScreenAd::Callbacks cb;
    cb.onPaid = [&](const AdNetworkSdk::AdValue& v) {
        // The value is copied out of the callback because it is checked after the ad has closed
        // and the test has let go of it.
        value = v;
        shown.push_back("paid");
    };
    cb.onOpened = [&]() { shown.push_back("opened"); };
    cb.onClosed = [&]() { shown.push_back("closed"); };
    ad->SetCallbacks(cb);
    ad->Show([&](const AdNetworkSdk::Reward&) { shown.push_back("reward"); });
    // Show must not call back from inside the call; everything arrives through the dispatcher
    // during the later pump.
    EXPECT_TRUE(shown.empty());
    ad.reset();  // the SDK keeps the ad alive while it is on screen
    adstest::Pump(dispatcher, 1.5);
    EXPECT_EQ(shown, (std::vector<std::string>{"opened", "paid", "reward", "closed"}));
    EXPECT_EQ(value.valueMicros, 4200);
    EXPECT_EQ(value.currencyCode, "EUR");
    EXPECT_EQ(value.precision, AdNetworkSdk::AdValue::Precision::Precise);
}

TEST_F(AdNetworkFixture, CollapsibleBannerExpandsThenCollapses) {
    sdk.knobs().collapseAfterSeconds = 2.0;
    auto view = sdk.CreateBannerView("banner-unit-1", AdNetworkSdk::AdSize::AnchoredAdaptive(360),
                                     AdNetworkSdk::AdPosition::Bottom);
    AdNetworkSdk::BannerView::Callbacks cb;
    cb.onLoaded = [&]() { events.push_back("loaded"); };
    cb.onPaid = [&](const AdNetworkSdk::AdValue&) { events.push_back("paid"); };
    cb.onExpanded = [&]() { events.push_back("expanded"); };
    cb.onCollapsed = [&]() { events.push_back("collapsed"); };
    view->SetCallbacks(cb);
    view->Show();
    AdNetworkSdk::AdRequest request;
    // The same request is loaded three times in this test, so the ordinary banner in the second
    // round comes from the knob alone.
    request.extras["collapsible"] = "bottom";
    view->LoadAd(request);
    // The pump has to outlast the load and the 2.0 s expanded period, otherwise "collapsed" would
    // be missing.
    adstest::Pump(dispatcher, 3.0);
    EXPECT_TRUE(view->IsCollapsible());
    EXPECT_EQ(events, (std::vector<std::string>{"loaded", "paid", "expanded", "collapsed"}));

    events.clear();
    sdk.knobs().serveCollapsible = false;  // the network answers with an ordinary banner
    view->LoadAd(request);
    adstest::Pump(dispatcher, 3.0);
    EXPECT_FALSE(view->IsCollapsible());
    EXPECT_EQ(events, (std::vector<std::string>{"loaded", "paid"}));

    events.clear();
    view->LoadAd(request);
    // Destroy comes straight after LoadAd, while the load is still outstanding, so its result has
    // to be dropped. The test still holds the view, which means the live count falls to zero
    // through Destroy and not through the pointer being released.
    view->Destroy();
    adstest::Pump(dispatcher, 3.0);
    EXPECT_TRUE(events.empty()) << "a destroyed view reports nothing";
    EXPECT_EQ(sdk.LiveBannerViews(), 0);
}

// Walks the two-step consent flow, update first and form second, through success, no consent
// needed, and a failure in either step. After a form error the status stays Required and ads may
// not be requested.
TEST(SimulatedAdNetworkConsent, Paths) {
    enum Knob { Required, NotRequired, UpdateError, FormError };
    struct Case {
        Knob knob;
        std::string updateResult;  // "" for success, else the error message
        // "-" means that the form step was never reached, while an empty text means that it
        // finished without an error.
        std::string formResult;
        AdNetworkSdk::ConsentStatus status;
        bool canRequestAds;
    };
    const Case cases[] = {
        {Required, "", "", AdNetworkSdk::ConsentStatus::Obtained, true},
        {NotRequired, "", "", AdNetworkSdk::ConsentStatus::NotRequired, true},
        {UpdateError, "offline", "-", AdNetworkSdk::ConsentStatus::Unknown, false},
        {FormError, "", "form broken", AdNetworkSdk::ConsentStatus::Required, false},
    };
    // Each case gets a new dispatcher and SDK, so no consent status carries over from the case
    // before.
    for (const Case& c : cases) {
        MainThreadDispatcher dispatcher;
        SimulatedAdNetworkSdk sdk(dispatcher, 1u);
        sdk.knobs().consentRequired = c.knob != NotRequired;
        if (c.knob == UpdateError) sdk.knobs().consentUpdateError = "offline";
        if (c.knob == FormError) sdk.knobs().consentFormError = "form broken";

        std::string updateResult = "not called";
        std::string formResult = "-";
        sdk.UpdateConsentInfo({false}, [&](const std::optional<AdNetworkSdk::FormError>& e) {
            updateResult = e ? e->message : "";
            if (e) return;
            // The form is requested from inside the update callback, since it depends on that
            // answer. The inner callback runs after the outer one has returned, which works
            // because the captured variables belong to the loop body and live through the pump.
            sdk.LoadAndShowConsentFormIfRequired([&](const std::optional<AdNetworkSdk::FormError>& fe) {
                formResult = fe ? fe->message : "";
            });
        });
        adstest::Pump(dispatcher, 3.0);
        EXPECT_EQ(updateResult, c.updateResult) << c.knob;
        EXPECT_EQ(formResult, c.formResult) << c.knob;
        EXPECT_EQ(sdk.GetConsentStatus(), c.status) << c.knob;
        EXPECT_EQ(sdk.CanRequestAds(), c.canRequestAds) << c.knob;
        EXPECT_FALSE(sdk.IsConsentFormShowing());
    }
}

TEST(SimulatedAdNetworkConsent, NeverAnsweringServiceAndOpenFormCallNothing) {
    MainThreadDispatcher dispatcher;
    SimulatedAdNetworkSdk sdk(dispatcher, 1u);
    sdk.knobs().consentNeverAnswers = true;
    int calls = 0;
    sdk.UpdateConsentInfo({true}, [&](const std::optional<AdNetworkSdk::FormError>&) { calls++; });
    adstest::Pump(dispatcher, 60.0);
    EXPECT_EQ(calls, 0);
    // The request is remembered as soon as it is made, even though the service never answers it.
    ASSERT_TRUE(sdk.LastConsentRequest().has_value());
    EXPECT_TRUE(sdk.LastConsentRequest()->tagForUnderAgeOfConsent);

    sdk.knobs().consentNeverAnswers = false;
    sdk.knobs().consentFormNeverDismissed = true;
    sdk.UpdateConsentInfo({false}, [&](const std::optional<AdNetworkSdk::FormError>& e) {
        calls++;
        ASSERT_FALSE(e.has_value());
        sdk.LoadAndShowConsentFormIfRequired([&](const std::optional<AdNetworkSdk::FormError>&) { calls++; });
    });
    adstest::Pump(dispatcher, 60.0);
    // One call means that the update has answered and the form is open but not finished. The
    // second call comes only once the form is dismissed, and ads may be requested from then on.
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(sdk.IsConsentFormShowing());
    sdk.DismissConsentForm();
    adstest::Pump(dispatcher, 0.1);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(sdk.CanRequestAds());
}

}  // namespace
}  // namespace engine::sdk
