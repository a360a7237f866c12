#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/game/GameManager.h"
#include "core/kits/ScreenAds.h"
#include "core/ui/PopUpUnlockLevel.h"
#include "core/ui/UIChooseLevel.h"
#include "core/ui/UIChooseSkinAll.h"
#include "core/ui/UILoseHighscore.h"
#include "core/ui/UiController.h"
#include "core/ui/UiRevive.h"
#include "engine/core/Engine.h"
#include "engine/physics2d/Rigidbody2D.h"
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
#include "minigames/board_arcade/flappydunk/BallController.h"
#include "minigames/board_arcade/flappydunk/GameController.h"
#include "minigames/board_arcade/flappydunk/GameManager.h"
#include "minigames/board_arcade/flappydunk/SpriteController.h"
#include "services/ads/PelicanAdManager.h"
#include "tests/support/game/HubRoadFixture.h"

namespace fd = FlappyDunk::SamoLD;

namespace {

class FlappyDunkRoadTest : public testsupport::HubRoadTest {
protected:
    // The nearest ring piece still ahead of the ball.
    static engine::SceneObject* NextPiece(fd::GameController* course, float ballX) {
        engine::SceneObject* best = nullptr;
        for (auto& ref : course->spawnedObjects) {
            engine::SceneObject* piece = ref.get();
            if (!piece || !piece->activeInHierarchy()) continue;
            float x = piece->transform()->position().x;
            if (x + 1.0f < ballX) continue;
            if (!best || x < best->transform()->position().x) best = piece;
        }
        return best;
    }

    // Where the ball, falling from (x, y) at vertical speed vy, crosses the height h (its x), or a large
    // number when it stays above.
    static float CrossingX(float x, float y, float vy, float h) {
        const float g = 9.81f * 4.0f, vx = 4.0f;
        float d = vy * vy + 2.0f * g * (y - h);
        if (d < 0.0f) return 1e9f;
        float t = (vy + std::sqrt(d)) / g;
        return x + vx * t;
    }

    // Flies the ball with taps on the lower screen, timing each tap so that the ball drops through the
    // next ring's centre. Stops after `seconds` or when the run is lost.
    void FlyThroughRings(engine::UiDriver& driver, fd::GameController* course, fd::GameManager* gm,
                         double seconds) {
        fd::BallController* ball = course->ballController.get();
        int frames = static_cast<int>(seconds * 60.0);
        for (int i = 0; i < frames && !gm->isLose; ++i) {
            engine::Vector3 p = ball->transform()->position();
            engine::SceneObject* piece = NextPiece(course, p.x);
            float ringY = piece ? piece->transform()->position().y : 0.0f;
            float ringX = piece ? piece->transform()->position().x : p.x + 10.0f;
            float vy = ball->rb ? ball->rb->velocity().y : 0.0f;
            float now = p.y >= ringY ? CrossingX(p.x, p.y, vy, ringY) : -1e9f;
            float tapped = CrossingX(p.x, p.y, 15.0f, ringY);
            bool onCourse = now > ringX - 0.35f && now < ringX + 0.5f;
            if (!onCourse && tapped >= ringX - 0.2f && tapped <= ringX + 0.4f) driver.ClickAt(kTapPoint);
            // Below the ring's height and far from it: climb.
            else if (!onCourse && vy < 0.0f && p.y < ringY + 0.5f && ringX - p.x > 3.5f)
                driver.ClickAt(kTapPoint);
            RunFrames(1);
        }
    }

    // Lets the ball fall to the ground.
    void FallToTheGround(fd::GameManager* gm) {
        for (int i = 0; i < 600 && !gm->isLose; ++i) RunFrames(1);
    }

    // The in-game interface (hidden while the skin chooser is up).
    static engine::SceneObject* GamePlay() {
        return fd::GameController::instance->ballController->setColorComponent->gameplayUI.get();
    }

