#include "engine/render/Camera.h"
#include "engine/scene/SceneRegistry.h"
#include "minigames/soccer/hub/CameraControllerNew.h"
#include "minigames/soccer/pvp/D_PvpConfig.h"
#include "minigames/soccer/pvp/PvpSceneBuilder.h"
#include "minigames/soccer/pvp/Pvp_Enemy.h"
#include "minigames/soccer/pvp/Pvp_LevelManager.h"
#include "tests/minigames/soccer/pvp/SoccerPvpFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace soccerpvp;
using Pelican::VintorSoccer::D_PvpConfig;
using Pelican::VintorSoccer::PvpLevelTemplate;

// Broken arena data: the match goes back to the soccer menu, or stands on the template's own positions.
class SoccerPvpGuardTest : public SoccerPvpTest {
protected:
    // A config whose one arena template is built from `level`.
    static D_PvpConfig WithLevel(const PvpLevelTemplate& level) {
        D_PvpConfig c = D_PvpConfig::Default();
        c.arrLevelPrefab = {Pelican::VintorSoccer::PvpLevelPath(level.name)};
        return c;
    }
    static PvpLevelTemplate FirstLevel(const std::string& name) {
        PvpLevelTemplate t = Pelican::VintorSoccer::ShippedPvpLevels().front();
        t.name = name;
        return t;
    }
    // Opens the soccer and points its PvP button at a match scene built with `config`, with the arena
    // templates of `levels` stored.
    void OpenWith(engine::UiDriver& driver, const D_PvpConfig* config,
                  const std::vector<PvpLevelTemplate>& levels = {}) {
        ASSERT_TRUE(OpenFromHubTile(driver));
        for (const PvpLevelTemplate& level : levels) SoccerPvp::RegisterLevel(E(), level);
        E().sceneBuilders().Register("Soccer_Pvp_Test",
                                     [config](engine::Scene& s) { SoccerPvp::BuildScene(s, config); });
        SimpleLevelMenuManager::Instance()->pvpSceneRef = {"Soccer_Pvp_Test"};
        ASSERT_TRUE(driver.Click("SoccerCanvas/MainMenu/BtnPvp"));
        RunSeconds(1.0);
    }
};

TEST_F(SoccerPvpGuardTest, NoArenaTemplateLogsAndGoesBackToTheSoccerMenu) {
    StartApp();
    engine::UiDriver driver(E());
    testsupport::LogCapture log;
    static const D_PvpConfig empty;
    OpenWith(driver, &empty);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "PvP match has no level template"));
    EXPECT_EQ(Match(), nullptr);
    EXPECT_TRUE(driver.IsVisible("SoccerCanvas/MainMenu/BtnPvp"));
    EXPECT_EQ(E().prefs().GetInt("NUMBER_OF_PLAY_PVP", 0), 0);
}

TEST_F(SoccerPvpGuardTest, EmptySpawnAndGoalListsUseTheTemplatesOwnPositions) {
    StartApp();
    engine::UiDriver driver(E());
    static const PvpLevelTemplate level = [] {
        PvpLevelTemplate t = FirstLevel("BarePitch");
        t.playerSpawns.clear();
        t.enemySpawns.clear();
        t.arrSpawnPosPlayerGoal.clear();
        t.arrSpawnPosEnemyGoal.clear();
        t.playerSpawn = {-4.5f, -3};
        t.enemySpawn = {4.5f, -3};
        t.playerGoal = {-8.5f, -3};
        t.enemyGoal = {8.5f, -3};
        return t;
    }();
    static const D_PvpConfig bare = WithLevel(level);
    OpenWith(driver, &bare, {level});
    ASSERT_NE(Match(), nullptr);
    EXPECT_FLOAT_EQ(Match()->player->transform()->position().x, -4.5f);
    EXPECT_FLOAT_EQ(Match()->enemy->transform()->position().x, 4.5f);
    EXPECT_FLOAT_EQ(Match()->playerGoal->transform()->parent()->position().x, -8.5f);
    EXPECT_FLOAT_EQ(Match()->enemyGoal->transform()->parent()->position().x, 8.5f);
    // The match still plays: the lobby leads into the player's first turn.
    PlayThroughLobby(driver);
}

