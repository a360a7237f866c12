/*
 * Checks that text is masked before it is shown, and that the simulated ad and store SDKs keep
 * ids, keys and purchase data out of the log. The long test drives each SDK on one shared
 * dispatcher, pumping simulated time between steps so that delayed work can run. Known secrets are
 * listed at the start and those made by the purchase are added as they appear; at the end each
 * captured line is searched for each of them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/sdk/ads/SecretText.h"
#include "engine/sdk/ads/SimulatedAdNetworkSdk.h"
#include "engine/sdk/ads/SimulatedAudioAdSdk.h"
#include "engine/sdk/ads/SimulatedMediationSdk.h"
#include "engine/sdk/ads/SimulatedNativeAdPlugin.h"
#include "engine/sdk/ads/SimulatedSecondAdNetworkSdk.h"
#include "engine/sdk/ads/SimulatedStore.h"
#include "engine/sdk/ads/StoreReceipt.h"
#include "engine/storage/DataFolder.h"
#include "tests/engine/sdk/ads/AdsTestSupport.h"

namespace engine::sdk {
namespace {

TEST(SecretText, ShowsAtMostTheLastFourCharacters) {
    EXPECT_EQ(SecretText::Mask("network-unit-1234/5678"), "...5678");
    // Showing the last four characters here would show the whole text, so nothing but stars comes
    // back.
    EXPECT_EQ(SecretText::Mask("abcd"), "****");
    EXPECT_EQ(SecretText::Mask(""), "****");
}

// Every SDK is driven through loads, shows and failures with secret-looking ids; none may reach the log.
TEST(SecretLogging, NoSdkLogsIdsKeysReceiptsOrTokens) {
    const std::string unit = "SECRET-UNIT-ID-0123456789";
    const std::string key = "SECRET-APP-KEY-abcdef012345";
    adstest::LogCapture log;
    // Declared before the SDKs that are built on it, so it is destroyed after them.
    MainThreadDispatcher dispatcher;
    Random random(4u);

    SimulatedMediationSdk mediation(dispatcher, random);
    mediation.Initialize(nullptr);
    adstest::Pump(dispatcher, 1.0);
    for (auto format : {MediationSdk::Format::Interstitial, MediationSdk::Format::Rewarded,
                        MediationSdk::Format::AppOpen}) {
        mediation.LoadAd(format, unit);
        mediation.ShowAd(format, unit, "p");  // while loading: refused
    }
    mediation.CreateBanner(MediationSdk::Format::Banner, unit, MediationSdk::BannerPosition::BottomCenter);
    // No banner has this id, so the call takes the path for an unknown banner with the unit id
    // inside the name it was given.
    mediation.SetBannerBackgroundColor("missing-" + unit, 0);

    SimulatedAdNetworkSdk network(dispatcher, random);
    network.StartRewardedPreload({unit, {}, 2}, {});
    // The same preload is asked for twice on purpose, to reach the handling of a repeated request
    // as well.
    network.StartRewardedPreload({unit, {}, 2}, {});
    network.LoadAppOpenAd(unit, {}, nullptr);
    auto view = network.CreateBannerView(unit, {}, AdNetworkSdk::AdPosition::Bottom);
    view->LoadAd({{{"collapsible", "bottom"}}, {}});

    SimulatedSecondAdNetworkSdk second(dispatcher, random);
    second.Initialize(key, nullptr);
    auto ad = second.CreateRewardedAd(unit);
    ad->Load();

    SimulatedAudioAdSdk audio(dispatcher, random);
    audio.Initialize(key, nullptr, nullptr);
    adstest::Pump(dispatcher, 1.0);
    audio.CreateIconAd(AudioAdSdk::AdKind::AudioIcon, unit, AudioAdSdk::Position::TopLeft, 8, 8, 80);

    SimulatedNativeAdPlugin plugin(dispatcher, random);
    int object = plugin.CreateObject(NativeAdPlugin::kManagerClass);
    plugin.Call(object, "loadNativeAd", {unit});

    // Gives the loads time to finish before the shows. The ad dequeued below is used without a
    // null check, so its preload has to be ready by then.
    adstest::Pump(dispatcher, 3.0);
    mediation.ShowAd(MediationSdk::Format::Rewarded, unit, "p");
    network.DequeueRewardedAd(unit)->Show(nullptr);
    ad->Show();
    audio.Show(unit);
    adstest::Pump(dispatcher, 20.0);

    const std::string folder =
        (std::filesystem::path(::testing::TempDir()) / "secret_logging_store").string();
    std::filesystem::remove_all(folder);
    Clock clock;
    std::vector<std::string> secrets = {unit, key};
    {
        // The inner block ends the store and its data folder before the directory is removed from
        // disk.
        DataFolder data(folder);
        SimulatedStore store(dispatcher, data, clock);
        StoreService::Listener listener;
        listener.processPurchase = [&](const StoreService::Product& p) {
            // The transaction id and receipt do not exist until the purchase runs, so they are
            // collected here for the search at the end.
            secrets.push_back(p.transactionId);
            secrets.push_back(p.receipt);
            auto receipt = StoreReceipt::Parse(p.receipt);
            // The signature is listed on its own, because a line could hold it without holding the
            // whole receipt.
            if (receipt) secrets.push_back(receipt->signature);
            // Pending leaves the purchase open, so the later ConfirmPendingPurchase has something
            // to confirm.
            return StoreService::ProcessingResult::Pending;
        };
        store.Initialize({{"stars", StoreService::ProductKind::Consumable, ""}}, listener);
        adstest::Pump(dispatcher, 0.5);
        store.InitiatePurchase("stars", "");
        adstest::Pump(dispatcher, 1.5);
        store.ConfirmPendingPurchase("stars");
    }
    std::filesystem::remove_all(folder);

    // The list starts with 2 entries, the unit and the key. A larger count proves that the
    // purchase callback ran and that its secrets are part of the search.
    ASSERT_GT(secrets.size(), 2u) << "the purchase went through";
    // An empty log would pass the search below without proving anything. The masked unit,
    // "...6789", must therefore be present.
    ASSERT_TRUE(log.Contains(SecretText::Mask(unit))) << "the SDKs did log about the unit";
    for (const std::string& line : log.messages()) {
        for (const std::string& secret : secrets) {
            // An empty secret would be found in any line and fail here, so whatever is added to
            // the list must hold text.
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
        }
    }
}

}  // namespace
}  // namespace engine::sdk
