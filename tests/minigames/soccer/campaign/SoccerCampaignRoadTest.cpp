#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/game/GameManager.h"
#include "core/ui/PopUpUnlockLevel.h"
#include "core/ui/UIChooseLevel.h"
#include "core/ui/UIChooseSkinAll.h"
#include "core/ui/UiController.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/sdk/PlatformServices.h"
#include "engine/sdk/platform/SimulatedAnalyticsBackend.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "hub/chooser/ItemChooseLevel.h"
#include "minigames/soccer/campaign/Player.h"
#include "minigames/soccer/campaign/SingleLobbyManager.h"
#include "minigames/soccer/hub/SimpleLevelMenuManager.h"
#include "tests/minigames/soccer/SoccerRoadFixture.h"
#include "tests/support/game/MasterSceneFixture.h"

namespace {

class SoccerCampaignRoadTest : public soccertest::SoccerRoadTest {
protected:
    // From the soccer menu into the campaign level, past the ball try-out and the team pick.
    void EnterCampaign(engine::UiDriver& driver, bool fromMenu) {
        if (fromMenu) {
            ASSERT_TRUE(driver.Click("SoccerCanvas/MainMenu/BtnCampaign"));
        }
        RunSeconds(3.0);
        SimpleLevelMenuManager* hub = SimpleLevelMenuManager::Instance();
        if (hub->IsChooseSkin) {
            hub->uiChooseSkinObject->Show(false, false);
            hub->uiChooseSkinObject->ActionNoThank();
        }
        RunSeconds(0.5);
        ASSERT_TRUE(driver.Click("SoccerCanvas/UiChooseTeam/Panel/BtnNoThanks"));
        RunSeconds(0.6);
        ASSERT_EQ(hub->CurrentGameState(), SimpleLevelMenuManager::SimpleGameState::InGame);
    }
};

TEST_F(SoccerCampaignRoadTest, FromTheHubTileToAGoalAReplayIntoTheNextLevelASpentLossHomeAndRestart) {
    StartApp();
    engine::UiDriver driver(E());
    ASSERT_TRUE(OpenFromHubTile(driver));
    SimpleLevelMenuManager* hub = SimpleLevelMenuManager::Instance();
    EXPECT_EQ(hub->gameMode, SimpleLevelMenuManager::kModeDeciding);
    EXPECT_TRUE(driver.IsVisible("SoccerCanvas/MainMenu/BtnCampaign"));
    EXPECT_TRUE(driver.Find("SoccerCanvas/MainMenu/BtnPvp")->GetComponent<engine::Button>()->interactable());
    EXPECT_EQ(driver.Find("SoccerCanvas/MainMenu/TxtLevel")->GetComponent<engine::Text>()->text(), "LEVEL 1");

    // Level 1: a full pull down and to the left sends the ball into the goal; the win comes 3.1 s after
    // the goal and its screen a quarter second later.
    EnterCampaign(driver, true);
    EXPECT_EQ(GM()->CurrentSubModePlaying(), "LVL_SOCCER_WC_campaign");
    driver.DragScreen({540, 900}, {60, 660}, 8);
    RunSeconds(2.0);
    ASSERT_TRUE(SingleLobbyManager::Instance()->IsEndgaming);
    RunSeconds(1.2);
    EXPECT_TRUE(driver.IsVisible("SoccerCanvas/PopupGoal/TxtGoal"));
    RunSeconds(1.3);
    ASSERT_TRUE(driver.IsVisible("SoccerCanvas/Screens/UIGameWin/BtnReplay"));
    EXPECT_EQ(E().prefs().GetInt("Soccer_CampaignLevel", 0), 1);
    ASSERT_EQ(Events("corvid_level_start").size(), 1u);
    ASSERT_EQ(Events("corvid_level_win").size(), 1u);
    EXPECT_EQ(Events("corvid_level_win")[0]["params"].value("level", -1), 1)
        << Events("corvid_level_win")[0].dump();

    // The replay resumes straight into the campaign at the next level.
    ASSERT_TRUE(driver.Click("SoccerCanvas/Screens/UIGameWin/BtnReplay"));
    RunSeconds(1.0);
    hub = SimpleLevelMenuManager::Instance();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(E().prefs().GetInt("Continue_Level_Soccer_Campaign", 1), 0);
    EXPECT_EQ(hub->gameMode, SimpleLevelMenuManager::kModeCampaign);
    EnterCampaign(driver, false);
    EXPECT_EQ(E().scenes().GetSceneAt(E().scenes().sceneCount() - 1)->name(), "Soccer_Campaign_02");

    // Three weak kicks into the ground: the balls settle, the level fails and the lose screen follows
    // a second later.
    for (int i = 0; i < 3; ++i) {
        driver.DragScreen({540, 900}, {560, 1000}, 4);
        RunSeconds(0.5);
    }
    EXPECT_EQ(SingleLobbyManager::Instance()->player->ammo(), 0);
    // At most 5 s for the balls to settle, then 0.5 s, the result's 0.5 s and the screen's 1 s.
    RunSeconds(7.5);
    ASSERT_TRUE(driver.IsVisible("SoccerCanvas/Screens/UILoseNormal/BtnNoThanks"));
    auto loses = Events("corvid_level_lose");
    ASSERT_EQ(loses.size(), 1u);
    EXPECT_EQ(loses[0]["params"].value("reason", ""), "stuck_level") << loses[0].dump();
    EXPECT_EQ(loses[0]["params"].value("level", -1), 2) << loses[0].dump();
    EXPECT_EQ(E().prefs().GetInt("Soccer_CampaignLevel", 0), 1);

    // Home from the lose screen, then a new run of the app finds the saved level on the menu.
    RunSeconds(2.0);
    driver.Click("SoccerCanvas/Screens/UILoseNormal/BtnNoThanks");
    RunSeconds(1.5);
    EXPECT_EQ(SimpleLevelMenuManager::Instance(), nullptr);
    EXPECT_TRUE(Ui()->uiChooseLevel->IsShow());
    RestartApp();
    StartApp();
    GM()->LoadAddressbleLevel(static_cast<int>(LEVEL_NAME::LVL_SOCCER_WC));
    RunSeconds(2.0);
    engine::UiDriver again(E());
    EXPECT_EQ(again.Find("SoccerCanvas/MainMenu/TxtLevel")->GetComponent<engine::Text>()->text(), "LEVEL 2");
}

}  // namespace
