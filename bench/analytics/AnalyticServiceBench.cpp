// Reports per second through the analytics hub with its three senders (attribution, console, analytics
// service) on the simulated SDKs, which write every call to their JSON-lines files.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "services/analytics/runtime/AnalyticService.h"
#include "services/analytics/runtime/DefaultConfig.h"
#include "services/analytics/runtime/DefaultService.h"
#include "services/analytics/runtime/currencies/CurrencyConverter.h"
#include "services/analytics/runtime/firebase/FirebaseService.h"
#include "services/analytics/runtime/helpers/AdsHelper.h"
#include "services/analytics/runtime/helpers/LevelHelper.h"

namespace {

namespace rt = Corvid::Analytics::Runtime;

// Each benchmark builds a ReadyHub, an engine with an initialized hub, and then times one kind of
// report sent over and over: a level win, a completed ad or a custom event. Building and tearing
// down the hub stay outside the timed loop. The log switch and DefaultConfig are shared by the
// whole process, so two ReadyHubs must not be alive at once.
struct ReadyHub {
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<rt::AnalyticService> hub;

    explicit ReadyHub(bool attributionEnabled) {
        engine::Log::SetEnabled(false);
        // The rate download must not leave the machine.
        rt::Currencies::CurrencyConverter::Fetcher().SetHosts("http://127.0.0.1:9", "http://127.0.0.1:9");
        engine = std::make_unique<engine::Engine>();
        auto config = std::make_shared<rt::AppsFlyer::AppsFlyerConfig>();
        config->Enable = attributionEnabled;
        // Stored before the attribution sender is made and the hub initialized, so whichever of
        // them reads the config finds this run's Enable.
        rt::DefaultConfig::SetAppsFlyerConfig(config);
        hub = std::make_unique<rt::AnalyticService>(
            std::make_shared<rt::AppsFlyer::AppsFlyerService>("BenchDevKey00000000000", "1234567890", false));
        hub->AddService(std::make_shared<rt::DefaultService>())
            .AddService(std::make_shared<Corvid::Extensions::Firebase::FirebaseService>());
        hub->Initialize();
        // Gives work that start-up leaves to later frames a second of engine time, so that it does
        // not fall into the measured loop.
        engine->RunSeconds(1.0);
    }
    ~ReadyHub() {
        // The hub goes first, while its engine still exists. Both are reset by hand because
        // members are otherwise destroyed after this body, which would leave them alive during
        // DefaultConfig::Reset.
        hub.reset();
        engine.reset();
        rt::DefaultConfig::Reset();
        engine::Log::SetEnabled(true);
    }
};

void BM_LevelWinReport(benchmark::State& state) {
    ReadyHub ready(state.range(0) != 0);
    for (auto _ : state) {
        rt::Helpers::LevelHelper::CreateLevelLogBuilder(*ready.hub)
            .CreateWinLevel(12, "LVL_KNIFE_HIT", engine::TimeSpan::FromSeconds(31.5))
            .AddStatistic(3, 1, 0)
            .AddOption1(1)
            .LogRequest();
    }
    // One pass sends one report, so the items per second shown are reports per second.
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LevelWinReport)->Arg(0)->Arg(1)->ArgName("attribution_on");

void BM_AdShowCompletedReport(benchmark::State& state) {
    ReadyHub ready(true);
    for (auto _ : state) {
        rt::Helpers::AdsHelper::LogAdShowCompleted(*ready.hub, "it_w_next_LVL_KNIFE_HIT",
                                                   rt::AdsType::Interstitial, "AppLovin", "AdMob", 0.0125,
                                                   engine::TimeSpan::FromSeconds(6));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AdShowCompletedReport);

void BM_CustomEventReport(benchmark::State& state) {
    ReadyHub ready(true);
    // Built once, outside the loop, so only the sending is timed; the level win above makes a new
    // builder on each pass and pays for that too.
    const rt::CustomParam event(
        "corvid_select_content",
        rt::ExtraParams{rt::ExtraParam("content_id", "Skin_Red"), rt::ExtraParam("product_id", ""),
                        rt::ExtraParam("content_type", "skin_select")});
    for (auto _ : state) ready.hub->LogCustomEvent(event, true);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CustomEventReport);

}  // namespace
