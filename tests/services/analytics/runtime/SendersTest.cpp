/*
 * Checks the exact event names, parameter order, value types and letter case that each sender
 * produces for the same report. The fixture lets every attribution event through, starts the hub
 * and remembers how many events each simulated SDK holds by then, so tests see only what they
 * caused themselves. Reports enter through the helper classes or the hub and are read back from
 * both SDKs: typed values on the backend, texts behind the user properties on the attribution
 * side. Other tests cover the attribution filter, repeated parameter names, impression thresholds,
 * the console output and the conversion data callback.
 */
#include <fstream>

#include "services/analytics/runtime/firebase/FirebaseAdsPref.h"
#include "services/analytics/runtime/helpers/AdsHelper.h"
#include "services/analytics/runtime/helpers/ItemHelper.h"
#include "services/analytics/runtime/helpers/LevelHelper.h"
#include "services/analytics/runtime/helpers/PurchaseHelper.h"
#include "services/analytics/runtime/helpers/SelectContentHelper.h"
#include "tests/services/analytics/runtime/AnalyticsRuntimeFixture.h"

namespace analyticstest {
namespace {

using Param = engine::sdk::AnalyticsParameter;
using Value = std::variant<std::string, int64_t, double>;

// The hub started with every attribution event let through, the senders' logs cleared.
class SendersTest : public AnalyticsRuntimeTest {
protected:
    // The order matters: the config and the device id file must be in place before StartHub,
    // because the identifiers event goes out during start-up and one test reads it on both sides.
    void SetUp() override {
        AnalyticsRuntimeTest::SetUp();
        EnableAllAttributionEvents();
        // A device id with capitals, to see where identifiers keep their case.
        std::ofstream(dataFolder() + "/device_unique_id.txt") << "Device-ABC";
        MakeHub();
        StartHub();
        // Marks where the start-up events end. The New...Events methods return only what came
        // after these counts.
        firstBackendEvent_ = Backend().Events().Count();
        firstAttributionEvent_ = Attribution().Events().Count();
    }
    std::vector<engine::sdk::SimulatedAnalyticsBackend::LoggedEvent> NewBackendEvents() {
        return Backend().Events().Since(firstBackendEvent_);
    }
    std::vector<engine::sdk::SimulatedAttributionSdk::LoggedEvent> NewAttributionEvents() {
        return Attribution().Events().Since(firstAttributionEvent_);
    }
    // The attribution event's own values, after the user properties it carries in front.
    static engine::sdk::StringTable OwnValues(const engine::sdk::StringTable& values) {
        // Skips the thirteen properties of a fresh install. The table must hold at least that many
        // entries, and a property added to the start-up set or by a test would shift this offset.
        return {values.begin() + 13, values.end()};
    }
    uint64_t firstBackendEvent_ = 0;
    uint64_t firstAttributionEvent_ = 0;
};

TEST_F(SendersTest, LevelReportsFollowTheCatalogueOnBothSenders) {
    using rt::Helpers::LevelHelper;
    // The four reports share level and mode, so the events differ only in what each outcome adds.
    // Nothing is sent until LogRequest.
    LevelHelper::CreateLevelLogBuilder(*hub_).CreateStartLevel(4, "LVL_KNIFE_HIT").AddOption1(1).LogRequest();
    LevelHelper::CreateLevelLogBuilder(*hub_)
        .CreateWinLevel(4, "LVL_KNIFE_HIT", engine::TimeSpan::FromSeconds(12.5))
        .AddStatistic(7, 2, 1)
        .AddOption1(0)
        .AddExtraParams({rt::ExtraParam("Theme", "Night"), rt::ExtraParam("Score", 3.5)})
        .LogRequest();
    LevelHelper::CreateLevelLogBuilder(*hub_)
        .CreateQuitLevel(4, "LVL_KNIFE_HIT", engine::TimeSpan::FromSeconds(3))
        .LogRequest();
    LevelHelper::CreateLevelLogBuilder(*hub_)
        .CreateLoseLevel(4, "LVL_KNIFE_HIT", engine::TimeSpan::FromSeconds(3), "TIME_OUT")
        .LogRequest();

    auto events = NewBackendEvents();
    // The checks below index into the list, so a wrong count has to end the test here.
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].name, "corvid_level_start");
    EXPECT_EQ(Names(events[0].parameters), (std::vector<std::string>{"level", "mode_play", "option_1"}));
    // Comparing whole variants checks the type too: a level sent as the double 4.0 would fail.
    EXPECT_EQ(events[0].parameters[0].value, Value(int64_t{4}));
    EXPECT_EQ(events[0].parameters[1].value, Value(std::string("lvl_knife_hit")));

