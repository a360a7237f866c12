/*
 * Checks the static analytics calls and the small services beside them: in-app review, saving to
 * the gallery and the legacy remote configuration. Direct events reach the backend only once the
 * game service has started, and events sent by name also depend on a remote switch. That switch
 * has to be written before the service starts. The review and gallery parts set the simulated
 * platform's answers and then read the log and its counters.
 */
#include "engine/sdk/platform/SimulatedAndroidBridge.h"
#include "engine/sdk/platform/SimulatedReviewService.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/CorvidRemoteConfig.h"
#include "services/analytics/ReviewInAppController.h"
#include "services/analytics/SaveImage2AndroidGallery.h"
#include "tests/services/analytics/AnalyticsServicesFixture.h"

namespace analyticstest {
namespace {

class AnalyticsFacadeTest : public AnalyticsServicesTest {};

TEST_F(AnalyticsFacadeTest, DirectEventsWaitForTheServiceAndNamedEventsForTheRemoteSwitch) {
    // Before the service is ready direct events are dropped without a console line.
    Analytics::LogEventSpendStamp(20, "open_blind_bag", 80);
    EXPECT_FALSE(log_.Contains("EventSpendStamp"));

    StartGameService();
    // The same call as before the start, so only the service being ready can explain the different
    // result.
    Analytics::LogEventSpendStamp(20, "open_blind_bag", 80);
    const auto* spend = LastBackendEvent("spend");
    ASSERT_NE(spend, nullptr);
    EXPECT_EQ(Names(spend->parameters),
              (std::vector<std::string>{"currency", "volume", "position", "total"}));
    // Reading the value as a 64-bit integer throws if the total was sent as a floating-point
    // number or as text.
    EXPECT_EQ(std::get<int64_t>(Find(spend->parameters, "total")->value), 80);
    Analytics::LogEventUnlockItem(2, "sofa");
    EXPECT_EQ(Names(LastBackendEvent("unlock_item")->parameters),
              (std::vector<std::string>{"chapter", "item_id"}));

    // With the default remote switch a named event is only written to the console.
    Analytics::LogEventByName("event_login_D3");
    EXPECT_EQ(CountBackend("event_login_D3"), 0);
    // This variant does not consult the switch, so it is sent under the same default that held
    // back the event above.
    Analytics::LogEventByNameMKT("event_played_games_3");
    EXPECT_EQ(CountBackend("event_played_games_3"), 1);
}

TEST_F(AnalyticsFacadeTest, NamedEventsGoOutWhenTheRemoteSwitchIsOff) {
    // The setting turns sending off, so "false" is the value that lets named events through.
    SetRemoteConfig(R"({"config_off_fire_old_by_name_event": "false"})");
    StartGameService();
    Analytics::LogEventByName("x");
    EXPECT_EQ(CountBackend("x"), 1);
}

TEST_F(AnalyticsFacadeTest, UserPropertiesAndVideoSpendGoThroughTheHub) {
    StartGameService();
    Analytics::SetUserType("pro");
    Analytics::LogEventSpendVideo(1, "video_skip_LVL_LUDO");
    // Gives the hub frames to pass the property and the event on before the backend is read.
    RunFrames(2);
    EXPECT_EQ(Backend().UserProperties().at("user_type"), "pro");
    EXPECT_EQ(CountBackend("corvid_spend_item"), 1);
}

TEST_F(AnalyticsFacadeTest, AReviewLaunchesOrCallsBackAndTheGalleryValidatesThenSavesByTheVersionsMethod) {
    auto* review = dynamic_cast<engine::sdk::SimulatedReviewService*>(&Services().review());
    ASSERT_NE(review, nullptr);
    // Makes the review request fail, which must run the callback once instead of launching the
    // review.
    review->SetRequestError(engine::sdk::ReviewErrorCode::NetworkError);
    auto* controller = E().CreateObject("Review")->AddComponent<ReviewInAppController>();
    int failures = 0;
    controller->ShowReview([&] { ++failures; });
    RunSeconds(1.0);
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(log_.Contains("Erro Review Inapp "));

    using Format = SaveImage2AndroidGallery::PictureOutputFormat;
    // Only the eight-byte PNG signature. That is enough here, because the checks below depend on
    // the data being empty or not and on the file name.
    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    EXPECT_FALSE(SaveImage2AndroidGallery::SaveImageToAndroidGallery({}, "a.png", Format::PNG));
    EXPECT_TRUE(log_.Contains("The input data is not valid. Please check the data and try again."));
    // A name without an extension is refused, and so is one whose extension is not supported, even
    // when the requested format is PNG.
    EXPECT_FALSE(SaveImage2AndroidGallery::SaveImageToAndroidGallery(png, "picture", Format::PNG));
    EXPECT_FALSE(SaveImage2AndroidGallery::SaveImageToAndroidGallery(png, "a.gif", Format::PNG));
    EXPECT_TRUE(log_.Contains("The image output format is not supported."));

    // A request that succeeds launches the store's flow; Android 10 (version 29) on saves the new way.
    review->SetRequestError(engine::sdk::ReviewErrorCode::NoError);
    controller->ShowReview(nullptr);
    RunSeconds(1.0);
    // Exactly one launch in the whole test, so the failed request earlier launched nothing.
    EXPECT_EQ(review->LaunchCount(), 1);
    auto* android = dynamic_cast<engine::sdk::SimulatedAndroidBridge*>(&Services().android());
    ASSERT_NE(android, nullptr);
    Services().gallery().SetPicturesFolder(dataFolder() + "/Pictures");
    // The two versions lie on either side of the boundary: 28 must take the old method and 29 the
    // new one.
    for (int version : {28, 29}) {
        android->SetAnswer(SaveImage2AndroidGallery::kBuildVersionClass, "SDK_INT", int32_t{version});
        // Cleared on each pass so that the message found belongs to this version.
        log_.Clear();
        EXPECT_TRUE(SaveImage2AndroidGallery::SaveImageToAndroidGallery(png, "a.png", Format::PNG));
        EXPECT_TRUE(log_.Contains(version >= 29 ? "Save image to Android gallery by new method."
                                                : "Save image to Android gallery by old method."))
            << version;
    }
}

TEST_F(AnalyticsFacadeTest, LegacyRemoteConfigAnswersDefaultsWithoutItsInitialisation) {
    SetRemoteConfig(R"({"config_capping_time_inter_ads": "12"})");
    StartGameService();
    // The fetched value is 12, but this older configuration was never initialised, so the caller's
    // default of 30 comes back.
    EXPECT_EQ(CorvidRemoteConfig::GetFloatConfig("config_capping_time_inter_ads", 30.0f), 30.0f);
    const std::map<std::string, std::string> loaded = {{"n", "1"}, {"two", "2"}, {"bad", "x1"}};
    CorvidRemoteConfig::OnLoadConfig(&loaded);
    EXPECT_TRUE(CorvidRemoteConfig::PlayfabBoolConfig("n", false));
    // The default is true, yet the answer is false: a value that is present but not 1 does not
    // fall back to the default.
    EXPECT_FALSE(CorvidRemoteConfig::PlayfabBoolConfig("two", true));  // only the integer 1 is true
    // "x1" is not a number, so the default of 4 is returned instead of an error or a partly read
    // value.
    EXPECT_EQ(CorvidRemoteConfig::PlayfabIntConfig("bad", 4), 4);
}

// The cached configuration is read once per app run: an app restarted in the same process reads its own.
TEST_F(AnalyticsFacadeTest, LegacyRemoteConfigReadsEachRunsOwnCachedConfiguration) {
    for (const char* value : {"1", "2"}) {
        // Restarts before the second value is stored, so that it goes into the new run's
        // preferences. Without the restart the first run's configuration would still be in use and
        // "1" would come back.
        if (std::string(value) == "2") Restart();
        E().prefs().SetString("CONFIG_CACHED", std::string(R"({"n": ")") + value + R"("})");
        CorvidRemoteConfig::RemoteConfigFirebaseInit();
        EXPECT_EQ(CorvidRemoteConfig::PlayfabStringConfig("n", "none"), value);
    }
}

}  // namespace
}  // namespace analyticstest
