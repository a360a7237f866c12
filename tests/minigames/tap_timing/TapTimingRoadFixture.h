#pragma once

#include <cmath>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/LevelName.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiDriver.h"
#include "minigames/tap_timing/core/Player.h"
#include "minigames/tap_timing/core/TapTimingManager.h"
#include "tests/support/SdkOutput.h"
#include "tests/support/game/HubRoadFixture.h"

namespace testsupport {

// A road test of a tap-timing game: opened from its hub tile, with helpers for its canvas, the pointer taps
// the racer reads and the analytics events of a name.
class TapTimingRoadTest : public HubRoadTest {
protected:
    // The game's canvas, the root object of that name in the minigame scene.
    virtual std::string CanvasName() const = 0;

    void Open(LEVEL_NAME level) {
        engine::UiDriver driver(E());
        ASSERT_TRUE(ClickHubTile(driver, level));
        RunSeconds(2.0);
        ASSERT_EQ(E().scenes().sceneCount(), 2);
    }
    engine::SceneObject* Find(const std::string& path) {
        engine::Scene* scene = E().scenes().GetSceneAt(1);
        if (!scene) return nullptr;
        const std::string canvas = CanvasName();
        for (engine::SceneObject* root : scene->GetRootGameObjects())
            if (root->name() == canvas) {
                engine::Transform* t = root->transform()->Find(path);
                return t ? t->gameObject() : nullptr;
            }
        return nullptr;
    }
    bool Active(const std::string& path) {
        engine::SceneObject* o = Find(path);
        return o && o->activeInHierarchy();
    }
    bool Click(const std::string& path) {
        bool clicked = engine::UiDriver(E()).Click(CanvasName() + "/" + path);
        RunFrames(2);
        return clicked;
    }
    // From level 1 the animal chooser comes first: closed, and the lobby back after its half second.
    bool SkipChooser() {
        if (!Click("UIChooseSkinAll/BtnClose")) return false;
        RunSeconds(0.6);
        return true;
    }
    // A click on an object of the scene (an end screen's button, a chooser's portrait).
    bool ClickOn(engine::SceneObject* object) {
        engine::UiDriver driver(E());
        bool clicked = ClickObject(driver, object);
        RunFrames(2);
        return clicked;
    }
    // A press and release of the pointer away from the buttons: one tap for the racer.
    void Tap(engine::Vector2 at = {540, 760}) {
        engine::Input& input = engine::Input::Of(E());
        input.InjectPointerDown(0, at);
        RunFrames(1);
        input.InjectPointerUp(0, at);
        RunFrames(1);
    }
    bool RunUntil(const std::function<bool()>& condition, double maxSeconds) {
        for (double t = 0; t < maxSeconds; t += 1.0 / 60.0) {
            if (condition()) return true;
            RunFrames(1);
        }
        return condition();
    }
    // The one lose event so far: the race at `level` lost to a bot.
    void ExpectLostToBot(int level) {
        auto loses = Events("corvid_level_lose");
        ASSERT_EQ(loses.size(), 1u);
        EXPECT_EQ(loses[0]["params"]["level"], level);
        EXPECT_EQ(loses[0]["params"]["reason"], "lose_to_bot");
    }
    // How far the player is past the ring, ball or fruit in its zone (negative while it comes closer), or a
    // large value when none is.
    float TargetDistance() {
        auto* manager = MiniGame::HorseRacing::TapTimingManager::Instance();
        MiniGame::HorseRacing::Player* p = manager ? manager->playerHorse.get() : nullptr;
        if (!p || !p->targetRingTrigger) return 99.0f;
        return p->transform()->position().z - p->targetRingTrigger->transform()->position().z;
    }
    // Taps whenever the player's target is within the window, while the game plays.
    void TapWithin(float window, double maxSeconds) {
        auto playing = [] {
            auto* manager = MiniGame::HorseRacing::TapTimingManager::Instance();
            return manager && manager->gameState == MiniGame::HorseRacing::GameState::Playing;
        };
        for (double t = 0; t < maxSeconds && playing(); t += 1.0 / 60.0) {
            if (std::fabs(TargetDistance()) < window)
                Tap();
            else
                RunFrames(1);
        }
    }
    // The lose screen's NO THANKS, a second after it shows, leaves the game; then the app starts again.
    void LeaveByNoThanksAndRestart() {
        RunSeconds(1.0);
        Click("Screens/UILoseNormal/BtnNoThanks");
        RunSeconds(1.5);
        ASSERT_EQ(E().scenes().sceneCount(), 1);
        RestartApp();
        StartApp();
    }
    // Home through the in-game bar's home button.
    void HomeFromBar() {
        EXPECT_TRUE(engine::UiDriver(E()).Click("Canvas/UIInGameNormal/BtnHome"));
        RunSeconds(1.5);
        EXPECT_EQ(E().scenes().sceneCount(), 1);
    }
};

}  // namespace testsupport
