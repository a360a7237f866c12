/*
 * Checks when ads may show and what they pay, by moving the engine clock and reading what the
 * simulated mediation SDK, the console log and the backend recorded. Capping gates compare the
 * time since a restartable clock with a limit. Interstitial and rewarded requests then pass
 * through those gates, the first-run window, the no-ads flags and the online state before an ad
 * appears. The clocks are static and are restarted by start-up, so tests first move past the
 * limits or set a clock themselves.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Engine.h"
#include "engine/storage/PreferenceStore.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdSettings.h"
#include "services/ads/PelicanAdManager.h"
#include "tests/services/ads/AdsFixture.h"

using namespace Pelican;
using Format = engine::sdk::MediationSdk::Format;

namespace {

class PelicanAdManagerTest : public adstest::AdsTest {
protected:
    // Starting the ads restarts the capping clocks, so each test begins inside the 30 s
    // interstitial capping. Native ads are switched off before the ads are built and started, and
    // the base set-up must run first because it provides the engine and SDK substitutes used here.
    void SetUp() override {
        AdsTest::SetUp();
        Native().knobs().available = false;  // interstitials go to the mediation SDK
        BuildAds(Child0::Plain, true);
        StartAds(false);
        E().prefs().SetInt("CheckNoShowAds60s", 1);  // past the first-run window unless a test says otherwise
    }
    void Advance(double seconds) { E().clock().Advance(seconds); }
    // Settles first so that a show request still in progress can reach the screen. A rewarded ad
    // on screen gives false, because only the "INTER" format counts.
    bool InterstitialOnScreen() {
        Settle();
        auto ad = Mediation().ShowingAd();
        return ad && ad->format == "INTER";
    }
};

// Pairs a capping check with the clock it reads. The clock is returned by reference so that the
// test can clear it or restart it in place.
struct Gate {
    const char* name;
    std::function<bool()> capped;
    std::function<engine::DateTime&()> clock;
    double seconds;
};

TEST_F(PelicanAdManagerTest, EveryGateIsCappedUntilItsSecondsHavePassedAndAfterTheClockIsSetBack) {
    // The seconds are the limits that apply when no setting has been changed. The clock and check
    // in a row must belong together, or the capped expectations would read a clock the test never
    // set.
    const Gate gates[] = {
        {"inter", &PelicanAdManager::IsCapping, &PelicanAdManager::cappedTime, 30},
        {"tea break", &PelicanAdManager::IsCappingTeaBreak, &PelicanAdManager::cappedTimeTeaBreak, 60},
        {"collab", &PelicanAdManager::IsCappingCollab, &PelicanAdManager::cappedTimeCollab, 45},
        {"native fashion", &PelicanAdManager::IsCappingNativeFashion,
         &PelicanAdManager::cappedTimeNativeFashion, 30},
        {"collap fashion", &PelicanAdManager::IsCappingCollapFashion,
         &PelicanAdManager::cappedTimeCollapFashion, 5},
        {"brainrot mix", &PelicanAdManager::IsCappingBrainrotMix, &PelicanAdManager::cappedTimeBrainrotMix,
         45},
        {"fruit", &PelicanAdManager::IsCappingFruitIngame, &PelicanAdManager::cappedTimeIngameFruitMerge, 90},
        {"merge new user", &PelicanAdManager::IsCappingBrainrotMergeNewUser,
         &PelicanAdManager::cappedTimeBrainrotMergeNewUser, 90},
        {"aoa resume", &PelicanAdManager::IsCappingTimeAOAResume, &PelicanAdManager::cappingTimeAOAResume,
         10},
    };
    for (const Gate& g : gates) {
        SCOPED_TRACE(g.name);
        g.clock() = engine::DateTime();  // never set: open
        EXPECT_FALSE(g.capped());
        g.clock() = PelicanAdManager::Now();
        EXPECT_TRUE(g.capped());
        // For the 30 s gate the checks fall at 0 s and 29.5 s, both capped, and at exactly 30 s,
        // which is open.
        Advance(g.seconds - 0.5);
        EXPECT_TRUE(g.capped());
        Advance(0.5);
        EXPECT_FALSE(g.capped());      // strictly less than the limit is capped
        Advance(-(g.seconds + 3600));  // the device clock set back an hour
        // The clock now reads an hour before the restart. The elapsed time is -3600 s, which is
        // below any limit, so a clock set back keeps the gate closed instead of opening it.
        EXPECT_TRUE(g.capped());
        // Undoes the step back, so time stands at the restart plus the limit and the next gate
        // does not begin in the past.
        Advance(3600 + g.seconds);
    }
    // The limits are read at every check.
    AdSettings::SetDouble("config_capping_time_inter_ads", 5);
    // With the limit lowered to 5 s, 6 s is enough to open the gate. A limit remembered from the
    // earlier checks would still be 30 s and keep it capped.
    PelicanAdManager::cappedTime() = PelicanAdManager::Now();
    Advance(6);
    EXPECT_FALSE(PelicanAdManager::IsCapping());
    // The brainrot-mix limit is truncated to whole seconds.
    AdSettings::SetDouble("config_capping_time_inter_ads_brainrot_mix", 10.9);
    PelicanAdManager::cappedTimeBrainrotMix() = PelicanAdManager::Now();
    // 10.9 becomes 10, so 10.2 s is past the limit. Without the truncation 10.2 would still be
    // under 10.9 and the gate would be capped.
    Advance(10.2);
    EXPECT_FALSE(PelicanAdManager::IsCappingBrainrotMix());
}

TEST_F(PelicanAdManagerTest, ClockRestartsFollowTheirTables) {
    // 1000 s is beyond every limit, the longest being 90 s, so a gate that is capped afterwards
    // must have been restarted by the call just before it.
    Advance(1000);
    PelicanAdManager::ResetCappingTimeAds();
    EXPECT_TRUE(PelicanAdManager::IsCapping());
    EXPECT_TRUE(PelicanAdManager::IsCappingTeaBreak());
    EXPECT_FALSE(PelicanAdManager::IsCappingCollab());  // only InitCappingTime restarts it
    EXPECT_FALSE(PelicanAdManager::IsCappingTimeAOAResume());
    PelicanAdManager::InitCappingTime();
    EXPECT_TRUE(PelicanAdManager::IsCappingCollab());
    EXPECT_TRUE(PelicanAdManager::IsCappingTimeAOAResume());
    Advance(1000);
    PelicanAdManager::ResetCappingTimeNativeFashion();
    EXPECT_TRUE(PelicanAdManager::IsCappingNativeFashion());
    EXPECT_TRUE(PelicanAdManager::IsCappingCollapFashion());
    // The fashion reset touches only its own two clocks of those checked here: the interstitial
    // clock is still 1000 s old.
    EXPECT_FALSE(PelicanAdManager::IsCapping());
}

TEST_F(PelicanAdManagerTest, AnInterstitialShowsOnlyOutsideItsCappingAndRestartsTheClockWhenItCloses) {
    PelicanAdManager::ShowInterstitial("it_home_NONE");
    EXPECT_FALSE(InterstitialOnScreen());  // the start-up restarted the clocks
    // One second more than the 30 s limit, counted from the restart at start-up.
    Advance(31);
    PelicanAdManager::ShowInterstitial("it_home_NONE");
    ASSERT_TRUE(InterstitialOnScreen());
    CloseMediationAd();
    // Showing the ad was allowed because its clock had run out, so being capped again here proves
    // that the clock restarted.
    EXPECT_TRUE(PelicanAdManager::IsCapping());
    RunSeconds(1.5);  // the next interstitial loads
    PelicanAdManager::ShowInterstitial("it_next_NONE");
    EXPECT_FALSE(InterstitialOnScreen());
    // The limit runs from the moment the previous ad closed, not from when it was requested or
    // shown.
    Advance(31);
    PelicanAdManager::ShowInterstitial("it_next_NONE");
    EXPECT_TRUE(InterstitialOnScreen());
}

TEST_F(PelicanAdManagerTest, TheFirstRunWindowDropsInterstitialsAndClosesForGoodAtTheFirstLaterRequest) {
    auto& prefs = E().prefs();
    prefs.SetInt("CheckNoShowAds60s", 0);
    // Restarts the clocks so that both the 30 s capping and the 60 s window are measured from
    // here.
    PelicanAdManager::InitCappingTime();
    Advance(45);  // past the 30 s capping, inside the 60 s window
    PelicanAdManager::ShowInterstitial("it_home_NONE");
    EXPECT_FALSE(InterstitialOnScreen());
    // A request dropped inside the window leaves the flag at 0, so the window stays in force for
    // later requests.
    EXPECT_EQ(prefs.GetInt("CheckNoShowAds60s", 0), 0);

    // Under a no-ads pass the plain variant returns before the window, the fruit variant checks it first.
    prefs.SetInt("NoAds", 1);
    // 45 s and 20 s make 65 s, past the window. The flag still changes only when a request gets as
    // far as the window check, which the no-ads pass prevents for the plain variant.
    Advance(20);
    PelicanAdManager::ShowInterstitial("it_home_NONE");
    EXPECT_EQ(prefs.GetInt("CheckNoShowAds60s", 0), 0);
    PelicanAdManager::ShowInterstitialInGameFruit("inter_fruit_ingame");
    EXPECT_EQ(prefs.GetInt("CheckNoShowAds60s", 0), 1);

    prefs.SetInt("NoAds", 0);
    PelicanAdManager::ShowInterstitial("it_home_NONE");
    // The window was already closed by the fruit request, and 65 s is past the 30 s capping, so
    // nothing holds this request back once the pass is gone.
    EXPECT_TRUE(InterstitialOnScreen());
}

TEST_F(PelicanAdManagerTest, RewardedResultsDialogsAndRewards) {
    // One counter runs through all four cases, so the expected totals build up: 1 after the
    // rewarded ad, 2 after the interstitial, and still 2 after the two cases that pay nothing.
    int rewards = 0;
    auto reward = [&rewards] { ++rewards; };

    // 1: a rewarded ad is ready; the reward comes later, once, with the minigame suffix on the placement.
    ASSERT_TRUE(AdManager::Instance()->Mediation->IsLoadRewardedAd());  // asked for when the SDK started
    // The return value tells the caller which path was taken, not that the reward was paid. The
    // counter is still 0 at this point.
    EXPECT_EQ(PelicanAdManager::ShowAdsReward(reward, "video_revive", true), 1);
    EXPECT_EQ(rewards, 0);
    Settle();
    ASSERT_TRUE(Mediation().ShowingAd());
    EXPECT_EQ(Mediation().ShowingAd()->placement, "video_revive_NONE");
    RunSeconds(2.5);
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(log_.Contains("vd_video_revive_NONE"));
    auto spent = BackendEvents("corvid_spend_item");
    ASSERT_EQ(spent.size(), 1u);
    EXPECT_EQ(spent[0]["params"]["item_id"], "video");
    // The backend gets the placement in lower case, while the SDK and the "vd_" event keep the
    // "_NONE" suffix as it was.
    EXPECT_EQ(spent[0]["params"]["position"], "video_revive_none");
    EXPECT_EQ(spent[0]["params"]["volume"], 1.0);

    // 2: no rewarded ad, an interstitial: the reward follows its dismissal, without the "vd_" event.
    Mediation().knobs(Format::Rewarded).forceNoFill = true;
    RunSeconds(5);  // the rewarded reload fails; the interstitial is ready
    // Cleared so that the checks below see only what this request logs, not the "vd_" line of the
    // first case.
    log_.Clear();
    EXPECT_EQ(PelicanAdManager::ShowAdsReward(reward, "video_skip", true), 2);
    Settle();
    ASSERT_TRUE(Mediation().ShowingAd());
    EXPECT_EQ(Mediation().ShowingAd()->format, "INTER");
    // Still 1 while the interstitial is on screen. The callback waits for the ad to be closed.
    EXPECT_EQ(rewards, 1);
    CloseMediationAd();
    EXPECT_EQ(rewards, 2);
    EXPECT_FALSE(log_.Contains("vd_video_skip"));
    EXPECT_TRUE(log_.Contains("Monetize_no_reward"));

    // 3: nothing ready: "No Video!" and no reward.
    Mediation().knobs(Format::Interstitial).forceNoFill = true;
    RunSeconds(5);
    log_.Clear();
    EXPECT_EQ(PelicanAdManager::ShowAdsReward(reward, "video_skip", true), 3);
    EXPECT_TRUE(log_.Contains("No Video!"));
    EXPECT_TRUE(log_.Contains("Monetize_no_reward_no_interstitial"));
    auto clicked = BackendEvents("corvid_ad_button_clicked");
    ASSERT_EQ(clicked.size(), 1u);
    // Compares the whole parameter object, so an added or missing parameter fails the test as well
    // as a wrong value.
    EXPECT_EQ(clicked[0]["params"],
              (nlohmann::json{{"status", "noads"}, {"location", "video_skip_none"}, {"type", "rewarded"}}));

    // 0: offline: "No Internet!" before the controller is asked.
    SetOnline(false);
    EXPECT_EQ(PelicanAdManager::ShowAdsReward(reward, "video_skip", true), 0);
    EXPECT_TRUE(log_.Contains("No Internet!"));
    // Leaves time for a late callback, so the unchanged total shows that neither refused request
    // pays afterwards.
    RunSeconds(5);
    EXPECT_EQ(rewards, 2);
}

TEST_F(PelicanAdManagerTest, FashionItemRewardRunsAtOnceWhenNoAdvertisementMayShow) {
    auto& prefs = E().prefs();
    int rewards = 0;
    prefs.SetInt("NoAds30Days", 1);
    PelicanAdManager::ShowBannerCollabFashion([&rewards] { ++rewards; }, true);
    // Checked without settling or running frames: the reward must have run inside the call itself.
    EXPECT_EQ(rewards, 1);
    PelicanAdManager::ShowBannerCollabFashion([&rewards] { ++rewards; }, false);  // no item offered
    EXPECT_EQ(rewards, 1);
    prefs.SetInt("NoAds30Days", 0);
    prefs.SetInt("CheckNoShowAds60s", 0);
    // With the flag at 0 again, restarting the clocks puts the game back inside the first-run
    // window. The pass is off, so the window alone is the reason no advertisement may show.
    PelicanAdManager::InitCappingTime();
    PelicanAdManager::ShowBannerCollabFashion([&rewards] { ++rewards; }, true);  // first-run window
    EXPECT_EQ(rewards, 2);
}

}  // namespace
