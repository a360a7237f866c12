/*
 * Checks how values served by the simulated backend reach the game through the remote config
 * service. A test writes a JSON file into the data folder, runs a fetch and then reads values
 * through the typed getters, or reports a level to see whether the fetched attribution config lets
 * the event through. That config is held statically in DefaultConfig, so the tests also follow it
 * across a restart and through failed or malformed fetches.
 */
#include <fstream>

#include "services/analytics/runtime/RemoteConfigService.h"
#include "services/analytics/runtime/firebase/FirebaseRemoteConfigService.h"
#include "services/analytics/runtime/helpers/LevelHelper.h"
#include "tests/services/analytics/runtime/AnalyticsRuntimeFixture.h"

namespace analyticstest {
namespace {

// A small record to read from JSON; Fields pairs each key with the member that takes its value.
struct Tier {
    float Revenue = 0;
    int Multiples = 0;
    template <class V>
    void Fields(V& v) {
        v("Revenue", Revenue);
        v("Multiples", Multiples);
    }
};

class RemoteConfigServiceTest : public AnalyticsRuntimeTest {
protected:
    void SetUp() override {
        AnalyticsRuntimeTest::SetUp();
        NewService();
    }
    // Replaces the service, and with it the objects the old one had cached.
    void NewService() {
        remote_ = std::make_unique<rt::RemoteConfigService>(
            std::make_shared<fb::FirebaseRemoteConfigService>(engine::TimeSpan{}, std::nullopt));
    }
    // Replaces the whole file, so keys served earlier are gone. The stream is a temporary and
    // closes at the end of the statement, before a fetch can read the file.
    void ServeRemote(const std::string& json) {
        std::ofstream(dataFolder() + "/remote_config.json", std::ios::trunc) << json;
    }
    // Runs one fetch to its end; answers its result.
    bool FetchNow() {
        rt::AsyncTask<bool> fetch = remote_->Fetch();
        RunSeconds(1.0);
        EXPECT_TRUE(fetch.IsDone());
        return fetch.Result();
    }
    std::unique_ptr<rt::RemoteConfigService> remote_;
};

TEST_F(RemoteConfigServiceTest, FetchedAttributionConfigTurnsEventsOnFromTheNextReport) {
    MakeHub();
    StartHub();
    // The default config has attribution events switched off, so level 1 must not arrive there.
    rt::Helpers::LevelHelper::CreateLevelLogBuilder(*hub_).CreateStartLevel(1, "m").LogRequest();
    EXPECT_TRUE(AttributionEventNames().empty());

    ServeRemote(R"({"appsflyer_config":{"Enable":true,"UseInclude":false}})");
    EXPECT_TRUE(FetchNow());
    EXPECT_TRUE(log_.Contains("Remote data loaded and ready (last fetch time "));
    rt::Helpers::LevelHelper::CreateLevelLogBuilder(*hub_).CreateStartLevel(2, "m").LogRequest();
    // Only level 2 is listed: the report made before the fetch is not sent afterwards.
    EXPECT_EQ(AttributionEventNames(), (std::vector<std::string>{"corvid_level_start"}));
}

// The attribution config one app run fetched is not the next run's: restarted in the same process, the app
// sends nothing to attribution until its own fetch turns it on.
TEST_F(RemoteConfigServiceTest, ARestartedAppStartsOnTheDefaultAttributionConfig) {
    MakeHub();
    StartHub();
    ServeRemote(R"({"appsflyer_config":{"Enable":true,"UseInclude":false}})");
    ASSERT_TRUE(FetchNow());
    // The service goes before the engine it was made under is restarted; Restart drops the hub
    // itself.
    remote_.reset();
    Restart();
    NewService();
    MakeHub();
    StartHub();
    rt::Helpers::LevelHelper::CreateLevelLogBuilder(*hub_).CreateStartLevel(1, "m").LogRequest();
    EXPECT_TRUE(AttributionEventNames().empty());
    // The file is still in the data folder, so this fetch finds the same config without serving it
    // again.
    ASSERT_TRUE(FetchNow());
    rt::Helpers::LevelHelper::CreateLevelLogBuilder(*hub_).CreateStartLevel(2, "m").LogRequest();
    EXPECT_EQ(AttributionEventNames(), (std::vector<std::string>{"corvid_level_start"}));
}

TEST_F(RemoteConfigServiceTest, MalformedAttributionConfigKeepsTheDefaultAndIsLogged) {
    // The first is a string holding JSON that is cut off, the second an array in place of an
    // object.
    for (const char* bad : {R"({"appsflyer_config":"{\"Enable\":tru"})", R"({"appsflyer_config":[true]})"}) {
        SCOPED_TRACE(bad);
        remote_.reset();
        Restart();
        NewService();  // a fresh service without the object cache
        ServeRemote(bad);
        log_.Clear();
        EXPECT_FALSE(FetchNow());
        EXPECT_GE(log_.Count(engine::LogLevel::Error), 2);
        EXPECT_TRUE(log_.Contains("appsflyer_config"));
        // The config in force stays the default one instead of being half filled.
        EXPECT_FALSE(rt::DefaultConfig::AppsFlyerConfig()->Enable);
    }
}

TEST_F(RemoteConfigServiceTest, TypedGettersAnswerTheDefaultForWhatDoesNotParse) {
    // Numbers and flags are served as strings, so each getter has to parse its text.
    ServeRemote(R"({"fraction":"2.75","whole":"42","flag":"true","text":"Hello"})");
    EXPECT_EQ(remote_->GetLongValue("whole", 7), 7);  // nothing activated before the fetch
    EXPECT_TRUE(FetchNow());
    // "2.75" is not a whole number: the answer is the default 7, not 2.
    EXPECT_EQ(remote_->GetLongValue("fraction", 7), 7);
    EXPECT_DOUBLE_EQ(remote_->GetDoubleValue("fraction", 1.0), 2.75);
    EXPECT_EQ(remote_->GetLongValue("whole", 7), 42);
    EXPECT_TRUE(remote_->GetBoolValue("flag", false));
    // The default is true here, so a plain false for a missing key would show.
    EXPECT_TRUE(remote_->GetBoolValue("missing", true));
    EXPECT_EQ(remote_->GetStringValue("text", "d"), "Hello");
    EXPECT_EQ(remote_->GetStringValue("missing", "d"), "d");
    std::string value = "untouched";
    // A failed read also clears the output, so a caller cannot keep a default in that variable.
    EXPECT_FALSE(remote_->Backend().TryGetStringValue("missing", value));
    EXPECT_EQ(value, "");
}

TEST_F(RemoteConfigServiceTest, ObjectsAreReadOnceAndKeptByType) {
    ServeRemote(R"({"tiers":[{"Revenue":0.1,"Multiples":1},{"Revenue":0.3,"Multiples":2}]})");
    EXPECT_TRUE(FetchNow());
    auto tiers = remote_->GetObjectValue<std::vector<Tier>>("tiers");
    ASSERT_NE(tiers, nullptr);
    ASSERT_EQ(tiers->size(), 2u);
    EXPECT_FLOAT_EQ((*tiers)[1].Revenue, 0.3f);

    ServeRemote(R"({"tiers":[{"Revenue":9,"Multiples":9}]})");
    EXPECT_TRUE(FetchNow());
    // The new file has one tier, but the two read before it are still answered: a fetch does not
    // refresh an object that was already read.
    EXPECT_EQ(remote_->GetObjectValue<std::vector<Tier>>("tiers")->size(), 2u);  // the first object stays
    // The key holds a cached vector, so asking for a single Tier gives null instead of a wrong
    // cast.
    EXPECT_EQ(remote_->GetObjectValue<Tier>("tiers"), nullptr);                  // cached as another type
    EXPECT_EQ(remote_->GetObjectValue<Tier>("absent"), nullptr);
}

TEST_F(RemoteConfigServiceTest, FailedFetchYieldsFalseAndKeepsTheConfig) {
    Backend().SetFetchBehaviour(engine::sdk::SimulatedAnalyticsBackend::FetchBehaviour::Fail);
    // A failing backend ends the task with false; it does not leave it pending.
    EXPECT_FALSE(FetchNow());
    EXPECT_TRUE(log_.Contains("FetchAsync incomplete: Status 'Failure'"));
    EXPECT_FALSE(rt::DefaultConfig::AppsFlyerConfig()->Enable);
}

}  // namespace
}  // namespace analyticstest