    EXPECT_EQ(events[1].name, "corvid_level_win");
    EXPECT_EQ(Names(events[1].parameters),
              (std::vector<std::string>{"lives_used", "hints_used", "moves_used", "time_play", "level",
                                        "mode_play", "option_1", "theme", "score"}));
    // AddStatistic takes moves, lives and hints as 7, 2, 1, while the event lists lives, hints and
    // moves. The different numbers would reveal a mix-up.
    EXPECT_EQ(events[1].parameters[0].value, Value(int64_t{2}));
    EXPECT_EQ(events[1].parameters[2].value, Value(int64_t{7}));
    EXPECT_EQ(events[1].parameters[3].value, Value(12.5));
    // An option set to 0 is sent, whereas one that was not set is left out, as in the quit event
    // below.
    EXPECT_EQ(events[1].parameters[6].value, Value(int64_t{0}));
    EXPECT_EQ(events[1].parameters[7].value, Value(std::string("night")));
    EXPECT_EQ(events[1].parameters[8].value, Value(3.5));

    // A quit has no event name of its own: it goes out as a lose with the reason "quit". A real
    // lose carries the caller's reason, lower-cased.
    EXPECT_EQ(events[2].name, "corvid_level_lose");
    EXPECT_EQ(Names(events[2].parameters),
              (std::vector<std::string>{"lives_used", "hints_used", "moves_used", "reason", "time_play",
                                        "check_point", "level", "mode_play"}));
    EXPECT_EQ(std::get<std::string>(Find(events[2].parameters, "reason")->value), "quit");
    EXPECT_EQ(std::get<std::string>(Find(events[3].parameters, "reason")->value), "time_out");

    // The attribution sender: texts, no option slots, the user properties first.
    auto attribution = NewAttributionEvents();
    ASSERT_EQ(attribution.size(), 4u);
    // The order of the table is part of the check, and OwnValues relies on the user properties
    // coming first.
    EXPECT_EQ(attribution[1].values.front().first, "days_playing");
    // The start was given option 1, yet only level and mode remain here, and the number 4 has
    // become text.
    EXPECT_EQ(OwnValues(attribution[0].values),
              (engine::sdk::StringTable{{"level", "4"}, {"mode_play", "lvl_knife_hit"}}));
    EXPECT_EQ(OwnValues(attribution[1].values), (engine::sdk::StringTable{{"lives_used", "2"},
                                                                          {"hints_used", "1"},
                                                                          {"moves_used", "7"},
                                                                          {"time_play", "12.5"},
                                                                          {"level", "4"},
                                                                          {"mode_play", "lvl_knife_hit"},
                                                                          {"theme", "night"},
                                                                          {"score", "3.5"}}));
}

