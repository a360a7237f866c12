/*
 * These tests talk to the simulated native ad plugin the way a bridge does: objects are numbers,
 * methods are called by name with text arguments, and answers come back as text or as messages.
 * The fixture stores the messages, and CreateSlot prepares an object with its listener names
 * before any ad is loaded. Loads and shows then report through those names once the dispatcher has
 * been pumped.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/sdk/ads/SimulatedNativeAdPlugin.h"
#include "tests/engine/sdk/ads/AdsTestSupport.h"

namespace engine::sdk {
namespace {

const std::string kUnit = "native-unit-00042";

class NativePluginFixture : public ::testing::Test {
protected:
    NativePluginFixture() : plugin(dispatcher, 2u) {
        plugin.SetMessageHandler([this](const NativeAdPlugin::Message& m) { messages.push_back(m); });
    }

    // Creates an object wired like an ad slot, with listener methods named after the events.
    int CreateSlot(const std::string& listener) {
        int object = plugin.CreateObject(NativeAdPlugin::kManagerClass);
        plugin.Call(object, "init", {"activity"});
        plugin.Call(object, "setListenerObject", {listener});
        for (const char* name : {"Loaded", "Opened", "LoadFail", "Closed", "Paid", "Click"}) {
            // For "Loaded" this calls "setAdLoadedListener" with "OnNativeAdLoaded", which is the
            // method name that later appears in the messages.
            plugin.Call(object, std::string("setAd") + name + "Listener", {std::string("OnNativeAd") + name});
        }
        return object;
    }

    // Keeps the method names only, so messages from several slots cannot be told apart here; a
    // test with two slots has to look at listenerObject.
    std::vector<std::string> Methods() const {
        std::vector<std::string> names;
        for (const auto& m : messages) names.push_back(m.method);
        return names;
    }

    MainThreadDispatcher dispatcher;
    SimulatedNativeAdPlugin plugin;
    std::vector<NativeAdPlugin::Message> messages;
};

TEST_F(NativePluginFixture, FullScreenNativeLoadsShowsPaysAndCloses) {
    plugin.knobs().revenue = 1.5e-4;
    int slot = CreateSlot("NativeInter");
    // Zero is the answer when no object could be created, so going on with it would make every
    // later call meaningless.
    ASSERT_NE(slot, 0);
    plugin.Call(slot, "loadNativeAd", {kUnit});
    adstest::Pump(dispatcher, 1.1);
    ASSERT_EQ(Methods(), (std::vector<std::string>{"OnNativeAdLoaded"}));
    EXPECT_EQ(messages[0].listenerObject, "NativeInter");

    plugin.Call(slot, "showNativeAd", {"AOA_resume", "3", "true"});
    // The showing state changes within the call, while the opened and paid messages follow during
    // the pump.
    EXPECT_EQ(plugin.ShowingOf(slot), SimulatedNativeAdPlugin::Showing::FullScreen);
    adstest::Pump(dispatcher, 4.0);
    EXPECT_EQ(Methods(), (std::vector<std::string>{"OnNativeAdLoaded", "OnNativeAdOpened", "OnNativeAdPaid",
                                                   "OnNativeAdClosed"}));
    // The paid message is third in the order checked just above, and its payload is JSON text.
    nlohmann::json paid = nlohmann::json::parse(messages[2].payload);
    EXPECT_EQ(paid["AdUnitIdentifier"], kUnit);
    EXPECT_EQ(paid["Placement"], "AOA_resume");
    EXPECT_DOUBLE_EQ(paid["Revenue"].get<double>(), 1.5e-4);
    for (const char* key : {"NetworkName", "CountryCode", "AdFormat"}) EXPECT_TRUE(paid.contains(key)) << key;
    EXPECT_FALSE(plugin.IsLoaded(slot)) << "a shown native is used up";
}

TEST_F(NativePluginFixture, CollapsibleStaysOpenUntilClosedAndBannerReportsHeight) {
    int collab = CreateSlot("Collab1");
    int banner = CreateSlot("Banner");
    plugin.Call(collab, "loadNativeAd", {kUnit});
    plugin.Call(banner, "loadNativeAd", {"banner-unit-77"});
    adstest::Pump(dispatcher, 1.1);
    // The height is already known once the banner has loaded, before it is shown, and goes back to
    // "0" after closing.
    EXPECT_EQ(plugin.Call(banner, "getBannerHeight", {}), "150");

    plugin.Call(collab, "showNativeAdCollapsible", {"collab_banner_1", "3", "8", "true"});
    plugin.Call(banner, "showNativeAdBanner", {"10", "0"});
    adstest::Pump(dispatcher, 30.0);
    EXPECT_EQ(plugin.ShowingOf(collab), SimulatedNativeAdPlugin::Showing::Collapsible);
    int bannerPaid = 0;
    // The comparison yields a bool, which adds 1 for each paid message addressed to the banner
    // slot.
    for (const auto& m : messages) bannerPaid += m.listenerObject == "Banner" && m.method == "OnNativeAdPaid";
    EXPECT_GE(bannerPaid, 3) << "the banner pays again at every refresh";

    plugin.ClickAd(collab);
    plugin.Call(collab, "closeCollapsibleAd", {});
    plugin.Call(banner, "closeNativeAdBanner", {});
    adstest::Pump(dispatcher, 0.1);
    // A click and two closes are expected to leave one message each, so the click is third from
    // the end.
    EXPECT_EQ(messages[messages.size() - 3].method, "OnNativeAdClick");
    EXPECT_EQ(messages.back().method, "OnNativeAdClosed");
    EXPECT_EQ(plugin.Call(banner, "getBannerHeight", {}), "0");
}

TEST_F(NativePluginFixture, BadCallsAndMissingPluginAreHarmless) {
    EXPECT_EQ(plugin.CreateObject("com.unknown.Thing"), 0);
    int slot = CreateSlot("Slot");
    EXPECT_EQ(plugin.Call(slot, "noSuchMethod", {}), "");
    EXPECT_EQ(plugin.Call(slot, "loadNativeAd", {}), "") << "missing argument";
    EXPECT_EQ(plugin.Call(9999, "loadNativeAd", {kUnit}), "");
    plugin.Call(slot, "showNativeAd", {"p", "3", "true"});  // nothing loaded
    plugin.knobs().forceNoFill = true;
    plugin.Call(slot, "loadNativeAd", {kUnit});
    adstest::Pump(dispatcher, 2.0);
    // The unknown method, the missing argument, the unknown object and the show without an ad
    // leave no message; only the real load that found no fill does.
    EXPECT_EQ(Methods(), (std::vector<std::string>{"OnNativeAdLoadFail"}));

    SimulatedNativeAdPlugin absent(dispatcher, 1u);
    absent.knobs().available = false;
    EXPECT_FALSE(absent.IsAvailable());
    EXPECT_EQ(absent.CreateObject(NativeAdPlugin::kManagerClass), 0);
}

}  // namespace
}  // namespace engine::sdk
