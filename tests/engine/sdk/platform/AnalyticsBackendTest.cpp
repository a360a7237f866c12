/*
 * Drives the simulated analytics backend through its event log, installation id, messaging token
 * and remote config, against a temporary folder and a clock set by hand. Requests answer through
 * the dispatcher, so a test makes its call, pumps, and only then reads what the callback stored.
 * Remote values pass through three stages: the JSON file stands in for the server, a fetch reads
 * it, and an activation makes the result visible to GetValue. Sent records go both to memory and
 * to a JSON lines file, and the tests compare the two.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include "engine/core/Clock.h"
#include "engine/sdk/platform/SimulatedAnalyticsBackend.h"
#include "tests/engine/sdk/platform/PlatformTestSupport.h"

using engine::DateTime;
using engine::TimeSpan;
using engine::sdk::ConfigValue;
using engine::sdk::ConfigValueSource;
using engine::sdk::FetchResult;
using engine::sdk::FetchStatus;
using engine::sdk::SimulatedAnalyticsBackend;
using platformtest::PumpFor;

namespace {

// Owns one backend with its own folder, dispatcher and clock for each test, so files and settings
// do not leak between tests. The helpers below turn the callback calls into plain return values by
// pumping before they return.
class AnalyticsBackendTest : public ::testing::Test {
protected:
    // Pumping is given only the dispatcher, so the clock stays at this instant until a test
    // advances it. That lets tests compare record times as exact text.
    AnalyticsBackendTest() { clock.SetUtcNow(DateTime(2026, 3, 1, 12, 0, 0)); }

    // Fetches with the given cache age, pumps, and answers the fetch result (none if it never completed).
    std::optional<FetchResult> Fetch(TimeSpan maxAge = {}) {
        std::optional<FetchResult> result;
        backend.FetchAsync(maxAge, [&](const FetchResult& r) { result = r; });
        PumpFor(dispatcher, 1.0);
        return result;
    }
    // False covers two outcomes: the backend reported that nothing was activated, or the callback
    // did not run within the pump.
    bool Activate() {
        bool activated = false;
        backend.ActivateAsync([&](bool a) { activated = a; });
        PumpFor(dispatcher, 1.0);
        return activated;
    }

    platformtest::TempFolder folder;
    engine::MainThreadDispatcher dispatcher;
    engine::Clock clock;
    // Declared last because it is built from the three members above: they exist before it and are
    // destroyed after it.
    SimulatedAnalyticsBackend backend{dispatcher, clock, folder.Path()};
};

TEST_F(AnalyticsBackendTest, SendsEventsPropertiesAndIdsInOrderToTheJsonLinesFile) {
    backend.LogEvent("level_win", {{"mode_play", "classic"}, {"level", int64_t{7}}, {"time_play", 12.5}});
    backend.SetUserProperty("mode", "tap");
    backend.SetUserId("user-42");
    backend.LogEvent("spend", {{"value", 2.0}, {"lives_used", 0}});
    {
        platformtest::LogCapture log;
        backend.LogEvent("", {});  // dropped with a warning
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "without a name"));
    }

    auto lines = platformtest::ReadJsonLines(folder.File(SimulatedAnalyticsBackend::kLogFileName));
    // Two events, one property and one user id. The nameless event must leave no line.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]["kind"], "event");
    EXPECT_EQ(lines[0]["name"], "level_win");
    EXPECT_EQ(lines[0]["time"], "2026-03-01 12:00:00");
    // Parameters keep their order and their types.
    const auto& params = lines[0]["params"];
    ASSERT_EQ(params.size(), 3u);
    // Shows that the order sent is kept: sorted by name, "level" would come first.
    EXPECT_EQ(params.begin().key(), "mode_play");
    EXPECT_EQ(params["mode_play"], "classic");
    // The type is checked apart from the value because the JSON library compares numbers across
    // types, so 7.0 would also equal 7.
    EXPECT_TRUE(params["level"].is_number_integer());
    EXPECT_EQ(params["level"], 7);
    EXPECT_TRUE(params["time_play"].is_number_float());
    EXPECT_EQ(lines[1]["kind"], "user_property");
    EXPECT_EQ(lines[1]["name"], "mode");
    EXPECT_EQ(lines[1]["value"], "tap");
    EXPECT_EQ(lines[2]["kind"], "user_id");
    EXPECT_EQ(lines[2]["id"], "user-42");
    EXPECT_EQ(lines[3]["name"], "spend");
    EXPECT_TRUE(lines[3]["params"]["value"].is_number_float()) << "a whole double stays a double";

    // Memory counts events alone, so two of the four lines appear here; the property is looked up
    // in its own map.
    ASSERT_EQ(backend.Events().size(), 2u);
    EXPECT_EQ(backend.UserProperties().at("mode"), "tap");
}

// Read as text: a parser would fold a name written twice into one.
TEST_F(AnalyticsBackendTest, ARepeatedParameterNameIsWrittenOnceInItsFirstPlaceWithTheLastValue) {
    // The repeat changes the type as well as the value, from whole 1 to 2.5, and "b" stands
    // between the two so that a move to the last place would show.
    backend.LogEvent("clash", {{"a", int64_t{1}}, {"b", "x"}, {"a", 2.5}});
    // Records are written off the calling thread, and this test opens the file directly, so the
    // queue has to be emptied first.
    engine::sdk::JsonLinesFile::FlushAll();
    std::ifstream in(folder.File(SimulatedAnalyticsBackend::kLogFileName));
    std::string line;
    ASSERT_TRUE(std::getline(in, line));
    EXPECT_EQ(line,
              R"({"kind":"event","time":"2026-03-01 12:00:00","name":"clash","params":{"a":2.5,"b":"x"}})");
}

// A long play sends events without end: memory keeps only the recent ones, the file every one.
TEST_F(AnalyticsBackendTest, MemoryKeepsTheRecentEventsAndTheFileEveryOne) {
    // Exceeding the limit by 40 pushes out the events numbered 0 to 39, which is why the oldest
    // one still in memory carries n = 40.
    const int sent = static_cast<int>(engine::sdk::RecentRecords<int>::kKept) + 40;
    for (int i = 0; i < sent; ++i) backend.LogEvent("tap", {{"n", int64_t{i}}});
    EXPECT_EQ(backend.Events().size(), engine::sdk::RecentRecords<int>::kKept);
    EXPECT_EQ(backend.Events().Count(), static_cast<uint64_t>(sent));
    EXPECT_EQ(std::get<int64_t>(backend.Events()[0].parameters[0].value), 40);
    // Since takes a position in the whole sequence sent, not an index into what is kept: from sent
    // - 2 there remain the events sent - 2 and sent - 1.
    auto last = backend.Events().Since(static_cast<uint64_t>(sent - 2));
    ASSERT_EQ(last.size(), 2u);
    EXPECT_EQ(std::get<int64_t>(last[1].parameters[0].value), sent - 1);
    // Asking from a position already dropped gives what is still kept, without an error.
    EXPECT_EQ(backend.Events().Since(0).size(), engine::sdk::RecentRecords<int>::kKept);

    auto lines = platformtest::ReadJsonLines(folder.File(SimulatedAnalyticsBackend::kLogFileName));
    ASSERT_EQ(lines.size(), static_cast<size_t>(sent));
    // The file still starts with n = 0, which memory has let go.
    EXPECT_EQ(lines.front()["params"]["n"], 0);
}

TEST_F(AnalyticsBackendTest, AnswersArriveOnlyWhenTheDispatcherRuns) {
    backend.SetDependencyStatus(engine::sdk::DependencyStatus::Unavailable);
    std::optional<engine::sdk::DependencyStatus> status;
    std::optional<engine::sdk::InstallationIdResult> id;
    backend.CheckAndFixDependenciesAsync([&](engine::sdk::DependencyStatus s) { status = s; });
    backend.GetInstallationIdAsync([&](const engine::sdk::InstallationIdResult& r) { id = r; });
    // Neither callback may run inside the request itself; callers can rely on their own code
    // finishing first.
    EXPECT_FALSE(status.has_value());
    EXPECT_FALSE(id.has_value());
    PumpFor(dispatcher, 1.0);
    EXPECT_EQ(status, engine::sdk::DependencyStatus::Unavailable);
    // Stops the test here on failure, since the id is dereferenced below.
    ASSERT_TRUE(id && id->ok);

    // The installation id survives a restart; the failure knob fails the request.
    SimulatedAnalyticsBackend restarted(dispatcher, clock, folder.Path());
    restarted.GetInstallationIdAsync(
        [&](const engine::sdk::InstallationIdResult& r) { EXPECT_EQ(r.id, id->id); });
    // Set before anything is pumped, so the request made just above must still answer with the
    // stored id although both answers arrive in the same pump.
    restarted.SetInstallationIdFails(true);
    bool failed = false;
    restarted.GetInstallationIdAsync([&](const engine::sdk::InstallationIdResult& r) { failed = !r.ok; });
    PumpFor(dispatcher, 1.0);
    EXPECT_TRUE(failed);
}

TEST_F(AnalyticsBackendTest, MessagingTokenReachesSubscribersOnSubscribeAndOnChange) {
    std::vector<std::string> first, second;
    // The handle is kept to unsubscribe this one later; the second subscriber stays to show that
    // the others are unaffected.
    int a = backend.SubscribeTokenReceived([&](const std::string& t) { first.push_back(t); });
    backend.SubscribeTokenReceived([&](const std::string& t) { second.push_back(t); });
    PumpFor(dispatcher, 1.0);
    // Subscribing alone delivers the current token, with no change needed.
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0], backend.MessagingToken());
    backend.UnsubscribeTokenReceived(a);
    backend.SetMessagingToken("refreshed");
    PumpFor(dispatcher, 1.0);
    EXPECT_EQ(first.size(), 1u);
    // One call for the token at subscription and one for the change.
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(second[1], "refreshed");
}

TEST_F(AnalyticsBackendTest, RemoteValuesTakeOverDefaultsOnlyAfterActivation) {
    // No path is set here, so the backend finds this name in its own folder. The values mix types
    // on purpose: a number held as text and a nested object must both be readable later.
    folder.Write(
        "remote_config.json",
        R"({"config_show_max": true, "test_long": 42, "rate": "2.5", "attribution_config": {"Enable": true}})");
    bool defaultsSet = false;
    backend.SetDefaultsAsync({{"config_show_max", false}, {"only_default", int64_t{3}}},
                             [&](bool ok) { defaultsSet = ok; });
    PumpFor(dispatcher, 1.0);
    ASSERT_TRUE(defaultsSet);
    // The file already says true, but nothing has been fetched, so the default of false still
    // answers.
    EXPECT_EQ(backend.GetValue("config_show_max").Source(), ConfigValueSource::Default);
    EXPECT_FALSE(backend.GetValue("config_show_max").BooleanValue());

    auto result = Fetch();
    ASSERT_TRUE(result && result->ok);
    EXPECT_EQ(backend.LastFetchStatus(), FetchStatus::Success);
    EXPECT_EQ(backend.LastFetchTime(), clock.UtcNow());
    // This key has no default, so until activation it reads as if it were unknown.
    EXPECT_EQ(backend.GetValue("test_long").Source(), ConfigValueSource::Static) << "fetched, not yet active";

    EXPECT_TRUE(Activate());
    EXPECT_FALSE(Activate()) << "nothing new to activate";
    EXPECT_TRUE(backend.GetValue("config_show_max").BooleanValue());
    EXPECT_EQ(backend.GetValue("config_show_max").Source(), ConfigValueSource::Remote);
    EXPECT_EQ(backend.GetValue("test_long").LongValue(), 42);
    EXPECT_DOUBLE_EQ(backend.GetValue("rate").DoubleValue(), 2.5);
    // An object value is handed over as JSON text for the caller to parse.
    EXPECT_EQ(nlohmann::json::parse(backend.GetValue("attribution_config").StringValue())["Enable"], true);
    EXPECT_EQ(backend.GetValue("only_default").Source(), ConfigValueSource::Default);
    EXPECT_EQ(backend.GetValue("missing").Source(), ConfigValueSource::Static);
    EXPECT_EQ(backend.GetValue("missing").StringValue(), "");
    // Four remote keys plus "only_default". "config_show_max" is in both sets but counts once, and
    // asking for "missing" adds no key.
    EXPECT_EQ(backend.GetKeys().size(), 5u);
}

// BooleanValue answers false for text it does not recognise, such as "42", while the Try readings
// answer nothing, so a real 0 can be told from unreadable text.
TEST(ConfigValue, TypedReadingsOfText) {
    struct Case {
        const char* text;
        bool boolean;
        std::optional<int64_t> whole;
        std::optional<double> fraction;
    };
    // The edges of the number readings: outer spaces are ignored, the lowest 64-bit value fits,
    // "1e3" is a fraction reading only although its value is whole, and "12abc" is refused instead
    // of being read as 12.
    const Case cases[] = {
        {"true", true, std::nullopt, std::nullopt},
        {"On", true, std::nullopt, std::nullopt},
        {"1", true, 1, 1.0},
        {"0", false, 0, 0.0},
        {" 42 ", false, 42, 42.0},
        {"-9223372036854775808", false, INT64_MIN, -9223372036854775808.0},
        {"3.75", false, std::nullopt, 3.75},
        {"1e3", false, std::nullopt, 1000.0},
        {"12abc", false, std::nullopt, std::nullopt},
        {"", false, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        ConfigValue v(c.text, ConfigValueSource::Remote);
        EXPECT_EQ(v.BooleanValue(), c.boolean) << c.text;
        EXPECT_EQ(v.TryLong(), c.whole) << c.text;
        EXPECT_EQ(v.TryDouble(), c.fraction) << c.text;
    }
}

TEST_F(AnalyticsBackendTest, MalformedOrMissingRemoteFileFailsTheFetchAndKeepsActiveValues) {
    folder.Write("remote_config.json", R"({"key": "first"})");
    // Sets up a good active value first, so each failing case below has something it could wrongly
    // replace.
    ASSERT_TRUE(Fetch()->ok);
    ASSERT_TRUE(Activate());

    struct Case {
        const char* text;  // null: the file is removed
        const char* expectedError;
    };
    // Nested deeper than any stack can print: refused at the parse, not crashed on later.
    const std::string deep = "{\"key\": " + std::string(75000, '[') + std::string(75000, ']') + "}";
    const Case cases[] = {
        {R"({"key": "second",)", "not valid JSON"},
        {deep.c_str(), "nested deeper"},
        {R"(["key", "second"])", "must hold a JSON object"},
        {nullptr, "is missing"},
    };
    backend.SetRemoteConfigPath(folder.File("remote_config.json"));  // now the file must exist
    for (const Case& c : cases) {
        if (c.text) {
            folder.Write("remote_config.json", c.text);
        } else {
            std::filesystem::remove(folder.File("remote_config.json"));
        }
        // Made anew for each case, so a message from an earlier case cannot satisfy the check.
        platformtest::LogCapture log;
        auto result = Fetch();
        ASSERT_TRUE(result.has_value());
        EXPECT_FALSE(result->ok);
        EXPECT_EQ(backend.LastFetchStatus(), FetchStatus::Failure);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.expectedError)) << log.All();
        // A failed fetch leaves nothing waiting, so activation reports false and "first" stays in
        // force.
        EXPECT_FALSE(Activate());
        EXPECT_EQ(backend.GetValue("key").StringValue(), "first");
    }
}

// With no path set, a missing file counts as a server without values and the fetch succeeds; once
// a path is set, as in the test above, the same absence is a failure.
TEST_F(AnalyticsBackendTest, WithoutAnyRemoteFileTheServerHasNoValues) {
    auto result = Fetch();
    ASSERT_TRUE(result && result->ok);
    Activate();
    EXPECT_TRUE(backend.GetKeys().empty());
}

TEST_F(AnalyticsBackendTest, FetchKnobsFailOrHangForGood) {
    backend.SetFetchBehaviour(SimulatedAnalyticsBackend::FetchBehaviour::Fail);
    auto failed = Fetch();
    ASSERT_TRUE(failed.has_value());
    EXPECT_FALSE(failed->ok);
    EXPECT_FALSE(failed->error.empty());

    backend.SetFetchBehaviour(SimulatedAnalyticsBackend::FetchBehaviour::NeverComplete);
    bool called = false;
    backend.FetchAsync({}, [&](const FetchResult&) { called = true; });
    // Pumps far longer than the other tests do, to show that the answer is withheld and not merely
    // slow.
    PumpFor(dispatcher, 120.0, 0.5);
    EXPECT_FALSE(called);
    EXPECT_EQ(backend.LastFetchStatus(), FetchStatus::Pending);
}

TEST_F(AnalyticsBackendTest, FetchWithinTheCacheAgeDoesNotAskTheServer) {
    folder.Write("remote_config.json", R"({"k": 1})");
    // The first fetch has no earlier result to reuse, so it asks the server whatever the cache age
    // and accounts for the count of 1 below.
    ASSERT_TRUE(Fetch(TimeSpan::FromHours(1))->ok);
    folder.Write("remote_config.json", R"({"k": 2})");
    // Half of the allowed hour. The file now holds 2, so reading 1 after activation proves that
    // the second fetch did not open it.
    clock.Advance(30 * 60);
    ASSERT_TRUE(Fetch(TimeSpan::FromHours(1))->ok);
    EXPECT_EQ(backend.NetworkFetchCount(), 1);
    Activate();
    EXPECT_EQ(backend.GetValue("k").LongValue(), 1);

    ASSERT_TRUE(Fetch(TimeSpan{})->ok);  // a zero cache age always asks
    EXPECT_EQ(backend.NetworkFetchCount(), 2);
    Activate();
    EXPECT_EQ(backend.GetValue("k").LongValue(), 2);
}

// Does without the fixture, whose backend would live until the end of the test; here it must be
// gone while the dispatcher still runs.
TEST(AnalyticsBackendLifetime, CallbacksOfADestroyedBackendAreDropped) {
    platformtest::TempFolder folder;
    engine::MainThreadDispatcher dispatcher;
    engine::Clock clock;
    bool called = false;
    {
        SimulatedAnalyticsBackend backend(dispatcher, clock, folder.Path());
        backend.FetchAsync({}, [&](const FetchResult&) { called = true; });
        backend.SubscribeTokenReceived([&](const std::string&) { called = true; });
    }
    // Both answers were still outstanding when the backend was destroyed. One flag serves the
    // fetch and the token, so either callback arriving fails the test.
    PumpFor(dispatcher, 1.0);
    EXPECT_FALSE(called);
}

}  // namespace
