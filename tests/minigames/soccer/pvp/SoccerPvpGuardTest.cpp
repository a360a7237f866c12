#include "engine/scene/SceneRegistry.h"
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
    // Opens the soccer and points its PvP button at a match scene built with `config`.
    void OpenWith(engine::UiDriver& driver, const D_PvpConfig* config) {
        ASSERT_TRUE(OpenFromHubTile(driver));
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
    static const D_PvpConfig bare = [] {
        D_PvpConfig c = D_PvpConfig::Default();
        PvpLevelTemplate t = c.arrLevelPrefab[0];
        t.playerSpawns.clear();
        t.enemySpawns.clear();
        t.arrSpawnPosPlayerGoal.clear();
        t.arrSpawnPosEnemyGoal.clear();
        t.playerSpawn = {-4.5f, -3};
        t.enemySpawn = {4.5f, -3};
        t.playerGoal = {-8.5f, -3};
        t.enemyGoal = {8.5f, -3};
        c.arrLevelPrefab = {t};
        return c;
    }();
    OpenWith(driver, &bare);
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
    static const D_PvpConfig two = [] {
        D_PvpConfig c = D_PvpConfig::Default();
        PvpLevelTemplate t = c.arrLevelPrefab[0];
        t.playerSpawns = {{-5.0f, -3}, {-3.0f, -3}};
        t.enemySpawns = {{5.0f, -3}, {3.0f, -3}};
        t.arrSpawnPosPlayerGoal = {{-9.5f, -3}};
        t.arrSpawnPosEnemyGoal = {{9.5f, -3}};
        c.arrLevelPrefab = {t};
        return c;
    }();
    OpenWith(driver, &two);
    ASSERT_NE(Match(), nullptr);
    Pelican::VintorSoccer::Pvp_LevelManager* level = Match()->LevelManager();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->gameObject()->name(), "Arena_" + two.arrLevelPrefab[0].name);
    EXPECT_FLOAT_EQ(Match()->player->transform()->position().x, -5.0f);
    EXPECT_FLOAT_EQ(Match()->enemy->transform()->position().x, 5.0f);
    EXPECT_FLOAT_EQ(Match()->playerGoal->transform()->parent()->position().x, -9.5f);
    EXPECT_EQ(level->Player(), Match()->player.get());
    EXPECT_EQ(level->EnemyGoal(), Match()->enemyGoal.get());
    EXPECT_EQ(Match()->context.Player(), Match()->player.get());
    EXPECT_EQ(Match()->context.Enemy(), Match()->enemy.get());
    EXPECT_EQ(Match()->context.GameplayManager(), Match());
}

}  // namespace