// The arena's root is its level manager: with two spawn spots each kicker starts at the first, the goals
// stand on their lists' spots, and the match and its states share the level's kickers.
TEST_F(SoccerPvpGuardTest, TheLevelManagerSpawnsEachKickerAtTheFirstOfTwoSpots) {
    StartApp();
    engine::UiDriver driver(E());
    static const PvpLevelTemplate level = [] {
        PvpLevelTemplate t = FirstLevel("TwoSpotPitch");
        t.playerSpawns = {{-5.0f, -3}, {-3.0f, -3}};
        t.enemySpawns = {{5.0f, -3}, {3.0f, -3}};
        t.arrSpawnPosPlayerGoal = {{-9.5f, -3}};
        t.arrSpawnPosEnemyGoal = {{9.5f, -3}};
        return t;
    }();
    static const D_PvpConfig two = WithLevel(level);
    OpenWith(driver, &two, {level});
    ASSERT_NE(Match(), nullptr);
    Pelican::VintorSoccer::Pvp_LevelManager* manager = Match()->LevelManager();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->gameObject()->name(), "Arena_TwoSpotPitch");
    EXPECT_FLOAT_EQ(Match()->player->transform()->position().x, -5.0f);
    EXPECT_FLOAT_EQ(Match()->enemy->transform()->position().x, 5.0f);
    EXPECT_FLOAT_EQ(Match()->playerGoal->transform()->parent()->position().x, -9.5f);
    EXPECT_EQ(manager->Player(), Match()->player.get());
    EXPECT_EQ(manager->EnemyGoal(), Match()->enemyGoal.get());
    EXPECT_EQ(Match()->context.Player(), Match()->player.get());
    EXPECT_EQ(Match()->context.Enemy(), Match()->enemy.get());
    EXPECT_EQ(Match()->context.GameplayManager(), Match());
}

// The chosen arena is the stored template at the config's path, instantiated into the match scene at the
// arena's place: a root of that scene, not a child of the manager, with the main camera on its placement.
TEST_F(SoccerPvpGuardTest, TheChosenArenaIsItsStoredTemplateInstantiatedIntoTheMatchScene) {
    StartApp();
    engine::UiDriver driver(E());
    static const PvpLevelTemplate level = [] {
        PvpLevelTemplate t = FirstLevel("StoredPitch");
        t.cameraPosition = {-4, 1.5f, -10};
        t.cameraHalfHeight = 7.0f;
        return t;
    }();
    static const D_PvpConfig stored = WithLevel(level);
    OpenWith(driver, &stored, {level});
    ASSERT_NE(Match(), nullptr);
    Pelican::VintorSoccer::Pvp_LevelManager* manager = Match()->LevelManager();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->gameObject()->name(), "Arena_StoredPitch");
    EXPECT_EQ(manager->transform()->parent(), nullptr);
    EXPECT_EQ(manager->gameObject()->scene(), Match()->gameObject()->scene());
    engine::Vector3 origin = PvpGameplayManager::kArenaOrigin;
    EXPECT_EQ(manager->transform()->position(), origin);
    CameraControllerNew* rig = SimpleLevelMenuManager::Instance()->MainCamera();
    EXPECT_EQ(rig->CurrentCamera()->transform()->position(), origin + level.cameraPosition);
    EXPECT_FLOAT_EQ(rig->Camera()->orthographicSize, 7.0f);
    EXPECT_EQ(Match()->player->transform()->parent(), manager->transform());
}

// A config naming a template that is not stored: a logged error and back to the soccer menu, nothing counted.
TEST_F(SoccerPvpGuardTest, AnArenaPathWithNoStoredTemplateLogsAndGoesBackToTheSoccerMenu) {
    StartApp();
    engine::UiDriver driver(E());
    testsupport::LogCapture log;
    static const D_PvpConfig missing = [] {
        D_PvpConfig c = D_PvpConfig::Default();
        c.arrLevelPrefab = {Pelican::VintorSoccer::PvpLevelPath("NoSuchPitch")};
        return c;
    }();
    OpenWith(driver, &missing);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Soccer/PvpLevel/NoSuchPitch"));
    EXPECT_EQ(Match(), nullptr);
    EXPECT_TRUE(driver.IsVisible("SoccerCanvas/MainMenu/BtnPvp"));
    EXPECT_EQ(E().prefs().GetInt("NUMBER_OF_PLAY_PVP", 0), 0);
}

}  // namespace
