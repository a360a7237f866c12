#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/game/GameManager.h"
#include "core/ui/PopUpUnlockLevel.h"
#include "core/ui/UIChooseLevel.h"
#include "core/ui/UiController.h"
#include "engine/core/Engine.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/sdk/PlatformServices.h"
#include "engine/sdk/platform/SimulatedAnalyticsBackend.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "hub/chooser/ItemChooseLevel.h"
#include "minigames/soccer/hub/SimpleLevelMenuManager.h"
#include "minigames/soccer/pvp/PvpGameplayManager.h"
#include "minigames/soccer/pvp/PvpScreens.h"
#include "minigames/soccer/pvp/Pvp_Baller.h"
#include "minigames/soccer/pvp/Pvp_Goal.h"
#include "minigames/soccer/pvp/Pvp_Player.h"
#include "tests/minigames/soccer/SoccerRoadFixture.h"
#include "tests/support/game/MasterSceneFixture.h"

namespace soccerpvp {

using Pelican::VintorSoccer::GameplayState;
using Pelican::VintorSoccer::PvpGameplayManager;
using Pelican::VintorSoccer::TypeTurn;

// The soccer from its hub tile and the match through real pointer input.
class SoccerPvpTest : public soccertest::SoccerRoadTest {
protected:
    // Runs until `done` holds, at most `seconds` of game time.
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        for (double t = 0; t < seconds; t += 0.1) {
            if (done()) return true;
            RunSeconds(0.1);
        }
        return done();
    }

    static PvpGameplayManager* Match() { return PvpGameplayManager::Instance(); }

    // From the versus screen past the flag choice and the camera tour to the player's first aim.
    void PlayThroughLobby(engine::UiDriver& driver) {
        RunSeconds(1.0);
        ASSERT_NE(Match(), nullptr);
        EXPECT_TRUE(driver.IsVisible("PvpCanvas/UiPvpLobby/TxtVs"));
        EXPECT_FALSE(
            driver.Find("PvpCanvas/UiPvpLobby/TxtEnemyName")->GetComponent<engine::Text>()->text().empty());
        RunSeconds(3.0);
        ASSERT_TRUE(driver.Click("PvpCanvas/UiPvpChooseTeam/Panel/BtnPlay"));
        ASSERT_TRUE(RunUntil([] { return Match()->CurrentState() == GameplayState::INGAME; }, 10.0));
        EXPECT_TRUE(driver.IsVisible("PvpCanvas/UiPvpIngame/BtnHome"));
        // The clock counts down from three minutes.
        float left = Match()->TurnManager().MatchTimeLeft();
        EXPECT_GT(left, 179.0f);
        EXPECT_EQ(driver.Find("PvpCanvas/UiPvpTimer/TxtTimer")->GetComponent<engine::Text>()->text(),
                  Pelican::VintorSoccer::UiPvpTimer::Format(left));
    }

    // Waits for the player's aim and pulls back from the middle of the screen so that a 45 degree kick lands
    // `into` units inside the chosen goal's mouth.
    bool KickInto(engine::UiDriver& driver, bool enemyGoal, float into = 0.6f) {
        auto aiming = [] {
            PvpGameplayManager* m = Match();
            return m && m->CurrentState() == GameplayState::INGAME &&
                   m->TurnManager().CurrentTurn() == TypeTurn::PLAYER && m->TurnManager().IsCounting();
        };
        if (!RunUntil(aiming, 40.0)) return false;
        PvpGameplayManager* m = Match();
        Pelican::VintorSoccer::Pvp_Goal* goal = enemyGoal ? m->enemyGoal.get() : m->playerGoal.get();
        engine::Vector3 from = m->player->Baller()->StartPos()->position();
        float side = enemyGoal ? 1.0f : -1.0f;
        float landX = goal->transform()->parent()->position().x + side * into;
        float landY = goal->transform()->parent()->position().y + 0.22f;  // the mouth stands on the ground
        float dx = std::fabs(landX - from.x);
        float dy = landY - from.y;
        float g = engine::Physics2D::Get().gravity().magnitude();
        // v^2 = g dx^2 / (2 cos^2 a (dx tan a - dy)) at 45 degrees.
        float v = std::sqrt(g * dx * dx / (dx - dy));
        float pixels = v / 20.0f * m->player->forcePercentageCap;
        float k = pixels / std::sqrt(2.0f);
        engine::Vector2 press{540, 1000};
        driver.DragScreen(press, {press.x - side * k, press.y - k}, 8);
        return true;
    }
};

}  // namespace soccerpvp
