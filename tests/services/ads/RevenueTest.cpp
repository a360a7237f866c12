/*
 * Checks how the revenue of one ad impression is counted, stored and reported. An impression feeds
 * counters for 3, 5 and 10 impressions, a lifetime value with its taichi tiers and top thresholds,
 * realtime backend events, and attribution records. The counters survive a restart and must move
 * together, even when the game is killed while writing. The taichi tests need the remote
 * configuration in place before the game service starts, because their thresholds come from it.
 */
#include <string>
#include <utility>
#include <vector>

#include "engine/storage/PreferenceStore.h"
#include "services/ads/AdReports.h"
#include "services/ads/AnalyticsRevenueAds.h"
#include "services/analytics/TaiChi2.h"
#include "tests/services/analytics/AnalyticsServicesFixture.h"
#include "tests/support/KillAtEveryWrite.h"

namespace analyticstest {
namespace {

// An impression from the mediation SDK. It is a different type from the native one below, and the
// type selects the overload and with it the platform names that are reported.
Pelican::ImpressionData Inter(double revenue) {
    Pelican::ImpressionData d;
    d.CountryCode = "VN";
    d.NetworkName = "AppLovin";
    d.AdUnitIdentifier = "unit-1";
    d.Placement = "it_home_LVL_LUDO";
    d.Revenue = revenue;
    d.AdFormat = "INTER";
    return d;
}

// Sets no placement or country, so tests that use it check only revenue, counts and network names.
Pelican::AdPaidEvent Native(double revenue) {
    Pelican::AdPaidEvent d;
    d.NetworkName = "AdMob";
    d.AdUnitIdentifier = "native-1";
    d.Revenue = revenue;
    d.AdFormat = "native";
    return d;
}

// A missing parameter, or one that is not a double, gives -1.0. No revenue here is negative, so
// the comparison fails with a readable value instead of crashing on a null pointer.
double DoubleOf(const engine::sdk::AnalyticsParameter* p) {
    const auto* d = p ? std::get_if<double>(&p->value) : nullptr;
    return d ? *d : -1.0;
}

std::string TextOf(const engine::sdk::AnalyticsParameter* p) {
    const auto* s = p ? std::get_if<std::string>(&p->value) : nullptr;
    return s ? *s : "<none>";
}

class RevenueTest : public AnalyticsServicesTest {};

TEST_F(RevenueTest, ThresholdEventsCountImpressionsAcrossBothKinds) {
    AnalyticsRevenueAds::SendEventAdsInter(Native(0.01));
    AnalyticsRevenueAds::SendEventAdsInter(Native(0.01));
    // Two impressions are not enough. The event goes out with the third, which here is of the
    // other kind.
    EXPECT_EQ(CountBackend("ad_impression_threshold_3"), 0);
    AnalyticsRevenueAds::SendEventAdsInter(Inter(0.01));
    ASSERT_EQ(CountBackend("ad_impression_threshold_3"), 1);
    const auto* event = LastBackendEvent("ad_impression_threshold_3");
    // The value is the sum over the three impressions, 3 x 0.01, not the revenue of the last one.
    EXPECT_NEAR(DoubleOf(Find(event->parameters, "value")), 0.03, 1e-6);
    // The platform is that of the impression that completed the count, although the first two were
    // native.
    EXPECT_EQ(TextOf(Find(event->parameters, "ad_platform")), "applovin");
    // Sending the event clears only its own count and sum. The 5 and 10 thresholds keep the 3
    // impressions they have seen.
    EXPECT_EQ(AnalyticsRevenueAds::GetNumberShowAds(3), 0);
    EXPECT_EQ(AnalyticsRevenueAds::GetRevenueCache(3), 0.0);
    EXPECT_EQ(AnalyticsRevenueAds::GetNumberShowAds(5), 3);
    EXPECT_EQ(AnalyticsRevenueAds::GetNumberShowAds(10), 3);

    // Counts persist: a new run completes the 5 threshold.
    Restart();
    // The stored count of 3 plus these two makes 5. If the count were lost in the restart, it
    // would only be 2 and no event would be sent.
    AnalyticsRevenueAds::SendEventAdsInter(Native(0.02));
    AnalyticsRevenueAds::SendEventAdsInter(Native(0.02));
    ASSERT_EQ(CountBackend("ad_impression_threshold_5"), 1);
    EXPECT_EQ(TextOf(Find(LastBackendEvent("ad_impression_threshold_5")->parameters, "ad_platform")),
              "googleAdmob");
}

// Repeats one native impression, killing the game at a different write each time. After every kill
// the stored values must be those from before the impression or those from after it, with no
// mixture.
TEST_F(RevenueTest, AnImpressionKilledAtAnyWriteMovesEveryCounterOrNone) {
    testsupport::KillTrial trial;
    // The engine goes first, so that nothing it still holds or writes can end up in the emptied
    // data folder.
    trial.closeGame = [this] {
        engine_.reset();
        testsupport::ResetDataFolder(dataFolder());
    };
    trial.start = [this] { RestartEngine(); };
    trial.act = [] {
        Pelican::AdReports::SendNativeRevenue(Native(0.25));
        return true;
    };
    int counted = 0;
    trial.check = [&](int killedAfter) {
        // Starts again from the data folder, so the checks read what was really stored and not
        // values left in memory.
        RestartEngine();
        // One counter decides which state is expected. The other counts, the revenue sums and the
        // lifetime value must then agree with it.
        const bool moved = AnalyticsRevenueAds::GetNumberShowAds(3) == 1;
        for (int t : {3, 5, 10}) {
            EXPECT_EQ(AnalyticsRevenueAds::GetNumberShowAds(t), moved ? 1 : 0) << t;
            EXPECT_NEAR(AnalyticsRevenueAds::GetRevenueCache(t), moved ? 0.25 : 0.0, 1e-6) << t;
        }
        EXPECT_NEAR(TaiChi2::LTV_ADS(), moved ? 0.25f : 0.0f, 1e-6f);
        // Zero stands for the run that was not killed, which must always count the impression.
        if (killedAfter == 0) {
            EXPECT_TRUE(moved);
        }
        counted += moved;
    };
    // Three counts, three sums and the lifetime value are seven values, and the commit makes at
    // least eight writes.
    EXPECT_GT(testsupport::KillAtEveryWrite(trial), 7);  // every counter and the commit
    // A kill at any write before the commit must leave the impression uncounted, so more than two
    // counted runs would mean that values became visible too early.
    EXPECT_EQ(counted, 2);                               // killed after the commit, and unkilled
}

TEST_F(RevenueTest, ImpressionSendsRealtimeEventsAndMultipliedAttributionRevenue) {
    SetRemoteConfig(R"({"config_multi_rev_to_AF": "1.5"})");
    StartGameService();
    AnalyticsRevenueAds::SendEvent(Inter(0.02));
    for (const char* name : {"ad_impression_corvid", "ad_impression"}) {
        const auto* event = LastBackendEvent(name);
        ASSERT_NE(event, nullptr) << name;
        // Compares names in order, so both events must carry the same parameters in the same
        // sequence.
        EXPECT_EQ(Names(event->parameters),
                  (std::vector<std::string>{"ad_platform", "ad_source", "ad_unit_name", "currency", "value",
                                            "placement", "country_code", "ad_format"}));
        // The backend gets the plain revenue. The 1.5 multiplier applies only to attribution,
        // where 0.02 becomes 0.03 and 0.04 becomes 0.06.
        EXPECT_EQ(DoubleOf(Find(event->parameters, "value")), 0.02);
    }
    AnalyticsRevenueAds::SendEvent(Native(0.04));
    // This spelling differs from the "googleAdmob" of the threshold events, so the two cannot
    // share one constant.
    EXPECT_EQ(TextOf(Find(LastBackendEvent("ad_impression")->parameters, "ad_platform")), "GoogleAdMob");
    AnalyticsRevenueAds::SendRevAOA(0.02);

    const auto& records = Attribution().AdRevenues();
    ASSERT_EQ(records.size(), 3u);
    EXPECT_NEAR(records[0].revenue, 0.03, 1e-9);
    EXPECT_EQ(records[0].monetizationNetwork, "AppLovin");
    // The records follow the order of the calls, and the mediated and native impressions must name
    // different mediation networks.
    EXPECT_NE(records[0].mediationNetwork, records[1].mediationNetwork);
    EXPECT_NEAR(records[1].revenue, 0.06, 1e-9);
    EXPECT_EQ(records[2].monetizationNetwork, "appopenads");
    EXPECT_EQ(records[2].revenue, 0.02);  // app-open revenue is never multiplied
}

// The taichi events one impression sent, with their values.
class TaichiTest : public RevenueTest {
protected:
    // Remembers the event count before sending, so the result holds only the events of this
    // impression, in the order they went out. A taichi event without a double value would appear
    // with -1.
    std::vector<std::pair<std::string, double>> Impression(double revenue) {
        uint64_t before = Backend().Events().Count();
        AnalyticsRevenueAds::SendEvent(Inter(revenue));
        std::vector<std::pair<std::string, double>> sent;
        for (const auto& e : Backend().Events().Since(before)) {
            // Searching backwards from position 0 can match only at the start, which makes this a
            // prefix test.
            if (e.name.rfind("taichi_", 0) == 0)
                sent.emplace_back(e.name, DoubleOf(Find(e.parameters, "value")));
        }
        return sent;
    }
    static std::vector<std::string> NamesOf(const std::vector<std::pair<std::string, double>>& sent) {
        std::vector<std::string> names;
        for (const auto& e : sent) names.push_back(e.first);
        return names;
    }
};

TEST_F(TaichiTest, EachTierIsSentOnceButTheLastWithEveryImpression) {
    SetRemoteConfig(
        R"({"thresholds_rev_ads_taichi": [{"Revenue": 0.1, "Multiples": 1}, {"Revenue": 0.3, "Multiples": 1}]})");
    StartGameService();
    // One impression of 0.35 passes both tiers, 0.1 and 0.3, at once.
    auto sent = Impression(0.35);
    EXPECT_NEAR(TaiChi2::LTV_ADS(), 0.35f, 1e-6);
    // Tier 1 by itself, then tier 2 with its cascade down to tier 1 at its own threshold.
    ASSERT_EQ(NamesOf(sent), (std::vector<std::string>{"taichi_iaa_1", "taichi_iaa_2", "taichi_iaa_1"}));
    // A tier reports the lifetime value, here 0.35, while the lower tier sent in its cascade
    // reports its own threshold, 0.1.
    EXPECT_NEAR(sent[0].second, 0.35, 1e-6);
    EXPECT_NEAR(sent[1].second, 0.35, 1e-6);
    EXPECT_NEAR(sent[2].second, 0.1, 1e-6);
    EXPECT_TRUE(TaiChi2::IsTracked("taichi_iaa_1_1"));

    // The last tier goes out again with its cascade; tier 1 alone does not.
    for (int i = 0; i < 2; ++i) {
        sent = Impression(0.1);
        ASSERT_EQ(NamesOf(sent), (std::vector<std::string>{"taichi_iaa_2", "taichi_iaa_1"})) << i;
        // The lifetime value goes on growing: 0.35 + 0.1 gives 0.45, and the next impression gives
        // 0.55.
        EXPECT_NEAR(sent[0].second, 0.45 + 0.1 * i, 1e-6);
        EXPECT_NEAR(sent[1].second, 0.1, 1e-6);
    }
}

// Every threshold counts as reached at its exact value.
TEST_F(TaichiTest, AThresholdIsReachedAtItsExactValue) {
    // 0.25 and 0.5 are exact in binary, so two impressions of 0.25 add up to exactly 0.5 with no
    // rounding. The 2.0 tier stays out of reach, which keeps the 0.5 tier from being the last one.
    SetRemoteConfig(R"({"thresholds_rev_ads_taichi": [{"Revenue": 0.25, "Multiples": 1},
                                                      {"Revenue": 0.5, "Multiples": 1},
                                                      {"Revenue": 2.0, "Multiples": 1}],
                        "thresholds_taichi_top": {"Threashold": [{"Revenue": 0.5, "Top": 20}],
                                                  "Threshold_Mix": [{"Revenue": 0.5, "Top": 40}]}})");
    StartGameService();
    EXPECT_EQ(NamesOf(Impression(0.25)), (std::vector<std::string>{"taichi_iaa_1"}));
    // At exactly 0.5 the second tier and both top thresholds are reached together, and the tiers
    // go out before the tops.
    EXPECT_EQ(NamesOf(Impression(0.25)),
              (std::vector<std::string>{"taichi_iaa_2", "taichi_iaa_1", "taichi_020_top20_threshold",
                                        "taichi_020_top40_threshold_mix"}));
}

