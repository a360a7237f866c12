#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/game/GameManager.h"
#include "core/ui/UIChooseLevel.h"
#include "core/ui/UiController.h"
#include "core/utilities/level/LevelControl.h"
#include "engine/core/Engine.h"
#include "engine/device/SimulatedDeviceServices.h"
#include "engine/input/Input.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/sdk/PlatformServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "hub/chooser/ItemChooseLevel.h"
#include "minigames/pets_music/save_cat/CombController.h"
#include "minigames/pets_music/save_cat/GameManagerSaveCat.h"
#include "minigames/pets_music/save_cat/HazardObject.h"
#include "minigames/pets_music/save_cat/LevelController.h"
#include "minigames/pets_music/save_cat/SkinPlayer.h"
#include "tests/support/SdkOutput.h"
#include "tests/support/game/MasterSceneFixture.h"

namespace sc = Minigame::SaveTheCat;

namespace {

class SaveCatRoadTest : public testsupport::MasterSceneTest {
protected:
    sc::GameManagerSaveCat* Game() { return sc::GameManagerSaveCat::Instance; }
    sc::CombController* Comb() { return E().FindObjectOfType<sc::CombController>(); }

    engine::Vector2 Screen(engine::Vector3 world) {
        engine::Vector3 s = Comb()->mainCamera->WorldToScreenPoint(world);
        return {s.x, s.y};
    }

    // Grabs the comb by real pointer input and moves it by the given world offset, still held.
    void Grab(engine::Vector3 by) {
        engine::Input& input = *engine::Input::Current();
        engine::Vector3 at = Comb()->transform()->position();
        input.InjectMouseDown(0, Screen(at));
        RunFrames(2);
        for (int i = 1; i <= 10; ++i) {
            input.InjectMouseMove(Screen({at.x + by.x * i / 10.0f, at.y + by.y * i / 10.0f, 0}));
            RunFrames(2);
        }
    }

