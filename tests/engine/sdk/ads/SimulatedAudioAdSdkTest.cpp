/*
 * These tests check the simulated audio ad SDK: starting it, placing an icon ad, playing it to the
 * end or closing it, and pausing the application. The fixture registers callbacks that turn each
 * report into a word in one list, so a test can compare the whole sequence. Simulated time
 * advances through adstest::Pump, and an ad has to be created after the start has finished before
 * it can be shown.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sdk/ads/SimulatedAudioAdSdk.h"
#include "tests/engine/sdk/ads/AdsTestSupport.h"

namespace engine::sdk {
namespace {

using Kind = AudioAdSdk::AdKind;
using Reason = AudioAdSdk::CloseReason;

class AudioFixture : public ::testing::Test {
protected:
    AudioFixture() : sdk(dispatcher, 11u) {
        sdk.knobs().adDurationSeconds = 5.0;
        AudioAdSdk::AudioCallbacks cb;
        cb.onAvailabilityChanged = [this](const std::string&, bool a) {
            events.push_back(a ? "available" : "unavailable");
        };
        cb.onShown = [this](const std::string&) { events.push_back("shown"); };
        cb.onShowFailed = [this](const std::string&, const std::string&) { events.push_back("show-failed"); };
        cb.onClosed = [this](const std::string&, Reason r) {
            // Only a completed play is told apart; every other close reason is recorded as
            // "closed-other".
            events.push_back(r == Reason::Completed ? "closed-completed" : "closed-other");
        };
        sdk.SetAudioCallbacks(cb);
    }

    // The first pump lets the start finish, because an icon created earlier is ignored. The second
    // gives the ad time to become available.
    void StartWithIcon() {
        sdk.Initialize("0a1b2c3d-0000-4000-8000-00000000abcd", nullptr, nullptr);
        adstest::Pump(dispatcher, 1.0);
        sdk.CreateIconAd(Kind::AudioIcon, "icon-1", AudioAdSdk::Position::TopLeft, 8, 8, 80);
        adstest::Pump(dispatcher, 1.1);
    }

    MainThreadDispatcher dispatcher;
    SimulatedAudioAdSdk sdk;
    std::vector<std::string> events;
};

TEST_F(AudioFixture, IconPlaysToCompletionOrIsClosedByTheUser) {
    StartWithIcon();
    ASSERT_EQ(sdk.PlacedAds().size(), 1u);
    EXPECT_EQ(sdk.PlacedAds()[0].size, 80);
    EXPECT_TRUE(sdk.IsAvailable("icon-1"));

    sdk.Show("icon-1");
    adstest::Pump(dispatcher, 6.0);
    EXPECT_EQ(events, (std::vector<std::string>{"available", "unavailable", "shown", "closed-completed"}));

    events.clear();
    // A played ad needs the refill time before it can play again, which is why "available" leads
    // the second sequence.
    adstest::Pump(dispatcher, sdk.knobs().refillSeconds + 0.1);
    sdk.Show("icon-1");
    adstest::Pump(dispatcher, 1.0);
    sdk.CloseShowingAd("icon-1");
    adstest::Pump(dispatcher, 0.1);
    EXPECT_EQ(events, (std::vector<std::string>{"available", "unavailable", "shown", "closed-other"}));
}

TEST_F(AudioFixture, SuspendedAdEndsOnlyAfterResume) {
    StartWithIcon();
    sdk.Show("icon-1");
    adstest::Pump(dispatcher, 1.0);
    sdk.OnApplicationPause(true);
    // The ad lasts 5 s and has played for 1 s, so its end falls within this 10 s pause. The close
    // is held back until resume and then arrives within 0.1 s, without the remaining 4 s being
    // played.
    adstest::Pump(dispatcher, 10.0);
    EXPECT_EQ(events.back(), "shown");
    sdk.OnApplicationPause(false);
    adstest::Pump(dispatcher, 0.1);
    EXPECT_EQ(events.back(), "closed-completed");
}

TEST_F(AudioFixture, RequestsBeforeStartAndUnavailableAdsDoNotPlay) {
    sdk.CreateIconAd(Kind::AudioIcon, "icon-1", AudioAdSdk::Position::TopLeft, 8, 8, 80);
    sdk.Show("icon-1");
    adstest::Pump(dispatcher, 2.0);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(sdk.PlacedAds().empty());

    sdk.knobs().forceNoFill = true;
    // Reusing the id "icon-1" works because the request made before the start left nothing behind.
    // Without fill no "available" is reported, so the failed show is the only event.
    StartWithIcon();
    sdk.Show("icon-1");
    adstest::Pump(dispatcher, 0.2);
    EXPECT_EQ(events, (std::vector<std::string>{"show-failed"}));

    sdk.Remove("icon-1");
    EXPECT_TRUE(sdk.PlacedAds().empty());
}

TEST(SimulatedAudioAdSdk, FailedStartReportsItsError) {
    MainThreadDispatcher dispatcher;
    SimulatedAudioAdSdk sdk(dispatcher, 1u);
    sdk.knobs().initError = "bad key";
    std::string error;
    sdk.Initialize(
        "key-123456", [] { FAIL() << "must not succeed"; }, [&](const std::string& e) { error = e; });
    adstest::Pump(dispatcher, 1.0);
    EXPECT_EQ(error, "bad key");
    EXPECT_FALSE(sdk.IsInitialized());
}

}  // namespace
}  // namespace engine::sdk
