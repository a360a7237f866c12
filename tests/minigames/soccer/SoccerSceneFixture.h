#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/game/GameManager.h"
#include "core/ui/UIChooseLevel.h"
#include "core/ui/UIChooseSkinAll.h"
#include "core/ui/UiController.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiDriver.h"
#include "minigames/soccer/campaign/SingleLobbyManager.h"
#include "minigames/soccer/hub/SimpleLevelMenuManager.h"
#include "tests/support/SdkOutput.h"
#include "tests/support/game/MasterSceneFixture.h"

namespace soccertest {

// The app started and the soccer scene opened straight from the game manager, with the analytics
// substitute's records at hand.
class SoccerSceneTest : public testsupport::MasterSceneTest {
protected:
    void SetUp() override {
        MasterSceneTest::SetUp();
        StartApp();
        Ui()->uiChooseLevel->gameObject()->SetActive(false);
    }
    SimpleLevelMenuManager* OpenSoccer() {
        GM()->LoadAddressbleLevel(static_cast<int>(LEVEL_NAME::LVL_SOCCER_WC));
        RunSeconds(1.5);
        return SimpleLevelMenuManager::Instance();
    }
    // Into the saved campaign level from the soccer menu, past the skin offer and the team pick.
    SingleLobbyManager* PlayCampaign() {
        SimpleLevelMenuManager* hub = OpenSoccer();
        if (!hub) return nullptr;
        engine::UiDriver driver(E());
        driver.Click("SoccerCanvas/MainMenu/BtnCampaign");
        RunSeconds(3.0);
        hub->uiChooseSkinObject->Show(false, false);
        driver.Click("SoccerCanvas/UiChooseTeam/Panel/BtnNoThanks");
        RunSeconds(0.5);
        return SingleLobbyManager::Instance();
    }
    // A screen of the soccer scene, hidden ones included.
    template <typename T>
    T* Find() {
        return E().FindObjectOfType<T>(true);
    }
    // The analytics records of an advertisement event whose placement starts with `placement` (the ad
    // facade appends the minigame's name to rewarded placements; the records are lower-case).
    std::vector<nlohmann::json> AdEvents(const std::string& name, const std::string& placement) {
        std::vector<nlohmann::json> out;
        for (const auto& e : testsupport::BackendEvents(dataFolder(), name))
            if (e.contains("params") && e["params"].value("location", "").rfind(placement, 0) == 0)
                out.push_back(e);
        return out;
    }
};

}  // namespace soccertest
