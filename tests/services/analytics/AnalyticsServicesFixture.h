#pragma once

#include <fstream>
#include <string>

#include "engine/scene/Scene.h"
#include "engine/sdk/platform/SimulatedNotificationService.h"
#include "services/analytics/AnalyticsServicesScene.h"
#include "services/analytics/GameService.h"
#include "services/analytics/TaiChi2.h"
#include "services/analytics/notifications/NotificationHelper.h"
#include "tests/services/analytics/runtime/AnalyticsRuntimeFixture.h"

namespace analyticstest {

// The analytics services as the app starts them: the loading scene's game service over the SDK
// substitutes, with remote values served from the data folder.
class AnalyticsServicesTest : public AnalyticsRuntimeTest {
protected:
    void SetUp() override {
        AnalyticsRuntimeTest::SetUp();
        ResetStatics();
    }
    void TearDown() override {
        AnalyticsRuntimeTest::TearDown();
        ResetStatics();
    }
    static void ResetStatics() {
        TaiChi2::ClearService();
        Pelican::Notifications::NotificationHelper::Reset();
    }

    // The remote values the next fetch finds (a JSON object; text members give their text).
    void SetRemoteConfig(const std::string& json) {
        std::ofstream(dataFolder() + "/" + engine::sdk::SimulatedAnalyticsBackend::kRemoteConfigFileName)
            << json;
    }

    // Loads a loading scene with the game service and runs until its start-up is through.
    GameService* StartGameService(double seconds = 2.0) {
        LoadScene("Loading", [](engine::Scene& s) { Pelican::BuildStartupAnalytics(s); });
        RunSeconds(seconds);
        return GameService::Instance();
    }

    engine::sdk::SimulatedNotificationService& Device() {
        Services().notifications();
        return *Services().simulatedNotifications();
    }
};

}  // namespace analyticstest
