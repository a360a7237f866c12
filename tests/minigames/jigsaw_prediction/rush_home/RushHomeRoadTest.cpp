#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/game/GameManager.h"
#include "core/ui/PopUpUnlockLevel.h"
#include "core/ui/UIChooseLevel.h"
#include "core/ui/UIChooseSkinAll.h"
#include "core/ui/UIGameWin.h"
#include "core/ui/UILoseNormal.h"
#include "core/ui/UiController.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMeshWorld.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "minigames/jigsaw_prediction/rush_home/RushHomeGameplay.h"
#include "minigames/jigsaw_prediction/rush_home/RushHomeManager.h"
#include "minigames/jigsaw_prediction/rush_home/RushHomePieces.h"
#include "tests/support/game/HubRoadFixture.h"

namespace rh = Minigames::TobiRK::RushHome;

namespace {

class RushHomeRoadTest : public testsupport::HubRoadTest {
protected:
    // The camera shows 16 units of height on the 1080 x 1920 screen, centred on the origin.
    static engine::Vector2 Screen(engine::Vector2 world) {
        return {540.0f + world.x * 120.0f, 960.0f + world.y * 120.0f};
    }

    // A finger pressed on the first point and moved through the others in short steps, then lifted.
    void DrawPath(const std::vector<engine::Vector2>& points) {
        engine::Input& in = engine::Input::Of(E());
        in.InjectPointerDown(0, Screen(points.front()));
        RunFrames(2);
        for (size_t i = 1; i < points.size(); ++i) {
            engine::Vector2 a = points[i - 1], b = points[i];
            int steps = std::max(1, static_cast<int>(engine::Vector2::Distance(a, b) / 0.1f));
            for (int s = 1; s <= steps; ++s) {
                in.InjectPointerMove(
                    0, Screen(a + (b - a) * (static_cast<float>(s) / static_cast<float>(steps))));
                RunFrames(1);
            }
        }
        in.InjectPointerUp(0, Screen(points.back()));
        RunFrames(2);
    }

    std::string LevelLabel(engine::UiDriver& driver) {
        return driver.Find("RushHomeCanvas/Hud/LevelText")->GetComponent<engine::Text>()->text();
    }

    void OpenFromHub(engine::UiDriver& driver) {
        ASSERT_TRUE(ClickHubTile(driver, LEVEL_NAME::LVL_RUSH_HOME));
        RunFrames(2);
        ASSERT_TRUE(UnlockByVideos(driver, 5));
        RunSeconds(2.0);
    }
};

TEST_F(RushHomeRoadTest, FromTheHubTileATutorialWinAWallLossHomeAndTheLevelKeptAfterARestart) {
    StartApp();
    engine::UiDriver driver(E());
    OpenFromHub(driver);
    ASSERT_EQ(E().scenes().sceneCount(), 2);
    EXPECT_EQ(E().scenes().GetSceneAt(1)->name(), "Minigame_LVL_RUSH_HOME");
    rh::RushHomeManager* m = rh::RushHomeManager::Instance();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(LevelLabel(driver), "LEVEL 1");
    EXPECT_EQ(Count("corvid_level_start"), 1);
    // The tutorial level: no chooser, the guide line shown, the hint button hidden.
    EXPECT_FALSE(m->isChooseSkin);
    EXPECT_FALSE(m->UIChooseSkinAllScreen->IsShow());
    rh::StartPoint* red = m->levelManagerNow->allStartPoints[0].get();
    EXPECT_TRUE(red->tutLine->activeSelf());
    EXPECT_FALSE(m->btnHint->gameObject()->activeSelf());
    EXPECT_FALSE(red->txtNumMonster->gameObject()->activeSelf());  // one character: no label

    // The path from the character to its house: the character walks in and the level is won.
    DrawPath({{0, -4}, {0, 0}, {0, 4}});
    EXPECT_TRUE(red->isEndPoint);
    EXPECT_TRUE(m->rushHomeGameplay->isWalking);
    RunSeconds(1.5);
    EXPECT_TRUE(m->isGameOver());
    EXPECT_TRUE(m->levelManagerNow->allEndPoints[0]->isEndSecond);
    EXPECT_FALSE(m->UIGameWinScreen->IsShow());
    RunSeconds(2.0);
    ASSERT_TRUE(m->UIGameWinScreen->IsShow());
    EXPECT_EQ(Count("corvid_level_win"), 1);
    EXPECT_EQ(E().prefs().GetInt(rh::RushHomeManager::kLevelKey, 0), 1);

    // Replay goes on with level 2: the skin chooser blocks the input until it closes.
    ASSERT_TRUE(ClickObject(driver, m->UIGameWinScreen->btnReplay->gameObject()));
    RunSeconds(3.0);
    m = rh::RushHomeManager::Instance();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(LevelLabel(driver), "LEVEL 2");
    EXPECT_TRUE(m->isChooseSkin);
    ASSERT_TRUE(m->UIChooseSkinAllScreen->IsShow());
    EXPECT_TRUE(m->btnHint->gameObject()->activeSelf());
    ASSERT_TRUE(ClickObject(driver, m->UIChooseSkinAllScreen->btnClose->gameObject()));
    RunSeconds(1.0);
    EXPECT_FALSE(m->isChooseSkin);

    // Red brushes along the wall while blue walks straight home: red touches the wall, the level is lost
    // once.
    DrawPath({{-2, -4}, {-0.5f, -2}, {-0.5f, 2}, {-2, 4}});
    DrawPath({{2, -4}, {2, 4}});
    ASSERT_TRUE(m->rushHomeGameplay->isWalking);
    RunSeconds(1.0);
    EXPECT_TRUE(m->isGameOver());
    RunSeconds(2.0);
    ASSERT_TRUE(m->UIGameLose->gameObject()->activeInHierarchy());
    int loses = 0;
    for (const auto& e : BackendEvents())
        if (e.value("name", "") == "corvid_level_lose") {
            ++loses;
            EXPECT_EQ(e["params"].value("reason", ""), "stuck_level") << e.dump();
        }
    EXPECT_EQ(loses, 1);
    EXPECT_EQ(E().prefs().GetInt(rh::RushHomeManager::kLevelKey, 0), 1);

    // Home, then a restart: level 2 is still the one to play.
    ASSERT_TRUE(ClickObject(driver, m->UIGameLose->btnNoThanks->gameObject()));
    RunSeconds(2.0);
    EXPECT_EQ(E().scenes().sceneCount(), 1);
    RestartApp();
    StartApp();
    engine::UiDriver next(E());
    GM()->LoadAddressbleLevel(static_cast<int>(LEVEL_NAME::LVL_RUSH_HOME));
    RunSeconds(2.0);
    Ui()->uiChooseLevel->Show(false, false);
    RunFrames(2);
    EXPECT_EQ(LevelLabel(next), "LEVEL 2");
}

}  // namespace