    void Release() {
        engine::Input::Current()->InjectMouseUp(0, Screen(Comb()->transform()->position()));
        RunFrames(2);
    }
};

TEST_F(SaveCatRoadTest, FromTheHubTileAGuardedWinAnUnguardedLossAndAQuitAfterARestart) {
    StartApp();
    engine::UiDriver driver(E());
    ASSERT_TRUE(ClickHubTile(driver, LEVEL_NAME::LVL_SAVE_CAT));
    RunSeconds(2.0);
    ASSERT_EQ(E().scenes().sceneCount(), 2);
    EXPECT_EQ(E().scenes().GetSceneAt(1)->name(), "Minigame_LVL_SAVE_CAT");
    ASSERT_NE(Game(), nullptr);
    EXPECT_TRUE(driver.IsVisible("SaveCatCanvas/Hud/TxtTut"));
    EXPECT_FALSE(driver.IsVisible("SaveCatCanvas/Screens/UIChooseSkinAll"))
        << "the first level has no chooser";

    // Nothing flies before the first grab.
    RunSeconds(4.0);
    EXPECT_EQ(Game()->currentLevelInstance->activeHazards, 0);
    EXPECT_FALSE(Game()->IsGameOver());

    // Level 1: the comb held above the cat knocks both hazards away; the last one out wins.
    Grab({0, 0, 0});
    EXPECT_FALSE(driver.IsVisible("SaveCatCanvas/Hud/TxtTut")) << "the first grab hides the hint";
    for (int i = 0; i < 200 && !Game()->IsGameOver(); ++i) RunFrames(5);
    ASSERT_TRUE(Game()->IsGameOver());
    Release();
    EXPECT_EQ(Game()->playerSkin->currentState, sc::CatState::Win);
    RunSeconds(1.7);
    ASSERT_TRUE(driver.IsVisible("SaveCatCanvas/Screens/UIGameWin/BtnReplay"));
    ExpectOneEvent("corvid_level_win", 1);
    EXPECT_EQ(E().prefs().GetInt(sc::GameManagerSaveCat::kLevelKey, 0), 1);

    // Level 2 offers a look first; with the comb pulled aside the first hazard reaches the cat.
    driver.Click("SaveCatCanvas/Screens/UIGameWin/BtnReplay");
    RunSeconds(2.0);
    ASSERT_NE(Game(), nullptr);
    ASSERT_TRUE(driver.IsVisible("SaveCatCanvas/Screens/UIChooseSkinAll/BtnClose"));
    driver.Click("SaveCatCanvas/Screens/UIChooseSkinAll/BtnClose");
    RunSeconds(0.5);
    EXPECT_TRUE(driver.IsVisible("SaveCatCanvas/Hud/TxtTut"));
    Grab({3.5f, 4.0f, 0});
    for (int i = 0; i < 200 && !Game()->IsGameOver(); ++i) RunFrames(5);
    ASSERT_TRUE(Game()->IsGameOver());
    Release();
    EXPECT_EQ(Game()->playerSkin->currentState, sc::CatState::Lose);
    RunSeconds(1.6);
    EXPECT_EQ(Game()->playerSkin->currentState, sc::CatState::LoseDelay);
    ASSERT_TRUE(driver.IsVisible("SaveCatCanvas/Screens/UILoseNormal/BtnNoThanks"));
    auto loses = Events("corvid_level_lose");
    ASSERT_EQ(loses.size(), 1u);
    EXPECT_EQ(loses[0]["params"].value("level", 0), 2);
    EXPECT_EQ(loses[0]["params"].value("reason", ""), "stuck_level");
    EXPECT_EQ(E().prefs().GetInt(sc::GameManagerSaveCat::kLevelKey, 0), 1);

    driver.Click("SaveCatCanvas/Screens/UILoseNormal/BtnNoThanks");
    RunSeconds(1.5);
    EXPECT_EQ(E().scenes().sceneCount(), 1);
    EXPECT_TRUE(Ui()->uiChooseLevel->IsShow());
    ASSERT_EQ(Events("corvid_level_lose").size(), 1u) << "a finished level sends no quit";

    // After a restart the saved second level waits; leaving it unfinished reports a quit.
    RestartApp();
    StartApp();
    GM()->LoadAddressbleLevel(static_cast<int>(LEVEL_NAME::LVL_SAVE_CAT));
    RunSeconds(2.0);
    ASSERT_NE(Game(), nullptr);
    EXPECT_EQ(Game()->levelControl->levelText->text(), "LEVEL 2");
    GM()->LoadHome();
    RunSeconds(1.5);
    loses = Events("corvid_level_lose");
    ASSERT_EQ(loses.size(), 2u);
    EXPECT_EQ(loses[1]["params"].value("level", 0), 2);
    EXPECT_EQ(loses[1]["params"].value("reason", ""), "quit");
}

// A hazard that reaches its target untouched falls straight down and can no longer be knocked away; a
// hazard is deflected at most twice (numTouchMax), each deflection felt as a vibration.
TEST_F(SaveCatRoadTest, AnUntouchedHazardDropsAtItsTargetAndNoHazardIsDeflectedMoreThanTwice) {
    StartApp();
    engine::UiDriver driver(E());
    ASSERT_TRUE(ClickHubTile(driver, LEVEL_NAME::LVL_SAVE_CAT));
    RunSeconds(2.0);
    ASSERT_NE(Game(), nullptr);
    auto& device = dynamic_cast<engine::device::SimulatedDeviceServices&>(
        E().System<engine::PlatformServices>().device());
    auto felt = [&device](int64_t ms) {
        return static_cast<int>(std::count(device.Vibrations().begin(), device.Vibrations().end(), ms));
    };

    // Thrown sideways high in the room, away from the cat and the comb.
    sc::HazardObject* drop = Game()->hazardPrefabs[0](Game()->gameObject(), {-5.0f, 6.0f});
    drop->Initialize({-3.0f, 6.0f}, 4.0f, false);
    RunSeconds(0.3);
    EXPECT_NEAR(drop->transform()->position().x, -3.8f, 0.1f);
    EXPECT_NEAR(drop->transform()->position().y, 6.0f, 0.01f);
    RunSeconds(0.3);
    float x = drop->transform()->position().x;
    EXPECT_NEAR(x, -3.0f, 0.1f);
    EXPECT_FLOAT_EQ(drop->rb->gravityScale(), 1.5f);
    // Under gravity 1.5 it falls about 0.66 units in 0.3 s, without drifting sideways.
    float fallFrom = drop->transform()->position().y;
    RunSeconds(0.3);
    EXPECT_LT(drop->transform()->position().y, fallFrom - 0.4f);
    EXPECT_NEAR(drop->transform()->position().x, x, 0.01f);
    // The comb in its way does not knock it back up: no deflection, no vibration.
    sc::CombController* comb = Comb();
    float top = drop->transform()->position().y;
    engine::Vector3 below{x, top - 1.5f, 0};
    comb->transform()->setPosition(below);
    comb->targetPosition = below;
    float highest = top;
    for (int i = 0; i < 30; ++i) {
        RunFrames(1);
        highest = std::max(highest, drop->transform()->position().y);
    }
    EXPECT_EQ(felt(50), 0);
    EXPECT_LE(highest, top + 0.01f);
    EXPECT_GT(drop->transform()->position().y, below.y - 0.5f) << "it came down on the comb";

    // A slow hazard touched three times by a shield trigger bounces twice.
    sc::HazardObject* slow = Game()->hazardPrefabs[1](Game()->gameObject(), {-4.0f, 8.0f});
    slow->Initialize({3.0f, 8.0f}, 1.0f, false);
    engine::SceneObject* shield = E().CreateObject("Shield");
    shield->setTag("Player");
    shield->AddComponent<engine::Rigidbody2D>()->setBodyType(engine::RigidbodyType2D::Kinematic);
    auto* trigger = shield->AddComponent<engine::CircleCollider2D>();
    trigger->setRadius(0.5f);
    trigger->setIsTrigger(true);
    shield->transform()->setPosition({20, 20, 0});
    RunFrames(3);
    for (int touch = 1; touch <= 3; ++touch) {
        engine::Vector3 at = slow->transform()->position();
        shield->transform()->setPosition({at.x, at.y + 0.3f, 0});
        RunFrames(3);
        shield->transform()->setPosition({20, 20, 0});
        RunFrames(3);
        EXPECT_EQ(felt(70), std::min(touch, 2)) << touch;
    }
    EXPECT_FALSE(Game()->IsGameOver());
}

// A random shower waits 1 s after the first grab, then throws 15 to 25 hazards.
TEST_F(SaveCatRoadTest, ARandomShowerStartsASecondAfterTheFirstGrab) {
    E().prefs().SetInt(sc::GameManagerSaveCat::kLevelKey, 2);
    StartApp();
    engine::UiDriver driver(E());
    ASSERT_TRUE(ClickHubTile(driver, LEVEL_NAME::LVL_SAVE_CAT));
    RunSeconds(2.0);
    ASSERT_NE(Game(), nullptr);
    ASSERT_TRUE(driver.Click("SaveCatCanvas/Screens/UIChooseSkinAll/BtnClose"));
    RunSeconds(0.5);
    sc::LevelController* level = Game()->currentLevelInstance.get();
    ASSERT_EQ(level->currentMode, sc::LevelMode::Random);
    Grab({0, 0, 0});  // about 0.37 s of frames
    EXPECT_GE(level->totalRandomSpawns, 15);
    EXPECT_LE(level->totalRandomSpawns, 25);
    RunSeconds(0.55);
    EXPECT_EQ(level->activeHazards, 0) << "nothing before the pause is over";
    RunSeconds(0.15);
    EXPECT_EQ(level->activeHazards, 1);
    Release();
}

// The comb follows the finger only within the screen, with half a unit to spare past the left and right
// edges, and leans 45 degrees away from the cat on the side it is dragged to.
TEST_F(SaveCatRoadTest, TheCombStaysOnTheScreenAndLeansAwayFromTheCat) {
    StartApp();
    engine::UiDriver driver(E());
    ASSERT_TRUE(ClickHubTile(driver, LEVEL_NAME::LVL_SAVE_CAT));
    RunSeconds(2.0);
    ASSERT_NE(Game(), nullptr);
    sc::CombController* comb = Comb();
    ASSERT_NE(comb->physicsCollider, nullptr);
    const float right = comb->mainCamera->ViewportToWorldPoint({1, 1, 0}).x;
    const float extent = comb->physicsCollider->bounds().extents.x;
    Grab({30, 0, 0});
    RunSeconds(0.5);
    EXPECT_NEAR(comb->transform()->position().x, right - extent + 0.5f, 0.02f);
    EXPECT_NEAR(std::fmod(comb->transform()->eulerAngles().z + 360.0f, 360.0f), 315.0f, 0.5f);
    Release();
}

}  // namespace
