/*
 * Checks a SimulatedAttributionSdk by what its listener receives and by the JSON lines it writes
 * to a temporary folder. The calls follow a fixed order: Initialize hands over the key, the app id
 * and the listener, Start then begins tracking, and PumpFor delivers the callbacks. The fixture's
 * listener turns every callback into one tagged string in a shared list, so the order across
 * different callbacks can be compared as well. The masking of secrets and the parsing of callback
 * data are static functions and are tested without an instance.
 */
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/sdk/platform/SimulatedAttributionSdk.h"
#include "tests/engine/sdk/platform/PlatformTestSupport.h"

using engine::sdk::AttributionSdk;
using engine::sdk::ConversionListener;
using engine::sdk::SimulatedAttributionSdk;
using platformtest::PumpFor;

namespace {

// The key has 22 characters and the app id 10, so their masked forms start with 18 and 6
// asterisks.
constexpr const char* kDevKey = "Ab3dE5fG7hJ9kL1mN3pQ5r";
constexpr const char* kAppId = "1234567890";

class AttributionSdkTest : public ::testing::Test {
protected:
    AttributionSdkTest() { clock.SetUtcNow(engine::DateTime(2026, 3, 1)); }

    // The prefix tells which callback ran. The lambdas capture the fixture, so the listener is
    // usable only while the test object lives.
    ConversionListener Listener() {
        ConversionListener l;
        l.onConversionDataSuccess = [this](const std::string& d) { received.push_back("conversion:" + d); };
        l.onConversionDataFail = [this](const std::string& e) { received.push_back("conversion-fail:" + e); };
        l.onAppOpenAttribution = [this](const std::string& d) { received.push_back("open:" + d); };
        l.onAppOpenAttributionFailure = [this](const std::string& e) {
            received.push_back("open-fail:" + e);
        };
        return l;
    }

    platformtest::TempFolder folder;
    engine::MainThreadDispatcher dispatcher;
    engine::Clock clock;
    SimulatedAttributionSdk sdk{dispatcher, clock, folder.Path()};
    std::vector<std::string> received;
};

TEST(AttributionMask, KeepsOnlyTheLastFourCharacters) {
    // Masking keeps the length. Text of four characters or fewer is hidden completely, since
    // showing its last four would show all of it: "12345" becomes "*2345", but "1234" becomes
    // "****".
    const std::pair<std::string, std::string> cases[] = {
        {kDevKey, std::string(18, '*') + "pQ5r"}, {"12345", "*2345"}, {"1234", "****"}, {"", ""}};
    for (const auto& [secret, masked] : cases)
        EXPECT_EQ(AttributionSdk::MaskSecret(secret), masked) << secret;
}

TEST_F(AttributionSdkTest, NeverRevealsTheDeveloperKeyOrAppId) {
    platformtest::LogCapture log;
    // Debug logging makes the SDK mention the key in the log; without it, the search of the log
    // below would prove little.
    sdk.SetDebug(true);
    sdk.Initialize(kDevKey, kAppId, Listener());
    sdk.Start();
    sdk.LogEvent("level_win", {{"level", "3"}});
    PumpFor(dispatcher, 1.0);

    // The flush comes before the raw read so that the search covers what the calls above recorded.
    sdk.FlushLog();
    std::string file = platformtest::ReadFile(sdk.LogPath());
    // Both outputs are searched, the SDK's own file and the captured engine log.
    for (const std::string& text : {file, log.All()}) {
        EXPECT_EQ(text.find(kDevKey), std::string::npos);
        EXPECT_EQ(text.find(kAppId), std::string::npos);
    }
    auto lines = platformtest::ReadJsonLines(sdk.LogPath());
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0]["kind"], "init");
    EXPECT_EQ(lines[0]["dev_key"], std::string(18, '*') + "pQ5r");
    EXPECT_EQ(lines[0]["app_id"], "******7890");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, std::string(18, '*') + "pQ5r"))
        << "debug logging names the key masked";
}

TEST_F(AttributionSdkTest, ConversionDataArrivesAfterStartOnTheMainThread) {
    sdk.Initialize(kDevKey, kAppId, Listener());
    sdk.Start();
    // Start itself must not call the listener; the conversion data waits for the dispatcher.
    EXPECT_TRUE(received.empty());
    PumpFor(dispatcher, 1.0);
    ASSERT_EQ(received.size(), 1u);
    // The first 11 characters are the "conversion:" tag added by the listener; the JSON text
    // follows them.
    EXPECT_EQ(AttributionSdk::CallbackDataToTable(received[0].substr(11)).at("af_status"), "Organic");

    // A second Start asks for conversion data again, and this time the answer is the error set
    // here.
    sdk.SetConversionError("timeout");
    sdk.Start();
    sdk.SimulateAppOpenAttribution(R"({"link":"x"})");
    sdk.SimulateAppOpenAttributionFailure("no link");
    PumpFor(dispatcher, 1.0);
    // The list was not cleared, so the first entry is still the earlier success, followed by the
    // three new callbacks in the order they were triggered.
    EXPECT_EQ(received,
              (std::vector<std::string>{"conversion:" + received[0].substr(11), "conversion-fail:timeout",
                                        R"(open:{"link":"x"})", "open-fail:no link"}));
}

