/*
 * Opens the fashion minigame from the master scene before a test runs and turns the recorded
 * analytics output into events that can be filtered by name.
 */
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/LevelName.h"
#include "core/game/GameManager.h"
#include "engine/core/Engine.h"
#include "shop/fashion/FashionManager.h"
#include "tests/support/SdkOutput.h"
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
        // The minigame to play is set before its level is loaded; the 2 s then let the load
        // finish, since Instance() is read right after.
        GM()->CurrentMinigamePlaying = LEVEL_NAME::LVL_FASHION_MAGIC;
        GM()->LoadAddressbleLevel(static_cast<int>(LEVEL_NAME::LVL_FASHION_MAGIC));
        RunSeconds(2.0);
        manager = Pelican::FashionManager::Instance();
        ASSERT_NE(manager, nullptr);
    }

    // Reads the output again at each call; an empty name returns all events. A record without
    // params gets an empty object, so that params.value() can still answer with its default.
    std::vector<Event> Events(const std::string& name = "") {
        std::vector<Event> out;
        for (const auto& r : testsupport::BackendEvents(dataFolder())) {
            Event e{r.value("name", ""), r.value("params", nlohmann::json::object())};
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
