/*
 * Runs the currency converter against a loopback HTTP server that plays the rate feed. Each test
 * scripts the answers of up to four addresses, drives a download through engine frames until it
 * ends, then checks the converted amounts, the log, the requests the server counted and the rates
 * kept in the preferences. The fetcher that holds the hosts is static and shared by all
 * converters, so set-up has to point it at the server after the base fixture has pointed it at a
 * dead port.
 */
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/StoreBackup.h"
#include "services/analytics/runtime/DefaultJsonSerializer.h"
#include "services/analytics/runtime/tracking/levels/LevelMetricsController.h"
#include "tests/services/analytics/runtime/AnalyticsRuntimeFixture.h"

namespace analyticstest {
namespace {

using rt::Currencies::CurrencyConverter;
using testsupport::LocalHttpServer;
using testsupport::ScriptedResponse;

// Rates are units per dollar, so an amount is divided by its rate: 50000 vnd / 25000 = 2 dollars
// and 3 eur / 0.5 = 6. The last three entries are rates that cannot be used: zero, negative and
// not a number.
constexpr const char* kFeed =
    R"({"date":"2024-03-01","usd":{"usd":1,"vnd":25000,"eur":0.5,"zero":0,"neg":-3,"bad":"x"}})";
// The four paths stand in the order the fetcher tries them: the small file on both hosts first,
// then the full file on both.
constexpr const char* kCdnMin = "/cdn/v1/currencies/usd.min.json";
constexpr const char* kMirrorMin = "/mirror/v1/currencies/usd.min.json";
constexpr const char* kCdnFull = "/cdn/v1/currencies/usd.json";
constexpr const char* kMirrorFull = "/mirror/v1/currencies/usd.json";

class CurrencyConverterTest : public AnalyticsRuntimeTest {
protected:
    void SetUp() override {
        AnalyticsRuntimeTest::SetUp();
        ASSERT_TRUE(server_.Start());
        // Has to follow the base set-up, which sets both hosts to an unused port. The base
        // tear-down does so again, so later tests do not inherit this server's address.
        CurrencyConverter::Fetcher().SetHosts(server_.Url("/cdn"), server_.Url("/mirror"));
        // Short, so that an address that hangs costs half a second instead of the fixture's two.
        CurrencyConverter::Fetcher().SetRequestTimeoutSeconds(0.5);
    }
    std::unique_ptr<CurrencyConverter> MakeConverter() {
        return std::make_unique<CurrencyConverter>(std::make_shared<rt::DefaultJsonSerializer>());
    }
    // Runs the download to its end; answers its result.
    std::optional<bool> Download(CurrencyConverter& converter, double realSeconds = 5.0) {
        // The server answers from another thread, so frames must keep running while the task
        // waits. An empty result means the download did not end in time; false means it ended
        // without usable rates.
        rt::AsyncTask<bool> task = converter.LoadCurrencyDataAsync();
        if (!RunUntil([&] { return task.IsDone(); }, realSeconds)) return std::nullopt;
        return task.Result();
    }
    LocalHttpServer server_;
};

TEST_F(CurrencyConverterTest, GoodFeedConvertsAndSurvivesARestart) {
    server_.Route(kCdnMin, ScriptedResponse::Answer(200, kFeed));
    auto converter = MakeConverter();
    EXPECT_FALSE(converter->HasRates());
    // The order matters: the dollar conversion must leave the log without the message that the
    // dong conversion then adds.
    EXPECT_FLOAT_EQ(converter->ConvertToUSD("usd", 2.99f), 2.99f) << "dollars need no rate";
    EXPECT_FALSE(log_.Contains("Currency data not loaded."));
    EXPECT_EQ(converter->ConvertToUSD("VND", 50000), 0.0f);  // nothing loaded yet
    EXPECT_TRUE(log_.Contains("Currency data not loaded."));
    ASSERT_EQ(Download(*converter), std::optional<bool>(true));
    // The feed's codes are lower case, yet "vnd", "EUR" and "USD" all find their rate.
    EXPECT_FLOAT_EQ(converter->ConvertToUSD("vnd", 50000), 2.0f);
    EXPECT_FLOAT_EQ(converter->ConvertToUSD("EUR", 3), 6.0f);
    EXPECT_FLOAT_EQ(converter->ConvertToUSD("USD", 4.5f), 4.5f);
    // The first address served, so the second was not asked.
    EXPECT_EQ(server_.RequestCount(kMirrorMin), 0);
    EXPECT_EQ(E().prefs().GetString(CurrencyConverter::PlayerPrefsKey), kFeed);
    // The download ends with a save point: the last-known-good copy holds the rates at once.
    E().prefs().FinishBackgroundWork();
    // Reads the backup file from disk into a separate map, so rates held only in memory would not
    // pass.
    engine::PreferenceRows::Map copy;
    std::string error;
    ASSERT_TRUE(engine::StoreBackup::Load(engine::StoreBackup::PathFor(E().prefs().FilePath()), copy, error))
        << error;
    EXPECT_EQ(copy.count(CurrencyConverter::PlayerPrefsKey), 1u);

    // No download follows the restart, so the new converter can only have its rates from the
    // preferences.
    converter.reset();
    Restart();
    auto restarted = MakeConverter();
    EXPECT_TRUE(restarted->HasRates());
    EXPECT_FLOAT_EQ(restarted->ConvertToUSD("vnd", 25000), 1.0f);
}

TEST_F(CurrencyConverterTest, UnusableRatesAreRejectedNotDividedBy) {
    server_.Route(kCdnMin, ScriptedResponse::Answer(200, kFeed));
    MakeHub();
    ASSERT_EQ(Download(hub_->CurrencyConverter()), std::optional<bool>(true));
    // "gbp" is missing from the feed altogether; the other three are present with a rate that
    // cannot divide.
    for (const char* code : {"zero", "neg", "bad", "gbp"}) {
        SCOPED_TRACE(code);
        log_.Clear();
        EXPECT_FALSE(hub_->CurrencyConverter().TryConvertToUSD(code, 10).has_value());
        EXPECT_EQ(log_.Count(engine::LogLevel::Error), 1);
        // Comes after the error count, so whatever this call logs does not disturb it.
        hub_->IncreaseUserIAPValue(code, 10);
    }
    // None of the four refused amounts was added, which leaves the total at exactly zero.
    EXPECT_EQ(rt::Tracking::Levels::LevelMetricsController::TotalIAP(), 0.0f);
    hub_->IncreaseUserIAPValue("VND", 50000);
    EXPECT_FLOAT_EQ(rt::Tracking::Levels::LevelMetricsController::TotalIAP(), 2.0f);
}

TEST_F(CurrencyConverterTest, FailingAddressesFallBackInOrder) {
    // The first answers 404, the second hangs past the request timeout, the third hangs up, the fourth
    // serves.
    server_.Route(kCdnMin, ScriptedResponse::Answer(404, "missing"));
    // Three seconds against the half-second limit: the good body arrives too late to count, and
    // the next address is asked.
    server_.Route(kMirrorMin, ScriptedResponse::Delayed(3.0, kFeed));
    server_.Route(kCdnFull, ScriptedResponse::Hangup());
    server_.Route(kMirrorFull, ScriptedResponse::Answer(200, kFeed));
    auto converter = MakeConverter();
    ASSERT_EQ(Download(*converter), std::optional<bool>(true));
    // One request each: a pass moves on after a failure and does not repeat an address.
    for (const char* path : {kCdnMin, kMirrorMin, kCdnFull, kMirrorFull})
        EXPECT_EQ(server_.RequestCount(path), 1) << path;
    EXPECT_TRUE(log_.Contains("HTTP 404 from " + server_.Url(kCdnMin)));
    EXPECT_TRUE(log_.Contains("Error from " + server_.Url(kMirrorMin)));
    EXPECT_TRUE(log_.Contains("Success from: " + server_.Url(kMirrorFull)));
}

TEST_F(CurrencyConverterTest, MalformedFeedKeepsTheRatesAndTheCache) {
    // Stored before the converter is made, because the converter reads the cache when it is built.
    E().prefs().SetString(CurrencyConverter::PlayerPrefsKey, R"({"date":"old","usd":{"vnd":20000}})");
    server_.Route(kCdnMin, ScriptedResponse::Answer(200, "<html>not a feed</html>"));
    auto converter = MakeConverter();
    // Status 200 is not enough: a body that does not parse ends the download with false.
    ASSERT_EQ(Download(*converter), std::optional<bool>(false));
    EXPECT_TRUE(log_.Contains("Error fetching currency data: "));
    EXPECT_FLOAT_EQ(converter->ConvertToUSD("vnd", 40000), 2.0f);  // the cached rates
    EXPECT_EQ(converter->Data()->date, "old");
    EXPECT_NE(E().prefs().GetString(CurrencyConverter::PlayerPrefsKey).find("old"), std::string::npos);
}

TEST_F(CurrencyConverterTest, MalformedCacheIsDiscarded) {
    // Broken JSON, an object without the "usd" table, and an array where an object is expected.
    for (const char* cached : {"{not json", R"({"date":"x"})", "[1,2]"}) {
        SCOPED_TRACE(cached);
        E().prefs().SetString(CurrencyConverter::PlayerPrefsKey, cached);
        log_.Clear();
        auto converter = MakeConverter();
        EXPECT_FALSE(converter->HasRates());
        EXPECT_TRUE(log_.Contains("Failed to parse cached currency data: "));
        // The bad text is removed, so the next start does not trip over it again.
        EXPECT_FALSE(E().prefs().HasKey(CurrencyConverter::PlayerPrefsKey));
    }
}

TEST_F(CurrencyConverterTest, RetriesEveryDelayAndGivesUpAtTheLimit) {
    // Nothing routed: every address answers 404.
    rt::AsyncTask<std::optional<std::string>> fetch =
        CurrencyConverter::Fetcher().FetchCurrencyDataAsync(2, 1000);
    // A request to the last address marks the end of the first pass.
    ASSERT_TRUE(RunUntil([&] { return server_.RequestCount(kMirrorFull) == 1; }));
    EXPECT_FALSE(fetch.IsDone());
    EXPECT_EQ(server_.RequestCount(kCdnMin), 1);  // the second pass waits for the delay
    // Steps past the delay of 1000 ms between the two attempts.
    RunSeconds(1.1);
    ASSERT_TRUE(RunUntil([&] { return fetch.IsDone(); }));
    EXPECT_FALSE(fetch.Result().has_value());
    EXPECT_EQ(server_.RequestCount(kCdnMin), 2);
    EXPECT_TRUE(log_.Contains("[Attempt #2] Trying all URLs..."));
    EXPECT_TRUE(log_.Contains("All URLs failed on attempt #2."));
    EXPECT_TRUE(log_.Contains("Retry limit reached. Giving up."));
}

}  // namespace
}  // namespace analyticstest