TEST_F(SendersTest, AdvertisementItemPurchaseAndContentEvents) {
    using namespace rt::Helpers;
    // One call for each row of the expected table, in the same order. Capitals in the arguments
    // show which values get lower-cased.
    AdsHelper::LogAdButtonClicked(*hub_, "Revive_LVL_A", rt::AdsType::Rewarded, rt::AdsStatus::NoNetwork);
    AdsHelper::LogAdShowStart(*hub_, "it_home", rt::AdsType::AppOpen, "AppLovin", "AdMob");
    AdsHelper::LogAdShowCompleted(*hub_, "it_home", rt::AdsType::Interstitial, "AppLovin", "AdMob", 0.25,
                                  engine::TimeSpan::FromSeconds(5));
    AdsHelper::LogAdRewardReceived(*hub_, "Skin", rt::AdsType::Rewarded, "AppLovin", "Unity");
    ItemHelper::LogSpendItem(*hub_, "VIDEO", 1, "Skin");
    // The same spend again, to show that total runs on per item: 1 in the first event, 2 in the
    // second.
    ItemHelper::LogSpendItem(*hub_, "VIDEO", 1, "Skin");
    PurchaseHelper::LogFirstPurchase(*hub_, "No_Ads_Pack");
    PurchaseHelper::LogIAPAttempt(*hub_, "Star_Pack");
    PurchaseHelper::LogIAPFailed(*hub_, "No_Ads_Pack", "UserCancelled");
    SelectContentHelper::LogSelectContent(*hub_, "Skin_Red", "skin_select", "");

    // An event name with its parameters in the order they must appear.
    struct Expect {
        const char* name;
        std::vector<std::pair<const char*, Value>> params;
    };
    // Values are lower-cased throughout except for the currency, which stays "USD". Volumes,
    // totals and durations are doubles here, so 1.0 would not match an integer 1.
    const std::vector<Expect> expected = {
        {"corvid_ad_button_clicked",
         {{"status", std::string("nonetwork")},
          {"location", std::string("revive_lvl_a")},
          {"type", std::string("rewarded")}}},
        {"corvid_ad_displayed",
         {{"source", std::string("admob")},
          {"platform", std::string("applovin")},
          {"location", std::string("it_home")},
          {"type", std::string("appopen")}}},
        {"corvid_ad_hidden",
         {{"source", std::string("admob")},
          {"platform", std::string("applovin")},
          {"value", 0.25},
          {"duration", 5.0},
          {"currency", std::string("USD")},
          {"location", std::string("it_home")},
          {"type", std::string("interstitial")}}},
        {"corvid_ad_reward_received",
         {{"source", std::string("unity")},
          {"platform", std::string("applovin")},
          {"location", std::string("skin")},
          {"type", std::string("rewarded")}}},
        {"corvid_spend_item",
         {{"item_id", std::string("video")},
          {"volume", 1.0},
          {"position", std::string("skin")},
          {"total", 1.0}}},
        {"corvid_spend_item",
         {{"item_id", std::string("video")},
          {"volume", 1.0},
          {"position", std::string("skin")},
          {"total", 2.0}}},
        {"corvid_first_purchase", {{"product_id", std::string("no_ads_pack")}}},
        {"corvid_iap_attempt", {{"product_id", std::string("star_pack")}}},
        {"corvid_iap_failed",
         {{"product_id", std::string("no_ads_pack")}, {"reason", std::string("usercancelled")}}},
        {"corvid_select_content",
         {{"content_id", std::string("skin_red")},
          {"product_id", std::string("")},
          {"content_type", std::string("skin_select")}}},
    };
    auto events = NewBackendEvents();
    ASSERT_EQ(events.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(events[i].name, expected[i].name);
        // A parameter too many fails here, and the inner loop cannot run past the end of the
        // actual list.
        ASSERT_EQ(events[i].parameters.size(), expected[i].params.size());
        for (size_t k = 0; k < expected[i].params.size(); ++k) {
            EXPECT_EQ(events[i].parameters[k].name, expected[i].params[k].first);
            EXPECT_EQ(events[i].parameters[k].value, expected[i].params[k].second);
        }
    }
    // The total is looked up under the name as the caller wrote it, not under the lower-cased
    // item_id of the event.
    EXPECT_DOUBLE_EQ(ItemHelper::GetTotalItem("VIDEO", rt::FlowType::Spend), 2.0);
    EXPECT_EQ(rt::Tracking::Levels::LevelMetricsController::TotalItems(), 2);
    // One rewarded-video reward counted.
    EXPECT_EQ(rt::Tracking::RewardedAds::RewardedAdsController::WatchedRewardedAds(), 1);
    // The attribution sender writes the same values as text.
    auto attribution = NewAttributionEvents();
    ASSERT_EQ(attribution.size(), expected.size());
    EXPECT_EQ(Text(attribution[2].values, "value"), "0.25");
    // Index 5 is the second spend, whose running total 2.0 is written without decimals.
    EXPECT_EQ(Text(attribution[5].values, "total"), "2");
}

