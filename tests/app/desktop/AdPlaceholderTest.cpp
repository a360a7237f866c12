/*
 * Checks how the desktop ad placeholder behaves with the simulated ad SDK, first through its own
 * methods and then through pointer events on the overlay. The fixture brings a rewarded ad on
 * screen and counts the SDK's callbacks, so the tests can tell what the player sees from what the
 * game is told.
 */
#include <gtest/gtest.h>

#include "app/desktop/AdPlaceholder.h"
#include "app/desktop/OverlayLayer.h"
#include "engine/sdk/PlatformServices.h"
#include "engine/sdk/ads/SimulatedMediationSdk.h"
#include "tests/support/EngineFixture.h"

namespace {

using desktop::AdPlaceholder;
using desktop::OverlayLayer;
using Format = engine::sdk::MediationSdk::Format;

class AdPlaceholderTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto& services = E().System<engine::PlatformServices>();
        ads_.Attach(services);
        sdk_ = dynamic_cast<engine::sdk::SimulatedMediationSdk*>(&services.mediation());
        ASSERT_NE(sdk_, nullptr);
        engine::sdk::MediationSdk::Callbacks cb;
        cb.onHidden = [this](const auto&) { ++hidden_; };
        cb.onReceivedReward = [this](const auto&, const auto&) { ++rewards_; };
        cb.onClicked = [this](const auto&) { ++clicks_; };
        sdk_->SetCallbacks(Format::Rewarded, cb);
        // Initialising, loading and showing take time in the simulation, so each step is followed
        // by a run of the engine long enough for the next one to work.
        sdk_->Initialize([](const auto&) {});
        RunSeconds(1.0);
        sdk_->LoadRewardedAd("unit");
        RunSeconds(1.5);
        ASSERT_TRUE(sdk_->IsRewardedAdReady("unit"));
        sdk_->ShowRewardedAd("unit", "revive");
        RunSeconds(0.3);
    }
    // Moves the engine and then the placeholder by the same time; SetUp runs only the engine, so
    // the placeholder gets its first Update from here.
    void Step(double seconds) {
        RunSeconds(seconds);
        ads_.Update(seconds);
    }
    AdPlaceholder ads_{2.0};
    engine::sdk::SimulatedMediationSdk* sdk_ = nullptr;
    int hidden_ = 0, rewards_ = 0, clicks_ = 0;
};

TEST_F(AdPlaceholderTest, AnAdStaysUntilThePlayerClosesItAfterTheCountdown) {
    Step(0.1);
    ASSERT_TRUE(ads_.active());
    EXPECT_EQ(ads_.title(), "Mediation");
    EXPECT_NE(ads_.detail().find("REWARDED"), std::string::npos);
    EXPECT_NE(ads_.detail().find("revive"), std::string::npos);
    EXPECT_FALSE(ads_.Close());  // the countdown runs
    Step(5.0);                   // long past the SDK's own closing time: the ad waits for the player
    ASSERT_TRUE(ads_.active());
    EXPECT_EQ(hidden_, 0);
    // A click is counted but does not close the ad.
    ads_.Click();
    ASSERT_TRUE(ads_.closeable());
    EXPECT_TRUE(ads_.Close());
    Step(0.1);
    EXPECT_FALSE(ads_.active());  // not shown again while the SDK delivers the close
    // The hidden callback comes later than Close, here within 0.1 + 0.5 seconds of it.
    Step(0.5);
    EXPECT_EQ(hidden_, 1);
    EXPECT_EQ(rewards_, 1);  // watched to the end
    EXPECT_EQ(clicks_, 1);
    EXPECT_EQ(ads_.adsShown(), 1);
}

TEST_F(AdPlaceholderTest, TheOverlayTakesThePointerAndItsCloseButtonEndsTheAd) {
    OverlayLayer overlay(ads_, nullptr);
    Step(0.1);
    ASSERT_TRUE(overlay.capturesInput());
    engine::Vector2 close = OverlayLayer::AdCloseButton().center();
    overlay.PointerDown(close);
    overlay.PointerUp(close);
    EXPECT_TRUE(ads_.active());  // the close button is not there before the countdown ends
    // With the earlier 0.1 this passes the two-second countdown, so the close button now works.
    Step(2.0);
    overlay.PointerDown(close);
    overlay.PointerUp(OverlayLayer::AdLearnMoreButton().center());  // released elsewhere: nothing
    EXPECT_TRUE(ads_.active());
    overlay.PointerDown(close);
    overlay.PointerUp(close);
    EXPECT_FALSE(ads_.active());
    EXPECT_FALSE(overlay.capturesInput());
    Step(0.5);
    EXPECT_EQ(hidden_, 1);
}

}  // namespace
