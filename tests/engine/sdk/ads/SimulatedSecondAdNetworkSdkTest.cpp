/*
 * These tests cover the second simulated ad network, where each ad is an object with its own
 * callbacks, loaded state and winning bid. The fixture starts the SDK in its constructor, so its
 * tests can create ads at once, while the last test leaves the start out on purpose. Track
 * connects an ad to the shared event list before Load is called.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sdk/ads/SimulatedSecondAdNetworkSdk.h"
#include "tests/engine/sdk/ads/AdsTestSupport.h"

namespace engine::sdk {
namespace {

class SecondNetworkFixture : public ::testing::Test {
protected:
    SecondNetworkFixture() : sdk(dispatcher, 5u) {
        sdk.knobs().autoCloseSeconds = 1.0;
        sdk.Initialize("app-id-0001", nullptr);
        adstest::Pump(dispatcher, 0.5);
    }

    // Returns the ad it was given, so that creating and connecting fit in one expression. All
    // tracked ads write to the same list, without saying which ad an event came from.
    std::shared_ptr<SecondAdNetworkSdk::Ad> Track(std::shared_ptr<SecondAdNetworkSdk::Ad> ad) {
        SecondAdNetworkSdk::Ad::Callbacks cb;
        cb.onLoaded = [this]() { events.push_back("loaded"); };
        cb.onLoadFailed = [this](int, const std::string&) { events.push_back("load-failed"); };
        cb.onShown = [this]() { events.push_back("shown"); };
        cb.onRewardEarned = [this](const SecondAdNetworkSdk::Reward&) { events.push_back("reward"); };
        cb.onClosed = [this]() { events.push_back("closed"); };
        ad->SetCallbacks(cb);
        return ad;
    }

    MainThreadDispatcher dispatcher;
    SimulatedSecondAdNetworkSdk sdk;
    std::vector<std::string> events;
};

TEST_F(SecondNetworkFixture, RewardedAdCarriesItsWinningBidAndRewards) {
    sdk.knobs().winningBidRevenue = "0.03";
    auto ad = Track(sdk.CreateRewardedAd("placement-rv-42"));
    ad->Load();
    adstest::Pump(dispatcher, 1.1);
    ASSERT_TRUE(ad->IsLoaded());
    sdk.knobs().winningBidRevenue = "9.99";  // later loads only
    // The bid was fixed when the ad loaded, so the knob changed in between must not alter it.
    ASSERT_TRUE(ad->GetWinningBid().has_value());
    EXPECT_EQ(ad->GetWinningBid()->revenue, "0.03");

    ad->Show();
    adstest::Pump(dispatcher, 1.5);
    EXPECT_EQ(events, (std::vector<std::string>{"loaded", "shown", "reward", "closed"}));
    EXPECT_FALSE(ad->IsLoaded());
}

TEST_F(SecondNetworkFixture, BidInformationMayBeMissingOrOdd) {
    for (std::optional<std::string> bid :
         {std::optional<std::string>(), std::optional<std::string>(""), std::optional<std::string>("n/a")}) {
        sdk.knobs().winningBidRevenue = bid;
        auto ad = sdk.CreateRewardedAd("p");
        ad->Load();
        adstest::Pump(dispatcher, 1.1);
        ASSERT_TRUE(ad->IsLoaded());
        EXPECT_EQ(ad->GetWinningBid().has_value(), bid.has_value());
        // Reading the expected text is only allowed when the optional holds one.
        if (bid) {
            EXPECT_EQ(ad->GetWinningBid()->revenue, *bid);
        }
    }
}

TEST_F(SecondNetworkFixture, NoFillAndInterstitialWithoutReward) {
    sdk.knobs().forceNoFill = true;
    auto rewarded = Track(sdk.CreateRewardedAd("p"));
    rewarded->Load();
    adstest::Pump(dispatcher, 1.1);
    EXPECT_FALSE(rewarded->IsLoaded());

    sdk.knobs().forceNoFill = false;
    sdk.knobs().rewardMisbehaviour = RewardMisbehaviour::Twice;  // only rewarded ads reward
    auto inter = Track(sdk.CreateInterstitialAd("i"));
    inter->Load();
    adstest::Pump(dispatcher, 1.1);
    inter->Show();
    adstest::Pump(dispatcher, 1.5);
    // The first event belongs to the rewarded ad and the other three to the interstitial, which
    // earns no reward even in the mode that would give it twice.
    EXPECT_EQ(events, (std::vector<std::string>{"load-failed", "loaded", "shown", "closed"}));
}

TEST(SimulatedSecondAdNetworkSdk, LoadsBeforeStartFail) {
    MainThreadDispatcher dispatcher;
    SimulatedSecondAdNetworkSdk sdk(dispatcher, 1u);
    auto ad = sdk.CreateRewardedAd("p");
    // Starts at zero so that a non-zero value proves the failure callback ran and carried an error
    // code.
    int code = 0;
    SecondAdNetworkSdk::Ad::Callbacks cb;
    cb.onLoadFailed = [&](int c, const std::string&) { code = c; };
    ad->SetCallbacks(cb);
    ad->Load();
    adstest::Pump(dispatcher, 1.1);
    EXPECT_NE(code, 0);
    EXPECT_FALSE(ad->IsLoaded());
}

}  // namespace
}  // namespace engine::sdk
