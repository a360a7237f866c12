#pragma once

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/sdk/PlatformServices.h"
#include "engine/sdk/platform/SimulatedAnalyticsBackend.h"
#include "engine/ui/UiDriver.h"
#include "tests/support/game/MasterSceneFixture.h"

namespace hubtest {

// The master scene started as on a device, with the analytics backend's JSON-lines output to read.
class HubRoomTest : public testsupport::MasterSceneTest {
protected:
    struct Event {
        std::string name;
        nlohmann::json params;
    };

    std::vector<Event> Events() {
        engine::PlatformServices& services = E().System<engine::PlatformServices>();
        services.analytics();
        std::ifstream file(services.simulatedAnalytics()->LogPath());
        std::vector<Event> events;
        std::string line;
        while (std::getline(file, line)) {
            auto record = nlohmann::json::parse(line, nullptr, false);
            if (!record.is_discarded() && record.value("kind", "") == "event")
                events.push_back(
                    {record.value("name", ""), record.value("params", nlohmann::json::object())});
        }
        return events;
    }
    std::vector<Event> Events(const std::string& name) {
        std::vector<Event> out;
        for (auto& e : Events())
            if (e.name == name) out.push_back(e);
        return out;
    }
    bool Click(const std::string& path) { return engine::UiDriver(E()).Click(path); }
    bool Visible(const std::string& path) { return engine::UiDriver(E()).IsVisible(path); }
};

}  // namespace hubtest