TEST_F(SendersTest, CustomEventsHonourLowerCasingOnlyOnTheBackend) {
    rt::ExtraParams body;
    body.emplace_back("Device_Id", "AbC-123");
    body.emplace_back("Count", int64_t{5});
    // The flag set to false keeps the case of values on the backend. Event and parameter names are
    // lower-cased there regardless, and the attribution side lower-cases the values as well.
    hub_->LogCustomEvent(rt::CustomParam("Corvid_Custom_Event", body), false);

    const auto* backend = LastBackendEvent("corvid_custom_event");
    ASSERT_NE(backend, nullptr);
    EXPECT_EQ(backend->parameters[0].name, "device_id");
    EXPECT_EQ(backend->parameters[0].value, Value(std::string("AbC-123")));
    EXPECT_EQ(backend->parameters[1].value, Value(int64_t{5}));
    auto attribution = NewAttributionEvents();
    ASSERT_EQ(attribution.size(), 1u);
    EXPECT_EQ(attribution[0].name, "corvid_custom_event");
    EXPECT_EQ(Text(attribution[0].values, "device_id"), "abc-123");
    EXPECT_EQ(Text(attribution[0].values, "count"), "5");

    // The identifiers event of the start-up: case kept on the backend, lower-cased on the attribution side.
    const auto* info = LastBackendEvent("appsflyer_info");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(std::get<std::string>(Find(info->parameters, "engine_device_unique_id")->value), "Device-ABC");
    std::string attributionId;
    // Searches all events and not just the new ones, because the identifiers event was sent during
    // SetUp.
    for (const auto& e : Attribution().Events())
        if (e.name == "appsflyer_info") attributionId = Text(e.values, "engine_device_unique_id");
    EXPECT_EQ(attributionId, "device-abc");
}

