/*
 * Runs the game service's start-up over simulated SDKs and checks what the app can see afterwards:
 * two readiness flags, typed remote values, stored preferences, backend events and log text.
 * Inputs such as remote values, the fetch behaviour or a stored ad record are planted before the
 * loading scene is loaded, because the start-up reads them as it runs. Time then has to be run
 * forward, since the flags go up only as the SDK callbacks arrive. Restart begins another run, in
 * which the backend's event counts start from zero.
 */
#include "core/data/AdInfo.h"
#include "engine/storage/Json.h"
#include "services/analytics/runtime/AnalyticService.h"
#include "services/analytics/runtime/RemoteConfigService.h"
#include "tests/services/analytics/AnalyticsServicesFixture.h"

namespace analyticstest {
namespace {

class GameServiceTest : public AnalyticsServicesTest {};

TEST_F(GameServiceTest, StartUpSetsBothFlagsAndGettersTurnRemoteOnlyThen) {
    // The values are written as JSON text and parsed by whichever getter asks: "7" becomes 7
    // through GetLongValue, "1.5" becomes 1.5 through GetDoubleValue.
    SetRemoteConfig(R"({"config_show_max": "true", "config_multi_rev_to_AF": "1.5", "test_long": "7",
                        "label": "remote"})");
    // The scene is loaded directly because StartGameService would also run two seconds and skip
    // past the state checked first.
    LoadScene("Loading", [](engine::Scene& s) { Pelican::BuildStartupAnalytics(s); });
    GameService* gs = GameService::Instance();
    ASSERT_NE(gs, nullptr);
    // Before the start-up has ended every getter answers its coded default.
    EXPECT_FALSE(gs->GetBoolValue("config_show_max", false));
    EXPECT_EQ(gs->GetDoubleValue("config_multi_rev_to_AF", 1.0), 1.0);

    RunSeconds(2.0);
    ASSERT_TRUE(gs->FirebaseInitialized);
    ASSERT_TRUE(gs->IsGetConfigDone);
    ASSERT_NE(gs->RemoteConfigService(), nullptr);
    // The default passed in differs from the remote value here and in the next lines, so a getter
    // that fell back would be noticed.
    EXPECT_TRUE(gs->GetBoolValue("config_show_max", false));
    EXPECT_EQ(gs->GetDoubleValue("config_multi_rev_to_AF", 1.0), 1.5);
    EXPECT_EQ(gs->GetLongValue("test_long", 0), 7);
    EXPECT_EQ(gs->GetStringValue("label", "coded"), "remote");
    EXPECT_EQ(gs->GetStringValue("missing_key", "coded"), "coded");
    EXPECT_EQ(gs->GetLongValue("config_multi_rev_to_AF", 3), 3);  // a fraction is no integer
    // The remote flag is stored for the ad layer.
    EXPECT_EQ(E().prefs().GetInt("IsShowMAX", 0), 1);
    EXPECT_TRUE(log_.Contains("Fetch result: True"));
    EXPECT_TRUE(log_.Contains("longValue 7"));

    // Both flags are needed: without the hub's user properties a getter keeps its default.
    gs->FirebaseInitialized = false;
    EXPECT_FALSE(gs->GetBoolValue("config_show_max", false));
}

TEST_F(GameServiceTest, FailedFetchStillEndsTheStartUpWithDefaults) {
    SetRemoteConfig(R"({"config_show_max": "true"})");
    Backend().SetFetchBehaviour(engine::sdk::SimulatedAnalyticsBackend::FetchBehaviour::Fail);
    GameService* gs = StartGameService();
    ASSERT_NE(gs, nullptr);
    // The flag means that the fetch has ended, not that it succeeded; code waiting on it must cope
    // with defaults.
    EXPECT_TRUE(gs->IsGetConfigDone);
    EXPECT_TRUE(gs->FirebaseInitialized);
    EXPECT_FALSE(gs->GetBoolValue("config_show_max", false));
    // The fallback of -1 tells a stored 0 apart from a key that was not written.
    EXPECT_EQ(E().prefs().GetInt("IsShowMAX", -1), 0);
    EXPECT_TRUE(log_.Contains("Fetch result: False"));
}

TEST_F(GameServiceTest, FetchThatNeverAnswersLeavesTheConfigFlagDown) {
    Backend().SetFetchBehaviour(engine::sdk::SimulatedAnalyticsBackend::FetchBehaviour::NeverComplete);
    GameService* gs = StartGameService(3.0);
    ASSERT_NE(gs, nullptr);
    EXPECT_TRUE(gs->FirebaseInitialized);
    EXPECT_FALSE(gs->IsGetConfigDone);
    // The default here is true, so a getter that answered a plain false while the config is
    // missing would fail.
    EXPECT_TRUE(gs->GetBoolValue("config_main_stream_relax_game", true));
}

TEST_F(GameServiceTest, StoredLastAdIsReportedOnceAndCleared) {
    // Plays the part of an earlier run that left a record behind. Its type 4 is reported as
    // "interstitial" and its network name in lower case.
    E().prefs().SetString("LastAdInfo", engine::ToJsonText(Pelican::AdInfo{"it_home_LVL_LUDO", 4, "AdMob"}));
    StartGameService();
    EXPECT_EQ(CountBackend("corvid_ad_cameback"), 1);
    const auto* event = LastBackendEvent("corvid_ad_cameback");
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(Names(event->parameters), (std::vector<std::string>{"location", "type", "source", "platform"}));
    EXPECT_EQ(std::get<std::string>(Find(event->parameters, "type")->value), "interstitial");
    EXPECT_EQ(std::get<std::string>(Find(event->parameters, "source")->value), "admob");
    // The fallback "x" shows that the key still exists with an empty text instead of being
    // deleted.
    EXPECT_EQ(E().prefs().GetString("LastAdInfo", "x"), "");

    Restart();
    StartGameService();
    EXPECT_EQ(CountBackend("corvid_ad_cameback"), 0);
}

TEST_F(GameServiceTest, OneSessionPerRunAndTheTokenReachesAttribution) {
    GameService* gs = StartGameService();
    ASSERT_NE(gs, nullptr);
    // The lifetime-value tracker's second start hands the services over without a second session.
    EXPECT_EQ(CountBackend("corvid_session_start"), 1);
    EXPECT_EQ(E().prefs().GetInt("main_total_sessions", 0), 1);
    Backend().SetMessagingToken("token-42");
    RunSeconds(0.5);
    EXPECT_EQ(Attribution().UninstallToken(), "token-42");
}

TEST_F(GameServiceTest, AttributionSettingsAreNeverLoggedInFull) {
    GameService* gs = StartGameService();
    ASSERT_NE(gs, nullptr);
    // The lengths are pinned first because searching for an empty string matches at position 0 of
    // any line, which would make the searches below meaningless.
    ASSERT_EQ(gs->DevKey.size(), 22u);
    ASSERT_EQ(gs->AppIDIOS.size(), 10u);
    for (const std::string& line : log_.messages()) {
        EXPECT_EQ(line.find(gs->DevKey), std::string::npos) << line;
        EXPECT_EQ(line.find(gs->AppIDIOS), std::string::npos) << line;
    }
    // The log is flushed before the file is read, so that lines still held back are searched too.
    Attribution().FlushLog();
    std::ifstream file(Attribution().LogPath());
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text.find(gs->DevKey), std::string::npos);
}

}  // namespace
}  // namespace analyticstest
