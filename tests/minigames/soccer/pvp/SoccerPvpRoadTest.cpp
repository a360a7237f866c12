#include "tests/minigames/soccer/pvp/SoccerPvpFixture.h"

namespace {

using namespace soccerpvp;
using SoccerPvpRoadTest = SoccerPvpTest;

TEST_F(SoccerPvpRoadTest, FromTheHubTileToAWinAReplayIntoAnOwnGoalLossHomeAndRestart) {
    StartApp();
    engine::UiDriver driver(E());
    ASSERT_TRUE(OpenFromHubTile(driver));
    ASSERT_TRUE(driver.Find("SoccerCanvas/MainMenu/BtnPvp")->GetComponent<engine::Button>()->interactable());

    // First match: the first template; three kicks into the rival's goal win it.
    ASSERT_TRUE(driver.Click("SoccerCanvas/MainMenu/BtnPvp"));
    PlayThroughLobby(driver);
    EXPECT_EQ(Match()->LevelIndex(), 0);
    EXPECT_EQ(E().prefs().GetInt("FIRST_TIME_PVP", 0), 1);
    EXPECT_EQ(GM()->CurrentSubModePlaying(), "LVL_SOCCER_WC_pvp");
    for (int kick = 0; kick < 6 && Match()->CurrentState() == GameplayState::INGAME; ++kick) {
        ASSERT_TRUE(KickInto(driver, true));
        RunUntil(
            [] {
                return Match()->CurrentState() != GameplayState::INGAME ||
                       Match()->TurnManager().CurrentTurn() != TypeTurn::PLAYER;
            },
            5.0);
        RunUntil(
            [] {
                return Match()->CurrentState() != GameplayState::INGAME ||
                       Match()->TurnManager().CurrentTurn() == TypeTurn::PLAYER;
            },
            40.0);
    }
    ASSERT_EQ(Match()->CurrentState(), GameplayState::ENDGAME);
    EXPECT_EQ(Match()->Secretary().playerScore, 3);
    EXPECT_EQ(Match()->GetLevelResult(), LevelResult::Win);
    // The close-up, then the win screen 1.5 s later.
    ASSERT_TRUE(RunUntil([&] { return driver.IsVisible("SoccerCanvas/Screens/UIGameWin/BtnReplay"); }, 6.0));
    EXPECT_EQ(E().prefs().GetInt("NUMBER_OF_PLAY_PVP", 0), 1);
    EXPECT_EQ(E().prefs().GetInt("NUMBER_OF_PVP_WIN", 0), 1);
    ASSERT_EQ(Events("corvid_level_start").size(), 1u);
    auto wins = Events("corvid_level_win");
    ASSERT_EQ(wins.size(), 1u);
    EXPECT_EQ(wins[0]["params"].value("level", -1), 1) << wins[0].dump();

    // The replay goes straight into the next match, on the second template; three own goals lose it.
    ASSERT_TRUE(driver.Click("SoccerCanvas/Screens/UIGameWin/BtnReplay"));
    ASSERT_TRUE(RunUntil([] { return Match() != nullptr; }, 5.0));
    PlayThroughLobby(driver);
    EXPECT_EQ(Match()->LevelIndex(), 1);
    for (int kick = 0; kick < 6 && Match()->CurrentState() == GameplayState::INGAME; ++kick) {
        ASSERT_TRUE(KickInto(driver, false));
        RunUntil(
            [] {
                return Match()->CurrentState() != GameplayState::INGAME ||
                       Match()->TurnManager().CurrentTurn() != TypeTurn::PLAYER;
            },
            5.0);
        RunUntil(
            [] {
                return Match()->CurrentState() != GameplayState::INGAME ||
                       Match()->TurnManager().CurrentTurn() == TypeTurn::PLAYER;
            },
            40.0);
    }
    ASSERT_EQ(Match()->CurrentState(), GameplayState::ENDGAME);
    EXPECT_EQ(Match()->Secretary().enemyScore, 3);
    ASSERT_TRUE(
        RunUntil([&] { return driver.IsVisible("SoccerCanvas/Screens/UILoseNormal/BtnNoThanks"); }, 6.0));
    // The lose animation: the kicker lies on the grass.
    EXPECT_NEAR(Match()->player->Baller()->arrFlipObject[0]->transform()->localEulerAngles().z, 80.0f, 1.0f);
    auto loses = Events("corvid_level_lose");
    ASSERT_EQ(loses.size(), 1u);
    EXPECT_EQ(loses[0]["params"].value("reason", ""), "stuck_level") << loses[0].dump();
    EXPECT_EQ(loses[0]["params"].value("level", -1), 2) << loses[0].dump();
    EXPECT_EQ(E().prefs().GetInt("NUMBER_OF_PLAY_PVP", 0), 2);
    EXPECT_EQ(E().prefs().GetInt("NUMBER_OF_PVP_WIN", 0), 1);

    // Home from the lose screen; a new run of the app plays its third match on the third template, and the
    // match bar's home button leaves it with a quit report.
    RunSeconds(2.0);
    driver.Click("SoccerCanvas/Screens/UILoseNormal/BtnNoThanks");
    RunSeconds(1.5);
    EXPECT_EQ(SimpleLevelMenuManager::Instance(), nullptr);
    RestartApp();
    StartApp();
    GM()->LoadAddressbleLevel(static_cast<int>(LEVEL_NAME::LVL_SOCCER_WC));
    RunSeconds(2.0);
    engine::UiDriver again(E());
    ASSERT_TRUE(again.Click("SoccerCanvas/MainMenu/BtnPvp"));
    PlayThroughLobby(again);
    EXPECT_EQ(Match()->LevelIndex(), 2);
    // The click takes the match scene, button and all, away.
    again.Click("PvpCanvas/UiPvpIngame/BtnHome");
    RunSeconds(1.0);
    EXPECT_EQ(Match(), nullptr);
    EXPECT_TRUE(again.IsVisible("SoccerCanvas/MainMenu/BtnPvp"));
    loses = Events("corvid_level_lose");
    ASSERT_FALSE(loses.empty());
    EXPECT_EQ(loses.back()["params"].value("reason", ""), "quit") << loses.back().dump();
    EXPECT_EQ(loses.back()["params"].value("level", -1), 3) << loses.back().dump();
    EXPECT_EQ(E().prefs().GetInt("NUMBER_OF_PLAY_PVP", 0), 2);
}

}  // namespace
