#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "core/game/GameManager.h"
#include "core/ui/UIChooseLevel.h"
#include "core/ui/UIInGameNormal.h"
#include "core/ui/UiController.h"
#include "engine/core/Engine.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMeshWorld.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "minigames/makeup/flappy/FlappyScript.h"
#include "minigames/makeup/flappy/FlappyWorld.h"
#include "minigames/makeup/flappy/GameStateManager.h"
#include "minigames/makeup/flappy/ScoreManagerScript.h"
#include "tests/minigames/makeup/HubRoad.h"

namespace {

using Flappy::FlappyScript;
using Flappy::GameState;
using Flappy::GameStateManager;
using Flappy::ScoreManagerScript;

class FlappyRoadTest : public makeuptest::HubRoadTest {
protected:
    int EntryIndex() {
        const auto& words = GM()->listUnnamed;
        auto at = std::find(words.begin(), words.end(), "FLAPPY");
        EXPECT_NE(at, words.end());
        return kLevelNameCount + static_cast<int>(at - words.begin());
    }
    FlappyScript* Bird() {
        auto found = E().FindObjectsOfType<FlappyScript>();
        return found.empty() ? nullptr : found.front();
    }
    ScoreManagerScript* Board() {
        auto found = E().FindObjectsOfType<ScoreManagerScript>();
        return found.empty() ? nullptr : found.front();
    }
    // The digits the board shows, highest place first.
    std::string Shown() {
        std::string shown;
        for (engine::TextMeshWorld* place :
             {Board()->Hundreds.get(), Board()->Tens.get(), Board()->Units.get()})
            if (place->gameObject()->activeInHierarchy()) shown += place->text;
        return shown;
    }
    void Tap() { Driver().ClickAt({540, 960}); }
    // Taps whenever the bird sinks below the middle of the next gap, until the score reaches `points` or
    // the run ends.
    void FlyThrough(int points) {
        for (int frame = 0; frame < 60 * 40 && ScoreManagerScript::Score < points; ++frame) {
            if (GameStateManager::GameState != GameState::Playing) return;
            FlappyScript* bird = Bird();
            engine::Vector3 at = bird->transform()->position();
            float target = 0.3f;
            float nearest = 1e9f;
            for (auto* pair : E().FindObjectsOfType<Flappy::PipeRandomizer>()) {
                float x = pair->transform()->position().x;
                if (x + 0.6f > at.x && x < nearest) {
                    nearest = x;
                    target = pair->transform()->position().y;
                }
            }
            auto* body = bird->GetComponent<engine::Rigidbody2D>();
            if (at.y < target - 0.45f && body->velocity().y <= 0.0f)
                Tap();
            else
                RunFrames(1);
        }
    }
    void ClickRestart() {
        engine::Collider2D* button = Bird()->restartButtonGameCollider.get();
        engine::Vector3 p = Bird()->gameCamera->WorldToScreenPoint(button->transform()->position());
        Driver().ClickAt({p.x, p.y});
    }
};

TEST_F(FlappyRoadTest, FromItsTileTheBirdScoresThroughGapsDiesOnTheFloorRestartsAndGoesHome) {
    StartApp();
    OpenFromHub(EntryIndex());
    ASSERT_EQ(E().scenes().sceneCount(), 2);
    EXPECT_EQ(E().scenes().GetSceneAt(1)->name(), "Minigame_FLAPPY");
    ASSERT_NE(Bird(), nullptr);
    // The fragment keeps to itself: no level events.
    EXPECT_TRUE(Events("corvid_level_start").empty());

    // The intro: the bird glides right without falling and no pipes come.
    EXPECT_EQ(GameStateManager::GameState, GameState::Intro);
    EXPECT_TRUE(Bird()->IntroGUI->activeSelf());
    float y = Bird()->transform()->position().y;
    float x = Bird()->transform()->position().x;
    RunSeconds(3.0);
    EXPECT_FLOAT_EQ(Bird()->transform()->position().y, y);
    EXPECT_GT(Bird()->transform()->position().x, x + 2.5f);
    EXPECT_TRUE(E().FindObjectsOfType<Flappy::PipeRandomizer>().empty());

    // The first tap starts the run from 0 and boosts the bird.
    ScoreManagerScript::Score = 7;
    Tap();
    EXPECT_EQ(GameStateManager::GameState, GameState::Playing);
    EXPECT_FALSE(Bird()->IntroGUI->activeSelf());
    EXPECT_EQ(ScoreManagerScript::Score, 0);
    EXPECT_GT(Bird()->transform()->position().y, y);

    // Through two gaps: a point each, shown on the board.
    FlyThrough(2);
    ASSERT_EQ(GameStateManager::GameState, GameState::Playing);
    EXPECT_EQ(ScoreManagerScript::Score, 2);
    RunFrames(2);
    EXPECT_EQ(Shown(), "2");
    // Passed pairs are removed behind the camera.
    // (the destroyer rides 4 units behind the camera, which leads the bird by 0.5; how many pairs are in
    // view depends on the drawn spawn gaps).
    RunSeconds(1.0);
    float behind = Bird()->transform()->position().x + 0.5f - 4.0f - 1.0f;
    for (auto* pair : E().FindObjectsOfType<Flappy::PipeRandomizer>())
        EXPECT_GT(pair->transform()->position().x, behind);
    EXPECT_LE(E().FindObjectsOfType<Flappy::PipeRandomizer>().size(), 5u);

    // No more taps: the bird falls to the floor, dives nose down and the death screen shows.
    RunSeconds(8.0);
    EXPECT_EQ(GameStateManager::GameState, GameState::Dead);
    EXPECT_TRUE(Bird()->DeathGUI->activeSelf());
    EXPECT_NEAR(std::fmod(Bird()->transform()->localEulerAngles().z + 360.0f, 360.0f), 270.0f, 0.5f);
    EXPECT_EQ(ScoreManagerScript::Score, 2);
    // A tap beside the restart button does nothing.
    Driver().ClickAt({100, 1700});
    RunSeconds(1.0);
    EXPECT_EQ(GameStateManager::GameState, GameState::Dead);

    // Restart: the scene comes back at its intro.
    ClickRestart();
    RunSeconds(2.0);
    ASSERT_NE(Bird(), nullptr);
    EXPECT_EQ(E().scenes().GetSceneAt(1)->name(), "Minigame_FLAPPY");
    EXPECT_EQ(GameStateManager::GameState, GameState::Intro);
    EXPECT_TRUE(Bird()->IntroGUI->activeSelf());
    EXPECT_FALSE(Bird()->DeathGUI->activeSelf());

    // Home, then a new run of the app: the tile opens the game at its intro again (it keeps nothing).
    ASSERT_TRUE(ClickObject(Ui()->uiInGameNormal->btnHome->gameObject()));
    RunSeconds(2.0);
    EXPECT_EQ(E().scenes().sceneCount(), 1);
    EXPECT_TRUE(Ui()->uiChooseLevel->IsShow());
    EXPECT_TRUE(Events("corvid_level_start").empty());
    EXPECT_TRUE(Events("corvid_level_win").empty());
    EXPECT_TRUE(Events("corvid_level_lose").empty());
    RestartApp();
    StartApp();
    OpenFromHub(EntryIndex());
    ASSERT_NE(Bird(), nullptr);
    EXPECT_EQ(GameStateManager::GameState, GameState::Intro);
}

TEST_F(FlappyRoadTest, TheBoardShowsOnlyThePlacesTheScoreNeeds) {
    StartApp();
    GM()->LoadAddressbleLevel(EntryIndex());
    RunSeconds(2.0);
    ASSERT_NE(Board(), nullptr);
    RunFrames(1);
    EXPECT_EQ(Shown(), "0");
    for (auto [score, shown] : {std::pair{9, "9"},
                                {10, "10"},
                                {99, "99"},
                                {100, "100"},
                                {407, "407"},
                                {999, "999"},
                                {1500, "999"},
                                {3, "3"}}) {
        ScoreManagerScript::Score = score;
        RunFrames(1);
        EXPECT_EQ(Shown(), shown) << score;
    }
}

// The score goes with the app run: an app restarted in the same process shows 0 at its first intro, not
// the last run's score.
TEST_F(FlappyRoadTest, ARestartedAppShowsNoScoreOfTheLastRun) {
    StartApp();
    GM()->LoadAddressbleLevel(EntryIndex());
    RunSeconds(2.0);
    ScoreManagerScript::Score = 12;
    RestartApp();
    StartApp();
    GM()->LoadAddressbleLevel(EntryIndex());
    RunSeconds(2.0);
    ASSERT_NE(Board(), nullptr);
    EXPECT_EQ(GameStateManager::GameState, GameState::Intro);
    EXPECT_EQ(Shown(), "0");
}

}  // namespace