TEST_F(AttributionSdkTest, StartBeforeInitializeTracksNothing) {
    platformtest::LogCapture log;
    sdk.Start();
    PumpFor(dispatcher, 1.0);
    // The refused Start leaves the SDK not started, and the reason appears only in the log, as the
    // call returns nothing that is checked.
    EXPECT_FALSE(sdk.IsStarted());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "before Initialize"));
}

TEST_F(AttributionSdkTest, RecordsEveryCallInOrder) {
    sdk.Initialize(kDevKey, kAppId, Listener());
    sdk.SetCustomerUserId("user-1");
    sdk.Start();
    sdk.SetAdditionalData({{"mode", "tap"}, {"age", "12"}});
    sdk.LogEvent("level_win", {{"mode", "tap"}, {"level", "3"}});
    sdk.LogAdRevenue({"network_a", "mediation_b", "USD", 0.0125}, {{"placement", "it_w_next_pong"}});
    // Starts as false so that only a callback reporting a valid purchase can turn it true.
    bool valid = false;
    sdk.ValidateAndLogPurchase({"remove_ads", "1.99", "USD", "T-1", "receipt", "signature", "public-key"}, {},
                               [&](const auto& v) { valid = v.valid; });
    sdk.UpdateServerUninstallToken("token-9");
    PumpFor(dispatcher, 1.0);
    EXPECT_TRUE(valid);

    auto lines = platformtest::ReadJsonLines(sdk.LogPath());
    std::vector<std::string> kinds;
    for (const auto& l : lines) kinds.push_back(l["kind"]);
    // One line per call, in call order, with the kind naming the call.
    EXPECT_EQ(kinds, (std::vector<std::string>{"init", "customer_user_id", "start", "additional_data",
                                               "event", "ad_revenue", "purchase", "uninstall_token"}));
    // Sorted by name, "age" would come first.
    EXPECT_EQ(lines[3]["data"].begin().key(), "mode") << "additional data keeps its order";
    EXPECT_EQ(lines[4]["values"]["level"], "3");
    EXPECT_DOUBLE_EQ(lines[5]["revenue"].get<double>(), 0.0125);
    EXPECT_EQ(lines[6]["product_id"], "remove_ads");

    // The flag is still true from the first purchase, so reading false below also proves that the
    // second callback ran.
    sdk.SetPurchaseValid(false);
    sdk.ValidateAndLogPurchase({"coins", "0.99", "USD", "T-2", "", "", ""}, {},
                               [&](const auto& v) { valid = v.valid; });
    PumpFor(dispatcher, 1.0);
    EXPECT_FALSE(valid);
}

TEST_F(AttributionSdkTest, AttributionIdIsStableAcrossRestarts) {
    std::string id = sdk.GetAttributionId();
    EXPECT_FALSE(id.empty());
    // The second instance shares only the folder with the first, so an equal id must come from
    // what was stored there.
    SimulatedAttributionSdk restarted(dispatcher, clock, folder.Path());
    EXPECT_EQ(restarted.GetAttributionId(), id);
}

TEST(AttributionCallbackData, ReadsObjectsAndRefusesOtherText) {
    auto table = AttributionSdk::CallbackDataToTable(R"({"a":"x","b":true,"c":3})");
    // Booleans and numbers become their JSON text, because the table holds only strings.
    EXPECT_EQ(table, (std::map<std::string, std::string>{{"a", "x"}, {"b", "true"}, {"c", "3"}}));
    platformtest::LogCapture log;
    // Refused input gives an empty table, whether it is no JSON at all, valid JSON that is not an
    // object, or an object nested 75000 levels deep.
    EXPECT_TRUE(AttributionSdk::CallbackDataToTable("not json").empty());
    EXPECT_TRUE(AttributionSdk::CallbackDataToTable("[1]").empty());
    EXPECT_TRUE(AttributionSdk::CallbackDataToTable("{\"a\":" + std::string(75000, '[') +
                                                    std::string(75000, ']') + "}")
                    .empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "not a JSON object"));
}

}  // namespace