TEST_F(TaichiTest, TopThresholdsFireOnTheirAccumulatorAndMixOnEveryImpressionAfterItsCrossing) {
    SetRemoteConfig(R"({"thresholds_taichi_top": {"Threashold": [{"Revenue": 0.5, "Top": 20}],
                                                   "Threshold_Mix": [{"Revenue": 0.3, "Top": 40}]}})");
    StartGameService();
    // 0.2 is below both limits, 0.3 for the mix and 0.5 for the top.
    EXPECT_TRUE(Impression(0.2).empty());
    // The crossing reports the lifetime value; every later impression its own revenue.
    auto sent = Impression(0.2);
    ASSERT_EQ(NamesOf(sent), (std::vector<std::string>{"taichi_020_top40_threshold_mix"}));
    EXPECT_NEAR(sent[0].second, 0.4, 1e-6);
    EXPECT_TRUE(TaiChi2::IsTracked("LTV_Taichi_Threshold_Mix_40"));
    sent = Impression(0.2);
    // The total is now 0.6. The top threshold reports that sum, while the mix, already crossed,
    // reports only this impression's 0.2.
    ASSERT_EQ(NamesOf(sent),
              (std::vector<std::string>{"taichi_020_top20_threshold", "taichi_020_top40_threshold_mix"}));
    EXPECT_NEAR(sent[0].second, 0.6, 1e-6);
    EXPECT_NEAR(sent[1].second, 0.2, 1e-6);
    // The accumulator goes back to zero. The 0.1 above the 0.5 limit is not carried over.
    EXPECT_NEAR(TaiChi2::GetLTVADSThresholdTaichi(20), 0.0f, 1e-6);
    for (int i = 0; i < 3; ++i) {
        sent = Impression(0.05);
        ASSERT_EQ(NamesOf(sent), (std::vector<std::string>{"taichi_020_top40_threshold_mix"})) << i;
        EXPECT_NEAR(sent[0].second, 0.05, 1e-6);
    }
    // The accumulator counts on from its reset: 0.15 so far.
    EXPECT_NEAR(TaiChi2::GetLTVADSThresholdTaichi(20), 0.15f, 1e-6);
}

TEST_F(RevenueTest, BeforeTheRemoteConfigOnlyTheLifetimeValueMoves) {
    // The game service is never started here, so there are no thresholds to compare with. The flag
    // separates ad revenue from purchase revenue, and only the first 0.25 is added.
    TaiChi2::TrackingLTVTaiChi(0.25f, true);
    TaiChi2::TrackingLTVTaiChi(0.25f, false);  // purchase revenue is not tracked
    EXPECT_NEAR(TaiChi2::LTV_ADS(), 0.25f, 1e-6);
    for (const auto& name : BackendEventNames()) EXPECT_NE(name.rfind("taichi_", 0), 0u);
}

}  // namespace
}  // namespace analyticstest