TEST_F(SendersTest, AttributionConfigDecidesWhatIsSent) {
    // The filter settings, and the attribution events expected from one level start followed by
    // one win.
    struct Case {
        const char* what;
        bool enable;
        bool useInclude;
        std::vector<std::string> include;
        std::vector<std::string> sent;
    };
    // The include list has a say only when UseInclude is set, and it is compared with the event
    // name as sent. Switched on but empty, it therefore blocks everything, which is not the same
    // as having no list.
    const Case cases[] = {
        {"default config sends nothing", false, false, {}, {}},
        {"enabled sends everything", true, false, {}, {"corvid_level_start", "corvid_level_win"}},
        {"include list lets the win through", true, true, {"corvid_level_win"}, {"corvid_level_win"}},
        {"include list matches case exactly", true, true, {"CORVID_LEVEL_WIN"}, {}},
        {"empty include list lets nothing through", true, true, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto config = std::make_shared<rt::AppsFlyer::AppsFlyerConfig>();
        config->Enable = c.enable;
        config->UseInclude = c.useInclude;
        config->IncludeEvents = c.include;
        rt::DefaultConfig::SetAppsFlyerConfig(config);
        // The SDK keeps the events of earlier cases, so each case looks only at what came after
        // this count.
        uint64_t before = Attribution().Events().Count();
        rt::Helpers::LevelHelper::CreateLevelLogBuilder(*hub_).CreateStartLevel(1, "m").LogRequest();
        rt::Helpers::LevelHelper::CreateLevelLogBuilder(*hub_)
            .CreateWinLevel(1, "m", engine::TimeSpan::FromSeconds(1))
            .LogRequest();
        std::vector<std::string> sent;
        for (const auto& e : Attribution().Events().Since(before)) sent.push_back(e.name);
        EXPECT_EQ(sent, c.sent);
    }
    // User properties reach the SDK whatever the config says, first value per key.
    rt::DefaultConfig::Reset();
    // The same two calls end differently: attribution keeps "soccer", the first value, while the
    // backend takes the later "ludo".
    hub_->SetUserProperty("mode", "soccer");
    hub_->SetUserProperty("mode", "ludo");
    EXPECT_EQ(Text(Attribution().AdditionalData(), "mode"), "soccer");
    EXPECT_EQ(Backend().UserProperties().at("mode"), "ludo");
}

TEST_F(SendersTest, AttributionRejectsAParameterNamedLikeAUserProperty) {
    rt::ExtraParams body;
    // The attribution table already holds days_playing from the user properties, so this key would
    // appear twice. The whole event is refused there, not just the parameter, while the backend
    // still sends it.
    body.emplace_back("days_playing", int64_t{9});
    hub_->LogCustomEvent(rt::CustomParam("clash", body), true);
    EXPECT_TRUE(NewAttributionEvents().empty());
    EXPECT_TRUE(log_.Contains("\"days_playing\" given twice"));
    EXPECT_NE(LastBackendEvent("clash"), nullptr);
}

// The table of an event the config holds back is never built, yet a name it would repeat is refused the
// same way as when the event goes out.
TEST_F(SendersTest, AttributionRefusesARepeatedNameWhetherOrNotTheEventIsLetThrough) {
    // Which report carries the extras. The field names already taken depend on it: "reason"
    // belongs to the quit event but not to the start event.
    enum class Report { Custom, LevelStart, LevelQuit };
    struct Case {
        const char* what;
        rt::ExtraParams extras;
        Report report;
        const char* refused;  // the name in the refusal, or null
    };
    // Clashes are judged after lower-casing, so "Score" and "SCORE" collide even though their
    // values and types differ. Extras without a value type are skipped before the check, which is
    // why two of them do not clash.
    const Case cases[] = {
        {"extra named like a user property",
         {rt::ExtraParam("Days_Playing", 9)},
         Report::Custom,
         "days_playing"},
        {"two extras alike once lower-cased",
         {rt::ExtraParam("Score", 1), rt::ExtraParam("SCORE", 2.5)},
         Report::Custom,
         "score"},
        {"extra named like a level field", {rt::ExtraParam("Level", 3)}, Report::LevelStart, "level"},
        {"extra named like a field of the quit event only",
         {rt::ExtraParam("Reason", "x")},
         Report::LevelQuit,
         "reason"},
        {"a name the start event does not have",
         {rt::ExtraParam("Reason", "x")},
         Report::LevelStart,
         nullptr},
        {"an extra without a value type is not added",
         {rt::ExtraParam(), rt::ExtraParam()},
         Report::Custom,
         nullptr},
        {"distinct names",
         {rt::ExtraParam("Score", 1), rt::ExtraParam("Theme", "Night")},
         Report::LevelQuit,
         nullptr},
    };
    // Every case runs with the event let through and held back; the log must say the same both
    // times, and only the sending differs.
    for (bool enable : {true, false}) {
        auto config = std::make_shared<rt::AppsFlyer::AppsFlyerConfig>();
        config->Enable = enable;
        rt::DefaultConfig::SetAppsFlyerConfig(config);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (enable ? " (let through)" : " (held back)"));
            // A refusal logged by an earlier case would satisfy or spoil the checks below.
            log_.Clear();
            uint64_t before = Attribution().Events().Count();
            // Created for custom reports too, where it goes unused; without LogRequest it sends
            // nothing.
            auto level = rt::Helpers::LevelHelper::CreateLevelLogBuilder(*hub_);
            switch (c.report) {
                case Report::Custom:
                    hub_->LogCustomEvent(rt::CustomParam("clash", c.extras), true);
                    break;
                case Report::LevelStart:
                    level.CreateStartLevel(1, "m").AddExtraParams(c.extras).LogRequest();
                    break;
                case Report::LevelQuit:
                    level.CreateQuitLevel(1, "m", engine::TimeSpan::FromSeconds(2))
                        .AddExtraParams(c.extras)
                        .LogRequest();
                    break;
            }
            if (c.refused) {
                EXPECT_TRUE(log_.Contains("\"" + std::string(c.refused) + "\" given twice"));
            } else {
                EXPECT_FALSE(log_.Contains("given twice"));
            }
            bool sent = Attribution().Events().Count() > before;
            // An event goes out only if the config allows it and no name repeats. For example,
            // "Theme" with "Score" is sent when enabled, while "Level" on a level start is not
            // sent in either pass.
            EXPECT_EQ(sent, enable && !c.refused);
        }
    }
}

TEST_F(SendersTest, BackendUserPropertyNamesAreLowerCased) {
    // Only the name is lower-cased; the value keeps its capitals.
    hub_->SetUserProperty("Mode", "Soccer_WC");
    EXPECT_EQ(Backend().UserProperties().at("mode"), "Soccer_WC");
}

