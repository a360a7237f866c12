/*
 * Tests the simulated review, web view and Android bridge services. The first two answer through
 * callbacks that run only while the dispatcher is pumped, so a test makes a call, checks that
 * nothing has arrived where that matters, pumps for a second or two and then looks at the results.
 * The Android bridge has no dispatcher: it answers at once and keeps a list of the calls made.
 */
#include <gtest/gtest.h>

#include "engine/sdk/platform/SimulatedAndroidBridge.h"
#include "engine/sdk/platform/SimulatedReviewService.h"
#include "engine/sdk/platform/SimulatedWebViewBridge.h"
#include "tests/engine/sdk/platform/PlatformTestSupport.h"

using engine::sdk::ReviewErrorCode;
using engine::sdk::ReviewInfo;
using platformtest::PumpFor;

namespace {

TEST(SimulatedReviewService, RequestThenLaunchReportsEachStepsError) {
    struct Case {
        ReviewErrorCode requestError, launchError;
        ReviewErrorCode expectedLaunch;  // what the launch answers after a successful request
        int launches;
    };
    // In the last case the request fails, so no launch is made and its expected launch answer is
    // never compared.
    const Case cases[] = {
        {ReviewErrorCode::NoError, ReviewErrorCode::NoError, ReviewErrorCode::NoError, 1},
        {ReviewErrorCode::NoError, ReviewErrorCode::InternalError, ReviewErrorCode::InternalError, 0},
        {ReviewErrorCode::NetworkError, ReviewErrorCode::NoError, ReviewErrorCode::NoError, 0},
    };
    for (const Case& c : cases) {
        engine::MainThreadDispatcher dispatcher;
        engine::sdk::SimulatedReviewService review(dispatcher);
        review.SetRequestError(c.requestError);
        review.SetLaunchError(c.launchError);
        std::optional<ReviewErrorCode> requested, launched;
        // The launch is started from inside the request's callback, so the two seconds pumped
        // below have to cover both answers, one after the other.
        review.RequestReviewFlow([&](ReviewErrorCode e, ReviewInfo info) {
            requested = e;
            if (e == ReviewErrorCode::NoError)
                review.LaunchReviewFlow(info, [&](ReviewErrorCode l) { launched = l; });
        });
        EXPECT_FALSE(requested.has_value());
        PumpFor(dispatcher, 2.0);
        EXPECT_EQ(requested, c.requestError);
        if (c.requestError == ReviewErrorCode::NoError) {
            EXPECT_EQ(launched, c.expectedLaunch);
        } else {
            EXPECT_FALSE(launched.has_value());
        }
        // A launch that ends in an error isn't counted: the second case does call LaunchReviewFlow
        // and still expects 0.
        EXPECT_EQ(review.LaunchCount(), c.launches);
    }
}

TEST(SimulatedReviewService, ReviewInfoIsSingleUse) {
    engine::MainThreadDispatcher dispatcher;
    engine::sdk::SimulatedReviewService review(dispatcher);
    ReviewInfo info;
    review.RequestReviewFlow([&](ReviewErrorCode, ReviewInfo i) { info = i; });
    PumpFor(dispatcher, 1.0);
    std::vector<ReviewErrorCode> answers;
    // The first launch uses up the info. The second passes the same one and the third a
    // default-made one that no request gave out, so both are refused as invalid. The single list
    // also checks that the answers come in call order.
    review.LaunchReviewFlow(info, [&](ReviewErrorCode e) { answers.push_back(e); });
    review.LaunchReviewFlow(info, [&](ReviewErrorCode e) { answers.push_back(e); });
    review.LaunchReviewFlow(ReviewInfo{}, [&](ReviewErrorCode e) { answers.push_back(e); });
    PumpFor(dispatcher, 1.0);
    EXPECT_EQ(answers,
              (std::vector<ReviewErrorCode>{ReviewErrorCode::NoError, ReviewErrorCode::InvalidRequest,
                                            ReviewErrorCode::InvalidRequest}));
}

TEST(SimulatedWebViewBridge, CarriesMessagesBothWaysWhileThePageIsOpen) {
    engine::MainThreadDispatcher dispatcher;
    engine::sdk::SimulatedWebViewBridge web(dispatcher);
    std::vector<std::string> toGame;
    web.SetOnMessageFromPage([&](const std::string& m) { toGame.push_back(m); });
    // Returning nullopt means the page sends no reply, so of the two messages posted below only
    // "ping" adds something to toGame.
    web.SetPageResponder([](const std::string& m) -> std::optional<std::string> {
        if (m == "ping") return "pong";
        return std::nullopt;
    });
    platformtest::LogCapture log;
    web.PostMessageToPage("too early");  // nothing open yet: dropped

    std::optional<bool> loaded;
    web.Open("https://example.org/event", [&](bool ok, const std::string&) { loaded = ok; });
    EXPECT_FALSE(loaded.has_value());
    PumpFor(dispatcher, 1.0);
    ASSERT_EQ(loaded, true);
    web.PostMessageToPage("ping");
    web.PostMessageToPage("hello");
    web.SimulatePageMessage("closing soon");
    PumpFor(dispatcher, 1.0);
    // The message posted before opening is missing from this list too, so it was dropped and not
    // held until the page loaded.
    EXPECT_EQ(web.MessagesToPage(), (std::vector<std::string>{"ping", "hello"}));
    EXPECT_EQ(toGame, (std::vector<std::string>{"pong", "closing soon"}));

    // This message is sent while the page is open, but Close comes before the next pump, so it
    // must not be delivered and the count stays at 2.
    web.SimulatePageMessage("after close");
    web.Close();
    PumpFor(dispatcher, 1.0);
    EXPECT_EQ(toGame.size(), 2u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no page is open"));

    web.SetLoadError("offline");
    // The flag still holds true from the first load, so finding false below proves that the
    // callback ran again.
    web.Open("https://example.org/other", [&](bool ok, const std::string&) { loaded = ok; });
    PumpFor(dispatcher, 1.0);
    EXPECT_EQ(loaded, false);
    EXPECT_FALSE(web.IsOpen());
    // A URL is recorded even when its load fails.
    EXPECT_EQ(web.OpenedUrls().size(), 2u);
}

TEST(SimulatedAndroidBridge, RecordsCallsAndAnswersDefaultsOffAndroid) {
    engine::sdk::SimulatedAndroidBridge android;
    EXPECT_FALSE(android.IsAndroid());
    auto none = android.CallStatic("com.example.Plugin", "openWifiSettings", {std::string("now"), 3});
    EXPECT_TRUE(std::holds_alternative<std::monostate>(none));
    // With no answer set, the call gives an empty value and ValueOr falls back to the 7 passed in.
    EXPECT_EQ(engine::sdk::AndroidBridge::ValueOr(none, 7), 7);

    // The fallback below is 0, so reading 33 shows that the set answer was used.
    android.SetAnswer("android.os.Build$VERSION", "SDK_INT", int32_t{33});
    EXPECT_EQ(
        engine::sdk::AndroidBridge::ValueOr(android.GetStaticField("android.os.Build$VERSION", "SDK_INT"), 0),
        33);
    // The static call and the field read are recorded, in that order; setting an answer or asking
    // IsAndroid adds no entry.
    ASSERT_EQ(android.Calls().size(), 2u);
    EXPECT_EQ(android.Calls()[0].member, "openWifiSettings");
    EXPECT_EQ(android.Calls()[0].args.size(), 2u);
    EXPECT_TRUE(android.Calls()[1].isField);
}

}  // namespace
