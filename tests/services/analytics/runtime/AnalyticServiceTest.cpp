/*
 * Drives the analytics hub through whole app runs on the simulated engine and checks what the
 * simulated backend and attribution SDK receive. A test builds the hub with MakeHub, sets up
 * special conditions, starts it, then sends reports through the hub or the level builder. The
 * checks cover start-up order, the cache for early reports, the guard that keeps one failing
 * sender from blocking the rest, and the totals for levels, items, videos and sessions. Those
 * totals sit behind static controllers and survive Restart, so the ratios sent at a start come
 * from earlier runs.
 */
#include <fstream>
#include <stdexcept>

#include "engine/device/SimulatedDeviceServices.h"
#include "services/analytics/runtime/helpers/LevelHelper.h"
#include "services/analytics/runtime/helpers/LevelLogBuilder.h"
#include "services/analytics/runtime/tracking/levels/LevelMetricsController.h"
#include "services/analytics/runtime/tracking/userid/UserIdController.h"
#include "tests/services/analytics/runtime/AnalyticsRuntimeFixture.h"

namespace analyticstest {
namespace {

using rt::Tracking::Levels::LevelMetricsController;

// A sender that fails at everything, to show that the others still get every report.
class ThrowingSender : public rt::IServiceLogger {
public:
    bool throwOnInitialize = false;
    // Reports, properties and user ids that reached this sender and threw. Start-up and the
    // identifier request are not counted.
    int calls = 0;
    rt::AsyncTask<> Initialize() override {
        if (throwOnInitialize) throw std::runtime_error("start exploded");
        return rt::AsyncTask<>::FromResult();
    }
    rt::AsyncTask<rt::ExtraParam> GetInstallId() override {
        return rt::AsyncTask<rt::ExtraParam>::FromResult(rt::ExtraParam("thrower_id", "T"));
    }
    void SubscribeProgress(const rt::ProgressParam&, const rt::ExtraParams&) override { Fail(); }
    void SubscribeResource(const rt::ResourceParam&, const rt::ExtraParams&) override { Fail(); }
    void SubscribeAds(const rt::AdsParam&, const rt::ExtraParams&) override { Fail(); }
    void SubscribeCustom(const rt::CustomParam&, bool) override { Fail(); }
    void SubscribeUserProperties(const std::pair<std::string, std::string>&) override { Fail(); }
    void SubscribeIAP(const rt::IAPParam&, const rt::ExtraParams&) override { Fail(); }
    void SubscribeTutorial(const rt::TutorialParam&, const rt::ExtraParams&) override { Fail(); }
    void SubscribeItem(const rt::ItemParam&, const rt::ExtraParams&) override { Fail(); }
    void SetUserId(const std::string&) override { Fail(); }
    void SubscribeShop(const rt::ShopParam&, const rt::ExtraParams&) override { Fail(); }

private:
    // Counts before throwing, so a test can tell that the hub delivered the call even though the
    // call failed.
    void Fail() {
        ++calls;
        throw std::runtime_error("sender exploded");
    }
};

// Builds a report for a fixed level 3. The mode is passed on exactly as given, because the level
// totals tell "main" from "Main", and the seconds stay 0 unless a test measures level time.
rt::ProgressParam Level(rt::StatusType status, const std::string& mode, double seconds = 0.0) {
    rt::ProgressParam p;
    p.Level = 3;
    p.GameMode = mode;
    p.Status = status;
    p.Duration = seconds;
    return p;
}

class AnalyticServiceTest : public AnalyticsRuntimeTest {};

TEST_F(AnalyticServiceTest, FirstStartSendsUserIdPropertiesSessionAndIdsInOrder) {
    auto* device = dynamic_cast<engine::device::SimulatedDeviceServices*>(&Services().device());
    ASSERT_NE(device, nullptr);
    // Set before the start, because install_version goes out during start-up; the expected table
    // below carries this 2.3.4.
    device->SetAppVersion("2.3.4");
    MakeHub();
    int ready = 0;
    // Subscribed before the start, since the callback fires in the middle of it. No session start
    // seen inside the callback and one seen afterwards together pin the order.
    hub_->SubscribeInitializedUserProperties([&] {
        ++ready;
        // Raised after the properties went out and before the session start.
        EXPECT_EQ(Backend().UserProperties().count("total_iap_value"), 1u);
        EXPECT_EQ(CountBackend("corvid_session_start"), 0);
    });
    StartHub();
    EXPECT_EQ(ready, 1);
    EXPECT_TRUE(hub_->IsInitialized());

    const std::string userId = rt::Tracking::UserId::UserIdController::UserId();
    EXPECT_EQ(Backend().UserId(), userId);
    EXPECT_EQ(Attribution().CustomerUserId(), userId);

    // The thirteen properties of a fresh install, in order, on the attribution side (which keeps order).
    const engine::sdk::StringTable expected = {{"days_playing", "1"},
                                               {"install_version", "2.3.4"},
                                               {"level_reach", "1"},
                                               {"user_type", "default"},
                                               {"days_since_installs", "0"},
                                               {"sum_watched_rewarded_ads", "0"},
                                               {"avg_watched_rewarded_ads", "0"},
                                               {"win_rate", "0"},
                                               {"avg_seconds_per_level", "0"},
                                               {"item_usage_ratio", "0"},
                                               {"avg_session_length", "0"},
                                               {"sessions_per_day", "0"},
                                               {"total_iap_value", "0"}};
    // Comparing the whole table also catches an extra, missing or moved property. The backend is
    // looked up by key, so that side proves the values only; its order is checked through the log
    // file below.
    EXPECT_EQ(Attribution().AdditionalData(), expected);
    for (const auto& [key, value] : expected) EXPECT_EQ(Backend().UserProperties().at(key), value) << key;

    // Stops the test here on a mismatch, because the pointer to the identifiers event is used
    // below without a null check.
    ASSERT_EQ(BackendEventNames(), (std::vector<std::string>{"corvid_session_start", "appsflyer_info"}));
    const auto* info = LastBackendEvent("appsflyer_info");
    EXPECT_EQ(Names(info->parameters),
              (std::vector<std::string>{"corvid_id", "apps_flyer_id", "engine_device_unique_id",
                                        "installation_id"}));
    EXPECT_EQ(std::get<std::string>(Find(info->parameters, "corvid_id")->value), userId);
    EXPECT_EQ(LevelMetricsController::TotalSessions(), 1);
    EXPECT_NE(E().Find("AnalyticObject"), nullptr);

    // What the backend would have sent, as its JSON-lines file records it.
    Backend().FlushLog();
    std::ifstream file(Backend().LogPath());
    std::vector<std::string> kinds;
    std::string line;
    while (std::getline(file, line)) {
        auto record = nlohmann::json::parse(line);
        std::string kind = record["kind"];
        // Events are listed by name and other records by kind, so one flat list can show how user
        // id, properties and events follow each other.
        kinds.push_back(kind == "event" ? record["name"].get<std::string>() : kind);
        if (kind == "event" && record["name"] == "appsflyer_info") {
            EXPECT_TRUE(record["params"].contains("engine_device_unique_id"));
        }
    }
    // Sixteen records in all: one user id, thirteen properties and two events.
    std::vector<std::string> expectedKinds = {"user_id"};
    expectedKinds.insert(expectedKinds.end(), 13, "user_property");
    expectedKinds.push_back("corvid_session_start");
    expectedKinds.push_back("appsflyer_info");
    EXPECT_EQ(kinds, expectedKinds);
}

TEST_F(AnalyticServiceTest, SecondInitializeStartsNoSecondSession) {
    MakeHub();
    // No frame runs between the first two calls, so the second one finds the start-up still under
    // way. All three tasks must succeed, while the session, the identifiers event, the SDK start
    // and the scene object each appear once.
    rt::AsyncTask<> first = hub_->Initialize();
    rt::AsyncTask<> early = hub_->Initialize();  // while the first start-up runs
    RunSeconds(1.0);
    rt::AsyncTask<> late = hub_->Initialize();  // after it (the lifetime-value tracker's call)
    RunSeconds(1.0);
    EXPECT_TRUE(first.Succeeded());
    EXPECT_TRUE(early.Succeeded());
    EXPECT_TRUE(late.Succeeded());
    EXPECT_EQ(CountBackend("corvid_session_start"), 1);
    EXPECT_EQ(CountBackend("appsflyer_info"), 1);
    EXPECT_EQ(LevelMetricsController::TotalSessions(), 1);
    EXPECT_EQ(Attribution().InitializeCount(), 1);
    EXPECT_EQ(E().FindObjectsOfType<rt::AnalyticObject>().size(), 1u);
}

TEST_F(AnalyticServiceTest, ReportsBeforeStartAreCachedAndFlushedAfterTheSessionStart) {
    MakeHub();
    // An id set before the start is dropped, not cached: the check near the end finds a different
    // id on the backend.
    hub_->SetUserId("ignored-before-start");
    hub_->SetUserProperty("mode", "first");
    // Before the start the first value of a key wins, so the backend ends up with "first". After
    // the start a later value does replace the earlier one there.
    hub_->SetUserProperty("mode", "second");
    hub_->LogProgressionEvent(Level(rt::StatusType::Start, "main"));
    rt::ExtraParams body;
    body.emplace_back("Key", "MixedCase");
    hub_->LogCustomEvent(rt::CustomParam("Cached_Custom", body), false);
    // Counted when made, not when flushed.
    EXPECT_EQ(LevelMetricsController::TotalStart(), 1);
    // The level start and the custom event. The user id and the properties set above are not part
    // of this count.
    EXPECT_EQ(hub_->CacheManager().PendingReports(), 2u);
    EXPECT_TRUE(Backend().Events().empty());

    // Called directly instead of through StartHub, whose full second would flush both reports and
    // hide the gap between them.
    hub_->Initialize();
    RunFrames(9);  // sender starts (0.1 s) and the end step: the first cached report goes out at once
    ASSERT_FALSE(BackendEventNames().empty());
    EXPECT_EQ(BackendEventNames().front(), "corvid_session_start");
    EXPECT_EQ(CountBackend("corvid_level_start"), 1);
    EXPECT_EQ(CountBackend("cached_custom"), 0);  // 100 ms later
    // Long enough to pass the 100 ms between two cached reports.
    RunSeconds(0.12);
    ASSERT_EQ(CountBackend("cached_custom"), 1);
    const auto* custom = LastBackendEvent("cached_custom");
    EXPECT_EQ(std::get<std::string>(Find(custom->parameters, "key")->value), "MixedCase");

    EXPECT_EQ(Backend().UserProperties().at("mode"), "first");
    EXPECT_NE(Backend().UserId(), "ignored-before-start");
    EXPECT_EQ(hub_->CacheManager().PendingReports(), 0u);
    // Still 1 after the flush: sending a cached report must not count the level a second time.
    EXPECT_EQ(LevelMetricsController::TotalStart(), 1);
}

TEST_F(AnalyticServiceTest, FailingSenderIsLoggedAndTheOthersGetEveryReport) {
    MakeHub();
    auto thrower = std::make_shared<ThrowingSender>();
    // MakeHub adds attribution, console and backend in that order, so this sender is number 4 of 4
    // in the log messages below.
    hub_->AddService(thrower);
    hub_->LogIAPEvent({});  // cached; flushed later through the same guard
    StartHub();
    // Start-up has already logged "sender exploded" several times; without clearing, the check
    // below would pass on those old lines.
    log_.Clear();

    rt::Helpers::LevelHelper::CreateLevelLogBuilder(*hub_).CreateStartLevel(1, "LVL_SAVE_DOGE").LogRequest();
    EXPECT_EQ(CountBackend("corvid_level_start"), 1);
    EXPECT_TRUE(log_.Contains("sender exploded"));
    EXPECT_TRUE(log_.Contains("  at SubscribeProgress of analytics sender 4 of 4"));
    // One user id, thirteen properties and the session start make 15, so a count above 15 proves
    // that ordinary reports arrived too, after all those failures.
    EXPECT_GT(thrower->calls, 15);  // user id, 13 properties, session start, reports

    // A record outside the catalogue fails in the real senders too; the hub logs and goes on.
    log_.Clear();
    rt::AdsParam bad;
    // No enumerator has this value, so a sender that maps the action to an event name has nothing
    // to map it to.
    bad.ActionType = static_cast<rt::AdsActionType>(42);
    hub_->LogAdsEvent(bad);
    EXPECT_TRUE(log_.Contains("ActionType"));
    hub_->LogCustomEvent(rt::CustomParam("after_bad"), true);
    EXPECT_EQ(CountBackend("after_bad"), 1);
    // Likewise a level report with a status outside the catalogue, whether or not attribution lets it by.
    for (bool attribution : {false, true}) {
        auto config = std::make_shared<rt::AppsFlyer::AppsFlyerConfig>();
        config->Enable = attribution;
        // The config is replaced on a running hub and takes effect for the next report. Sender 1
        // is attribution and sender 3 the backend; attribution must refuse the bad status even
        // when it would have held the event back.
        rt::DefaultConfig::SetAppsFlyerConfig(config);
        log_.Clear();
        rt::ProgressParam badLevel;
        badLevel.Status = static_cast<rt::StatusType>(9);
        hub_->LogProgressionEvent(badLevel);
        EXPECT_TRUE(log_.Contains("at SubscribeProgress of analytics sender 1 of 4"));
        EXPECT_TRUE(log_.Contains("at SubscribeProgress of analytics sender 3 of 4"));
        EXPECT_TRUE(log_.Contains("is not a level status"));
    }
    // The config is set through static calls and not through the hub, so the default has to be put
    // back by hand.
    rt::DefaultConfig::Reset();
}

TEST_F(AnalyticServiceTest, SenderFailingToStartDoesNotStopTheStartUp) {
    MakeHub();
    auto thrower = std::make_shared<ThrowingSender>();
    thrower->throwOnInitialize = true;
    hub_->AddService(thrower);
    // Three faults at once, all in place before the start: a sender that throws, a backend
    // dependency that is unavailable and an installation id that cannot be had.
    Backend().SetDependencyStatus(engine::sdk::DependencyStatus::Unavailable);
    Backend().SetInstallationIdFails(true);
    StartHub();
    EXPECT_TRUE(hub_->IsInitialized());
    EXPECT_TRUE(log_.Contains("start exploded"));
    EXPECT_EQ(CountBackend("corvid_session_start"), 1);  // the backend sender still reports
    EXPECT_EQ(CountBackend("appsflyer_info"), 0);        // an identifier is missing
}

TEST_F(AnalyticServiceTest, LevelTotalsCountOnlyTheMainGameMode) {
    MakeHub();
    StartHub();
    hub_->LogProgressionEvent(Level(rt::StatusType::Start, "main"));
    hub_->LogProgressionEvent(Level(rt::StatusType::Win, "main", 12.5));
    // Neither this start nor the next one counts: the mode must be "main" in exactly this case,
    // and the 3 seconds of the other mode stay out of the total as well.
    hub_->LogProgressionEvent(Level(rt::StatusType::Start, "Main"));
    hub_->LogProgressionEvent(Level(rt::StatusType::Start, "LVL_SAVE_DOGE", 3));
    rt::Helpers::LevelHelper::CreateLevelLogBuilder(*hub_)
        .CreateQuitLevel(1, "main", engine::TimeSpan::FromSeconds(2))
        .LogRequest();
    rt::ItemParam spend;
    spend.FlowType = rt::FlowType::Spend;
    for (int i = 0; i < 3; ++i) hub_->LogItemEvent(spend);

    EXPECT_EQ(LevelMetricsController::TotalStart(), 1);
    EXPECT_EQ(LevelMetricsController::TotalWin(), 1);
    // 12.5 seconds from the win plus 2 from the quit. A level that was given up still adds its
    // time, although it is no win.
    EXPECT_FLOAT_EQ(LevelMetricsController::TotalLevelSeconds(), 14.5f);
    EXPECT_EQ(LevelMetricsController::TotalItems(), 3);

    // The next run reports the ratios.
    Restart();
    MakeHub();
    StartHub();
    // One win, 14.5 seconds and three items, each over a single level start. The session figure is
    // 1 and not 2, because the properties go out before the new run's session is counted.
    EXPECT_EQ(Backend().UserProperties().at("win_rate"), "1");
    EXPECT_EQ(Backend().UserProperties().at("avg_seconds_per_level"), "14.5");
    EXPECT_EQ(Backend().UserProperties().at("item_usage_ratio"), "3");
    EXPECT_EQ(Backend().UserProperties().at("sessions_per_day"), "1");
}

TEST_F(AnalyticServiceTest, UpdateLevelReachSendsOnlyARise) {
    MakeHub();
    StartHub();
    // Overwrites the value sent at start-up, so that any resend would show. A fresh install stands
    // at level 1: reporting 1 again leaves the marker, reporting 2 replaces it.
    hub_->SetUserProperty("level_reach", "marker");
    hub_->UpdateLevelReach(1);
    EXPECT_EQ(Backend().UserProperties().at("level_reach"), "marker");
    hub_->UpdateLevelReach(2);
    EXPECT_EQ(Backend().UserProperties().at("level_reach"), "2");
    EXPECT_EQ(rt::Tracking::LevelReaches::LevelReachController::LevelReach(), 2);
}

TEST_F(AnalyticServiceTest, DaysPlayingAndRewardedAverageAcrossRuns) {
    struct Run {
        double daysLater;
        int rewardedVideos;
        const char* daysPlaying;
        const char* average;  // as sent at the start of this run
    };
    // Three videos on day one, a fourth on day two, nothing after a ten-day gap.
    const Run runs[] = {{0, 3, "1", "0"}, {0.25, 0, "1", "3"}, {1, 1, "2", "3"}, {10, 0, "3", "2"}};
    for (const Run& run : runs) {
        // The offset is measured from the fixed start date, not from the previous run, so the last
        // run is ten days after the install, as days_since_installs confirms.
        Restart(run.daysLater);
        MakeHub();
        StartHub();
        EXPECT_EQ(Backend().UserProperties().at("days_playing"), run.daysPlaying) << run.daysLater;
        EXPECT_EQ(Backend().UserProperties().at("avg_watched_rewarded_ads"), run.average) << run.daysLater;
        for (int i = 0; i < run.rewardedVideos; ++i) {
            rt::AdsParam reward;
            reward.ActionType = rt::AdsActionType::RewardReceived;
            // Both fields matter: it is a received reward on a rewarded video that raises the
            // total.
            reward.AdsType = rt::AdsType::Rewarded;
            hub_->LogAdsEvent(reward);
        }
    }
    EXPECT_EQ(rt::Tracking::RewardedAds::RewardedAdsController::WatchedRewardedAds(), 4);
    EXPECT_EQ(Backend().UserProperties().at("days_since_installs"), "10");
}

TEST_F(AnalyticServiceTest, SessionSecondsCountEachForegroundStretchOnce) {
    MakeHub();
    StartHub();
    RunSeconds(10.0);
    // Pausing closes the running stretch and adds it to the total at once, so the value can be
    // read before the app quits.
    E().SetApplicationPaused(true);
    float afterPause = LevelMetricsController::TotalSessionSeconds();
    EXPECT_NEAR(afterPause, 11.0f, 0.2f);  // the start-up second and ten more
    RunSeconds(5.0);                       // in the background
    E().Quit();                            // quitting while paused adds nothing more
    EXPECT_FLOAT_EQ(LevelMetricsController::TotalSessionSeconds(), afterPause);

    // A resume starts a fresh stretch that the quit counts.
    Restart();
    MakeHub();
    StartHub();
    // The pause books the start-up second and the resume opens a new stretch. The total read just
    // before the quit therefore lacks the 4 seconds, and the difference shows that Quit adds them.
    E().SetApplicationPaused(true);
    E().SetApplicationPaused(false);
    RunSeconds(4.0);
    float before = LevelMetricsController::TotalSessionSeconds();
    E().Quit();
    EXPECT_NEAR(LevelMetricsController::TotalSessionSeconds() - before, 4.0f, 0.1f);
}

}  // namespace
}  // namespace analyticstest
