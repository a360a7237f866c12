#include <gtest/gtest.h>

#include <string>

#include "core/game/GameManager.h"
#include "core/ui/UIChooseLevel.h"
#include "core/ui/UIChooseSkinAll.h"
#include "core/ui/UiController.h"
#include "engine/core/Engine.h"
#include "engine/ui/UiDriver.h"
#include "minigames/soccer/campaign/CampaignLevels.h"
#include "minigames/soccer/campaign/Player.h"
#include "minigames/soccer/campaign/SingleLobbyManager.h"
#include "minigames/soccer/hub/SimpleLevelMenuManager.h"
#include "tests/support/game/MasterSceneFixture.h"

namespace {

class CampaignLevelsTest : public testsupport::MasterSceneTest {
protected:
    // The soccer scene at a saved level, the level loaded and started.
    SingleLobbyManager* Enter(engine::UiDriver& driver, int level) {
        E().prefs().SetInt("Soccer_CampaignLevel", level);
        GM()->LoadAddressbleLevel(static_cast<int>(LEVEL_NAME::LVL_SOCCER_WC));
        RunSeconds(1.5);
        driver.Click("SoccerCanvas/MainMenu/BtnCampaign");
        RunSeconds(3.0);
        SimpleLevelMenuManager::Instance()->uiChooseSkinObject->Show(false, false);
        driver.Click("SoccerCanvas/UiChooseTeam/Panel/BtnNoThanks");
        RunSeconds(0.5);
        return SingleLobbyManager::Instance();
    }
};

// Every authored level can be won: some kick from the kicker's spot scores (earlier kicks may open its
// doors, cut its strings or clear its defenders first, as a player's would).
TEST_F(CampaignLevelsTest, EveryLevelHasAKickThatScores) {
    StartApp();
    engine::UiDriver driver(E());
    Ui()->uiChooseLevel->gameObject()->SetActive(false);
    ASSERT_GE(SoccerCampaign::LevelCount(), 10);
    for (int level = 0; level < SoccerCampaign::LevelCount(); ++level) {
        SingleLobbyManager* lm = Enter(driver, level);
        ASSERT_NE(lm, nullptr) << level;
        EXPECT_EQ(E().scenes().GetSceneAt(E().scenes().sceneCount() - 1)->name(),
                  SoccerCampaign::LevelSceneNames()[static_cast<size_t>(level)]);
        bool scored = false;
        for (float dx = -480; dx <= 0 && !scored; dx += 40)
            for (float dy = -480; dy <= 0 && !scored; dy += 40) {
                if (lm->player->GetIsDead()) lm = Enter(driver, level);
                lm->player->setAmmo(50);
                driver.DragScreen({540, 900}, {540 + dx, 900 + dy}, 6);
                RunSeconds(2.5);
                scored = lm->IsEndgaming && !lm->player->GetIsDead();
            }
        EXPECT_TRUE(scored) << "level " << level + 1;
    }
}

}  // namespace
