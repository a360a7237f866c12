/*
 * Plays the shooting minigame from the hub to the end with simulated taps: a lost level, a replay,
 * a win, the way home, and a restart of the app. Each stage starts from the state the one before
 * it left, so the order cannot be changed. Shots are aimed by time: a helper runs frames until the
 * moving sight is where the test wants it, then taps a fixed point. Along the way the test checks
 * the loaded scenes, the analytics events, the ad placements and the saved level index.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/data/PlayerDataManager.h"
#include "core/game/GameManager.h"
#include "core/kits/ScreenAds.h"
#include "core/ui/PopUpUnlockLevel.h"
#include "core/ui/UIChooseLevel.h"
#include "core/ui/UILoseHighscore.h"
#include "core/ui/UiController.h"
#include "core/ui/UiRevive.h"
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
#include "minigames/board_arcade/taptoshoot/Crosshair.h"
#include "minigames/board_arcade/taptoshoot/GameManager.h"
#include "minigames/board_arcade/taptoshoot/TapToShootSceneBuilder.h"
#include "services/ads/PelicanAdManager.h"
#include "tests/support/game/HubRoadFixture.h"

namespace tts = TapToShoot::SamoLD;

namespace {

class TapToShootRoadTest : public testsupport::HubRoadTest {
protected:
    // The sight of the running level.
    tts::Crosshair* Sight() {
        // Looked up afresh on each call, because a replay builds a new level and a kept pointer
        // would go stale. Gives null while there is no manager or no level.
        tts::GameManager* gm = tts::GameManager::instance.get();
        engine::SceneObject* level = gm ? gm->levelInstance.get() : nullptr;
        return level ? level->GetComponentInChildren<tts::Crosshair>() : nullptr;
    }
    // Runs frames until the sight's x is ready, then taps the lower screen.
    void ShootWhen(engine::UiDriver& driver, std::function<bool(float)> ready) {
        // The limit of 600 frames turns a sight that never arrives into a failure instead of an
        // endless loop.
        for (int i = 0; i < 600; ++i) {
            tts::Crosshair* sight = Sight();
            if (sight && ready(sight->transform()->position().x)) {
                driver.ClickAt(kShootPoint);
                // Lets time pass after the tap, so the next call does not judge the sight on the
                // same frame.
                RunSeconds(0.1);
                return;
            }
            RunFrames(1);
        }
        // FAIL leaves only this helper; the calling test goes on to its next line.
        FAIL() << "the sight never came to the point";
    }

    // Screen y grows upwards: 500 is in the lower part, while the tap at 1600 further down falls
    // in the top fifth.
    const engine::Vector2 kShootPoint{540.0f, 500.0f};
};

TEST_F(TapToShootRoadTest, FromTheHubTileALostLevelAReplayAWinAndTheNextTemplateAfterARestart) {
    StartApp();
    ASSERT_NE(GM(), nullptr);
    engine::UiDriver driver(E());
    ASSERT_TRUE(ClickHubTile(driver, LEVEL_NAME::LVL_SHOOTING_ZORVIK));
    RunSeconds(2.0);
    // The minigame scene is loaded beside the hub scene, not in its place, so it sits at index 1.
    ASSERT_EQ(E().scenes().sceneCount(), 2);
    EXPECT_EQ(E().scenes().GetSceneAt(1)->name(), "Minigame_LVL_SHOOTING_ZORVIK");
    tts::GameManager* gm = tts::GameManager::instance.get();
    ASSERT_NE(gm, nullptr);
    EXPECT_EQ(gm->textFakeLevel->text(), "Level 1");
    EXPECT_EQ(Count("corvid_level_start"), 1);

    // Five shots between the bottles miss; a tap on the top fifth does not fire.
    const float bottles[] = {-2.5f, 0.0f, 2.5f};
    // True when the sight is at least 0.7 from each bottle: x = 1.25 is 1.25 away from both 0 and
    // 2.5 and passes, x = 0.5 is too near the middle bottle.
    auto between = [&bottles](float x) {
        for (float b : bottles)
            if (std::fabs(x - b) < 0.7f) return false;
        return true;
    };
    driver.ClickAt({300.0f, 1600.0f});
    ASSERT_NE(Sight(), nullptr);
    // All five bullets are still there, which shows that the high tap fired nothing.
    EXPECT_EQ(Sight()->currentBullet, 5);
    for (int i = 0; i < 5; ++i) ShootWhen(driver, between);
    EXPECT_EQ(Sight()->currentBullet, 0);
    EXPECT_TRUE(gm->loseText->activeSelf());
    // The lose screen waits two seconds after the result.
    RunSeconds(1.5);
    EXPECT_FALSE(driver.IsVisible("TapToShootCanvas/Screens/UILoseNormal/BtnKeepGoing"));
    // With the 0.1 seconds run after the last tap, the two checks fall at about 1.6 and 2.2
    // seconds, on either side of the wait.
    RunSeconds(0.6);
    ASSERT_TRUE(driver.IsVisible("TapToShootCanvas/Screens/UILoseNormal/BtnKeepGoing"));
    int loses = 0;
    for (const auto& e : BackendEvents())
        if (e.value("name", "") == "corvid_level_lose") {
            ++loses;
            EXPECT_EQ(e["params"].value("reason", ""), "stuck_level");
            EXPECT_EQ(e["params"].value("level", 0), 1);
        }
    EXPECT_EQ(loses, 1);
    // A lost level does not move the saved index on.
    EXPECT_EQ(E().prefs().GetInt(tts::TapToShootSceneBuilder::kLevelKey, 0), 0);

    // Keep going reloads the level; three shots on the three bottles win it.
    RunSeconds(1.0);
    driver.Click("TapToShootCanvas/Screens/UILoseNormal/BtnKeepGoing");
    ASSERT_FALSE(placements_.empty());
    EXPECT_EQ(placements_.back(), "it_lose_rlay_LVL_SHOOTING_ZORVIK");
    RunSeconds(2.0);
    // The pointer is fetched again because the reload may have replaced the manager it pointed to.
    gm = tts::GameManager::instance.get();
    ASSERT_NE(gm, nullptr);
    ASSERT_NE(Sight(), nullptr);
    for (float b : bottles) ShootWhen(driver, [b](float x) { return std::fabs(x - b) < 0.1f; });
    EXPECT_FALSE(gm->loseText->activeSelf());
    RunSeconds(2.1);
    ASSERT_TRUE(driver.IsVisible("TapToShootCanvas/Screens/UIGameWin/BtnHome"));
    EXPECT_EQ(Count("corvid_level_win"), 1);
    // The saved index counts from 0 and the label from 1, so the 1 stored here comes back as
    // "Level 2" after the restart.
    EXPECT_EQ(E().prefs().GetInt(tts::TapToShootSceneBuilder::kLevelKey, 0), 1);

    driver.Click("TapToShootCanvas/Screens/UIGameWin/BtnHome");
    ASSERT_FALSE(placements_.empty());
    EXPECT_EQ(placements_.back(), "it_w_home_LVL_SHOOTING_ZORVIK");
    RunSeconds(1.5);
    EXPECT_EQ(E().scenes().sceneCount(), 1);
    EXPECT_TRUE(Ui()->uiChooseLevel->IsShow());
    EXPECT_TRUE(GM()->mainCamera->gameObject()->activeSelf());
    // Finished levels send no quit.
    EXPECT_EQ(Count("corvid_level_lose"), 1);

    // After a restart the next template is built: the scoring board.
    RestartApp();
    StartApp();
    // Starts the minigame through the manager, without the hub tile. Only stored data outlives the
    // restart, so the level built here shows that the win was saved.
    GM()->LoadAddressbleLevel(static_cast<int>(LEVEL_NAME::LVL_SHOOTING_ZORVIK));
    RunSeconds(2.0);
    tts::GameManager* again = tts::GameManager::instance.get();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->textFakeLevel->text(), "Level 2");
    ASSERT_NE(again->levelInstance.get(), nullptr);
    EXPECT_EQ(again->levelInstance->name(), "Level_Stripes");
}

}  // namespace