TEST_F(SendersTest, ImpressionThresholdsSumRevenueSinceTheirLastEvent) {
    // Sends one impression with the same platform and network each time, so only the ad type and
    // the revenue vary.
    auto impression = [&](rt::AdsType type, double value) {
        rt::AdsParam p;
        p.ActionType = rt::AdsActionType::AdImpression;
        p.AdsType = type;
        p.Platform = "AppLovin";
        p.AdsSDK = "AdMob";
        p.ValueInUSD = value;
        hub_->LogAdsEvent(p);
    };
    impression(rt::AdsType::Banner, 5.0);  // sends its impression events, counts towards nothing
    // Ten impressions of 0.5 each. The threshold of 3 fires at the 3rd, 6th and 9th, the threshold
    // of 5 at the 5th and 10th, and the threshold of 10 once at the end.
    for (int i = 1; i <= 10; ++i) impression(rt::AdsType::Interstitial, 0.5);

    // Eleven, because the banner sends these events as well. The platform name keeps its capitals
    // in the third event name.
    EXPECT_EQ(CountBackend("ad_impression"), 11);
    EXPECT_EQ(CountBackend("ad_impression_retarget"), 11);
    EXPECT_EQ(CountBackend("ad_impression_AppLovin"), 11);
    EXPECT_EQ(CountBackend("ad_impression_threshold_3"), 3);
    EXPECT_EQ(CountBackend("ad_impression_threshold_5"), 2);
    EXPECT_EQ(CountBackend("ad_impression_threshold_10"), 1);
    const auto* three = LastBackendEvent("ad_impression_threshold_3");
    EXPECT_EQ(Names(three->parameters),
              (std::vector<std::string>{"location", "type", "source", "platform", "currency", "value"}));
    // 3 times 0.5: the revenue since the previous event of this threshold, not the 4.5 earned by
    // the 9th impression. The 5.0 of the banner is missing from the threshold of 10 in the same
    // way.
    EXPECT_EQ(three->parameters.back().value, Value(1.5));
    EXPECT_EQ(LastBackendEvent("ad_impression_threshold_10")->parameters.back().value, Value(5.0));
    EXPECT_EQ(fb::FirebaseAdsPref::AdsThresholdCount(), 10);
    // The sum starts again from zero after the 9th impression, so only the last 0.5 is left in it.
    EXPECT_FLOAT_EQ(fb::FirebaseAdsPref::GetRevenueInThreshold(3), 0.5f);  // the 10th impression
    // The config lets everything through here, so it is the attribution sender itself that sends
    // nothing for impressions.
    EXPECT_TRUE(NewAttributionEvents().empty());
}

TEST_F(SendersTest, ConsoleSenderPrintsThePurchaseFailureBlock) {
    log_.Clear();
    rt::Helpers::PurchaseHelper::LogIAPFailed(*hub_, "Pack_1", "Timeout");
    std::string block;
    // The other senders may log as well, so the block is picked out by its heading; the last match
    // wins.
    for (const auto& m : log_.messages())
        if (m.find("Corvid Log IAP") != std::string::npos) block = m;
    // The console shows the values as given, without lower-casing. The space at the end of each
    // line, the last one included, is part of the text.
    EXPECT_EQ(block,
              "<color=white>[ Corvid Log IAP ]</color> \n"
              "<b><color=white>[ ProductId ]</color> </b> : <color=#BBBBBB>[ Pack_1 ]</color> \n"
              "<b><color=white>[ ActionType ]</color> </b> : <color=#BBBBBB>[ Fail ]</color> \n"
              "<b><color=white>[ FailedReason ]</color> </b> : <color=#BBBBBB>[ Timeout ]</color> ");
}

TEST_F(SendersTest, ListenerObjectForwardsConversionData) {
    std::map<std::string, std::string> received;
    appsFlyer_->OnConversionDataSuccess = [&](const std::map<std::string, std::string>& data) {
        received = data;
    };
    // The answer and the callback must both be in place before the SDK is started again below, as
    // the answer arrives some frames later.
    Attribution().SetConversionData(R"({"af_status":"Non-organic","media_source":"x"})");
    appsFlyer_->InitializeSdk();
    RunSeconds(0.5);
    // If the callback did not run, the map is empty and this lookup yields an empty string, so the
    // check fails without crashing.
    EXPECT_EQ(received["af_status"], "Non-organic");
    // The SDK start goes through a scene object of this name, which must carry the listener
    // component.
    auto* object = E().Find("AppsFlyerObject");
    ASSERT_NE(object, nullptr);
    EXPECT_NE(object->GetComponent<rt::AppsFlyer::AppsFlyerObject>(), nullptr);
}

}  // namespace
}  // namespace analyticstest
