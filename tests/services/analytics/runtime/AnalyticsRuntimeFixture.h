#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/sdk/PlatformServices.h"
#include "engine/sdk/platform/SimulatedAnalyticsBackend.h"
#include "engine/sdk/platform/SimulatedAttributionSdk.h"
#include "services/analytics/runtime/AnalyticService.h"
#include "services/analytics/runtime/DefaultConfig.h"
#include "services/analytics/runtime/DefaultService.h"
#include "services/analytics/runtime/appsflyer/AppsFlyerService.h"
#include "services/analytics/runtime/currencies/CurrencyConverter.h"
#include "services/analytics/runtime/firebase/FirebaseService.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LocalHttpServer.h"

namespace analyticstest {

namespace rt = Corvid::Analytics::Runtime;
namespace fb = Corvid::Extensions::Firebase;

// A headless engine with the analytics layer's SDK substitutes. The rate feed points at a loopback port
// nobody listens on, so no test reaches the network unless it serves the feed itself.
class AnalyticsRuntimeTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        PointFeedAtNothing();
        E().clock().SetUtcNow(Start());
    }
    void TearDown() override {
        hub_.reset();
        EngineTest::TearDown();
        PointFeedAtNothing();
    }

    // A new app run on the same data folder, `daysLater` after the first one.
    void Restart(double daysLater = 0.0) {
        hub_.reset();
        appsFlyer_.reset();
        RestartEngine();
        E().clock().SetUtcNow(Start().AddDays(daysLater));
    }

    // A function, not a static object: DateTime needs the engine's own statics initialised first.
    static engine::DateTime Start() { return {2024, 3, 1, 8, 0, 0}; }

    static void PointFeedAtNothing() {
        std::string dead = "http://127.0.0.1:" + std::to_string(testsupport::LocalHttpServer::UnusedPort());
        rt::Currencies::CurrencyConverter::Fetcher().SetHosts(dead, dead);
        rt::Currencies::CurrencyConverter::Fetcher().SetRequestTimeoutSeconds(2.0);
    }

    engine::PlatformServices& Services() { return E().System<engine::PlatformServices>(); }
    engine::sdk::SimulatedAnalyticsBackend& Backend() {
        Services().analytics();
        return *Services().simulatedAnalytics();
    }
    engine::sdk::SimulatedAttributionSdk& Attribution() {
        Services().attribution();
        return *Services().simulatedAttribution();
    }

    // The hub as the game service builds it: attribution, console, analytics service.
    rt::AnalyticService& MakeHub() {
        appsFlyer_ =
            std::make_shared<rt::AppsFlyer::AppsFlyerService>("DevKeyForTests00000000", "1234567890", false);
        hub_ = std::make_unique<rt::AnalyticService>(appsFlyer_);
        hub_->AddService(std::make_shared<rt::DefaultService>())
            .AddService(std::make_shared<fb::FirebaseService>());
        return *hub_;
    }
    // Starts the hub and runs until its start-up and the identifier event are through.
    void StartHub() {
        bool done = false;
        hub_->Initialize().Then([&done](const rt::AsyncTask<>&) { done = true; });
        RunSeconds(1.0);
        ASSERT_TRUE(done);
    }

    // Frames with a little real time between them, for answers that come from another thread.
    bool RunUntil(const std::function<bool()>& condition, double realSeconds = 5.0) {
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > end) return false;
            RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    std::vector<std::string> BackendEventNames() {
        std::vector<std::string> names;
        for (const auto& e : Backend().Events()) names.push_back(e.name);
        return names;
    }
    std::vector<std::string> AttributionEventNames() {
        std::vector<std::string> names;
        for (const auto& e : Attribution().Events()) names.push_back(e.name);
        return names;
    }
    const engine::sdk::SimulatedAnalyticsBackend::LoggedEvent* LastBackendEvent(const std::string& name) {
        const auto& events = Backend().Events();
        for (auto it = events.rbegin(); it != events.rend(); ++it)
            if (it->name == name) return &*it;
        return nullptr;
    }
    int CountBackend(const std::string& name) {
        int n = 0;
        for (const auto& e : Backend().Events()) n += e.name == name ? 1 : 0;
        return n;
    }

    static void EnableAllAttributionEvents() {
        auto config = std::make_shared<rt::AppsFlyer::AppsFlyerConfig>();
        config->Enable = true;
        rt::DefaultConfig::SetAppsFlyerConfig(config);
    }

    std::shared_ptr<rt::AppsFlyer::AppsFlyerService> appsFlyer_;
    std::unique_ptr<rt::AnalyticService> hub_;
};

// Parameter names of a backend event, in order.
inline std::vector<std::string> Names(const std::vector<engine::sdk::AnalyticsParameter>& params) {
    std::vector<std::string> names;
    for (const auto& p : params) names.push_back(p.name);
    return names;
}

inline const engine::sdk::AnalyticsParameter* Find(const std::vector<engine::sdk::AnalyticsParameter>& params,
                                                   const std::string& name) {
    for (const auto& p : params)
        if (p.name == name) return &p;
    return nullptr;
}

inline std::string Text(const engine::sdk::StringTable& table, const std::string& key) {
    for (const auto& [k, v] : table)
        if (k == key) return v;
    return "<missing>";
}

}  // namespace analyticstest