    const engine::Vector2 kTapPoint{540.0f, 500.0f};
};

TEST_F(FlappyDunkRoadTest, FromTheHubTileThroughRingsARevivedLossTheScoreScreenAndTheSavedBest) {
    StartApp();
    ASSERT_NE(GM(), nullptr);
    engine::UiDriver driver(E());
    ASSERT_TRUE(ClickHubTile(driver, LEVEL_NAME::LVL_FLAPPY_DUNK));
    RunFrames(2);
    ASSERT_TRUE(UnlockByVideos(driver, 5));
    RunSeconds(2.0);
    ASSERT_EQ(E().scenes().sceneCount(), 2);
    EXPECT_EQ(E().scenes().GetSceneAt(1)->name(), "Minigame_LVL_FLAPPY_DUNK");
    fd::GameManager* gm = fd::GameManager::instance.get();
    fd::GameController* course = fd::GameController::instance.get();
    ASSERT_NE(gm, nullptr);
    ASSERT_NE(course, nullptr);
    EXPECT_FALSE(GM()->mainCamera->gameObject()->activeSelf());
    // A first visit skips the skin chooser.
    EXPECT_FALSE(driver.IsVisible("FlappyDunkCanvas/Screens/UIChooseSkinAll"));
    // The first piece stands at height 0, untilted.
    ASSERT_FALSE(course->spawnedObjects.empty());
    EXPECT_FLOAT_EQ(course->spawnedObjects.front()->transform()->position().y, 0.0f);

    // Taps are ignored until the start panel closes.
    driver.ClickAt(kTapPoint);
    RunSeconds(0.5);
    fd::BallController* ball = course->ballController.get();
    EXPECT_TRUE(ball->rb->isKinematic());
    ASSERT_TRUE(driver.Click("FlappyDunkCanvas/StartPopup/BtnStart"));
    RunFrames(2);
    EXPECT_EQ(Count("corvid_level_start"), 1);
    EXPECT_FALSE(ball->rb->isKinematic());

    // Clean drops through the rings raise the combo: 2, then 3, ...
    FlyThroughRings(driver, course, gm, 9.0);
    ASSERT_FALSE(gm->isLose);
    EXPECT_GE(course->score, 2 + 3 + 4);
    EXPECT_GE(course->scoreReward, 4);
    EXPECT_EQ(driver.Find("FlappyDunkCanvas/GamePlay/Score")->GetComponent<engine::Text>()->text(),
              std::to_string(course->score));
    int firstRunScore = course->score;

    // No more taps: the ball falls to the ground, the run is lost and the revive is offered a second later.
    FallToTheGround(gm);
    ASSERT_TRUE(gm->isLose);
    RunSeconds(1.2);
    ASSERT_TRUE(driver.IsVisible("FlappyDunkCanvas/Screens/UiRevive/Panel/BtnRevive"));
    ASSERT_TRUE(driver.Click("FlappyDunkCanvas/Screens/UiRevive/Panel/BtnRevive"));
    RunSeconds(0.5);
    // Revived: the ball hangs at height 0 until the next tap, the score is kept.
    EXPECT_FALSE(gm->isLose);
    EXPECT_TRUE(ball->rb->isKinematic());
    EXPECT_NEAR(ball->transform()->position().y, 0.0f, 1e-4f);
    EXPECT_EQ(course->score, firstRunScore);
    driver.ClickAt(kTapPoint);
    RunFrames(2);
    EXPECT_FALSE(ball->rb->isKinematic());

    // The second loss of the visit goes straight to the score screen.
    FallToTheGround(gm);
    ASSERT_TRUE(gm->isLose);
    RunSeconds(1.2);
    EXPECT_FALSE(driver.IsVisible("FlappyDunkCanvas/Screens/UiRevive/Panel"));
    ASSERT_TRUE(driver.IsVisible("FlappyDunkCanvas/Screens/UILoseHighscore/BtnNoThanks"));
    EXPECT_EQ(gm->losePopup->txtYourScore->text(), std::to_string(firstRunScore));
    EXPECT_TRUE(gm->losePopup->objectNewBest->activeSelf());
    EXPECT_EQ(E().prefs().GetInt("HighScoreFlappyDunk", 0), firstRunScore);

    // The run ends as a loss, never as a win.
    ExpectOneRunLost("stuck_level");

    driver.Click("FlappyDunkCanvas/Screens/UILoseHighscore/BtnNoThanks");
    ASSERT_FALSE(placements_.empty());
    EXPECT_EQ(placements_.back(), "it_lose_home_LVL_FLAPPY_DUNK");
    RunSeconds(1.5);
    EXPECT_EQ(E().scenes().sceneCount(), 1);
    EXPECT_TRUE(Ui()->uiChooseLevel->IsShow());
    EXPECT_TRUE(GM()->mainCamera->gameObject()->activeSelf());
    // Leaving from the score screen reports no quit.
    EXPECT_TRUE(Quits().empty());

    // The next run of the app shows the saved best and, with a best above 0, offers the ball skins first.
    RestartApp();
    StartApp();
    GM()->LoadAddressbleLevel(static_cast<int>(LEVEL_NAME::LVL_FLAPPY_DUNK));
    RunSeconds(2.0);
    fd::GameManager* again = fd::GameManager::instance.get();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->currentHighestScore, firstRunScore);
    EXPECT_EQ(again->textHighScore->text(), "BEST " + std::to_string(firstRunScore));
    engine::UiDriver next(E());
    EXPECT_TRUE(next.IsVisible("FlappyDunkCanvas/Screens/UIChooseSkinAll"));
    EXPECT_FALSE(GamePlay()->activeSelf());
    // Taking the offered skin closes the chooser and brings the game interface back half a second later.
    ASSERT_TRUE(next.Click("FlappyDunkCanvas/Screens/UIChooseSkinAll/BtnSkinOne") ||
                next.Click("FlappyDunkCanvas/Screens/UIChooseSkinAll/BtnClose"));
    RunSeconds(4.0);
    EXPECT_FALSE(next.IsVisible("FlappyDunkCanvas/Screens/UIChooseSkinAll"));
    EXPECT_TRUE(GamePlay()->activeSelf());
}

}  // namespace

namespace {

TEST_F(FlappyDunkRoadTest, ARunWithoutAPointIsNoNewBest) {
    StartApp();
    engine::UiDriver driver(E());
    ASSERT_TRUE(ClickHubTile(driver, LEVEL_NAME::LVL_FLAPPY_DUNK));
    RunFrames(2);
    ASSERT_TRUE(UnlockByVideos(driver, 5));
    RunSeconds(2.0);
    fd::GameManager* gm = fd::GameManager::instance.get();
    ASSERT_NE(gm, nullptr);
    ASSERT_TRUE(driver.Click("FlappyDunkCanvas/StartPopup/BtnStart"));
    RunFrames(2);
    FallToTheGround(gm);
    ASSERT_TRUE(gm->isLose);
    RunSeconds(1.2);
    ASSERT_TRUE(driver.Click("FlappyDunkCanvas/Screens/UiRevive/Panel/BtnNoThanks"));
    RunSeconds(1.0);
    ASSERT_TRUE(driver.IsVisible("FlappyDunkCanvas/Screens/UILoseHighscore/BtnNoThanks"));
    EXPECT_EQ(gm->losePopup->txtYourScore->text(), "0");
    EXPECT_EQ(gm->losePopup->txtBestScore->text(), "0");
    EXPECT_FALSE(gm->losePopup->objectNewBest->activeInHierarchy()) << "NEW BEST! for a score of 0";
}

}  // namespace
