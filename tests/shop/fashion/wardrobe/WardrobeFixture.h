#pragma once

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/LevelName.h"
#include "core/game/GameManager.h"
#include "engine/core/Engine.h"
#include "engine/sdk/PlatformServices.h"
#include "engine/sdk/platform/SimulatedAnalyticsBackend.h"
#include "shop/fashion/FashionManager.h"
#include "tests/support/game/MasterSceneFixture.h"

namespace wardrobetest {

struct Event {
    std::string name;
    nlohmann::json params;
};

// The fashion minigame opened on the master scene, with the analytics output at hand.
class WardrobeTest : public testsupport::MasterSceneTest {
protected:
    void SetUp() override {
        MasterSceneTest::SetUp();
        LoadMaster();
        GM()->CurrentMinigamePlaying = LEVEL_NAME::LVL_FASHION_MAGIC;
        GM()->LoadAddressbleLevel(static_cast<int>(LEVEL_NAME::LVL_FASHION_MAGIC));
        RunSeconds(2.0);
        manager = Pelican::FashionManager::Instance();
        ASSERT_NE(manager, nullptr);
    }

    std::vector<Event> Events(const std::string& name = "") {
        engine::PlatformServices& services = E().System<engine::PlatformServices>();
        services.analytics();
        std::ifstream file(services.simulatedAnalytics()->LogPath());
        std::vector<Event> out;
        std::string line;
        while (std::getline(file, line)) {
            auto record = nlohmann::json::parse(line, nullptr, false);
            if (record.is_discarded() || record.value("kind", "") != "event") continue;
            Event e{record.value("name", ""), record.value("params", nlohmann::json::object())};
            if (name.empty() || e.name == name) out.push_back(std::move(e));
        }
        return out;
    }

    template <typename T>
    T* Find() {
        auto found = E().FindObjectsOfType<T>(true);
        return found.empty() ? nullptr : found.front();
    }

    Pelican::FashionManager* manager = nullptr;
};

}  // namespace wardrobetest
