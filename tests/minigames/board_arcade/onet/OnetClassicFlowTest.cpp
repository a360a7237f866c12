/*
 * Drives the classic tile-matching scene through the real engine, from the menu's play button to a
 * win, a revive and a loss. Each scene test calls Open first, which builds the scene and fetches
 * the manager, then Play, which leaves the menu. After that the tests tap tiles or shorten the
 * clock and let simulated time pass, because scores, screens and the next level arrive with a
 * delay. The camera test needs no scene and calls a static function directly.
 */
#include <gtest/gtest.h>

#include "core/ui/UILoseHighscore.h"
#include "core/ui/UiRevive.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "minigames/board_arcade/onet/TilePathFinder.h"
#include "minigames/board_arcade/onet/TileSelectionHandler.h"
#include "minigames/board_arcade/onet/TileSpawner.h"
#include "minigames/board_arcade/onet/classic/GameManager.h"
#include "minigames/board_arcade/onet/classic/OnetClassicSceneBuilder.h"
#include "minigames/board_arcade/onet/classic/Timer.h"
#include "tests/minigames/board_arcade/onet/OnetSceneFixture.h"
#include "tests/support/EngineFixture.h"

namespace {

using Onet::GameState;
using OnetPuzzleClassic::SamoLD::GameManager;

class OnetClassicFlowTest : public testsupport::EngineTest {
protected:
    // An ASSERT that fails here ends only this helper, not the calling test, so a broken scene can
    // still lead to a null gm further down.
    void Open() {
        LoadScene("OnetClassic", OnetPuzzleClassic::SamoLD::OnetClassicSceneBuilder::Build);
        RunFrames(2);
        gm = GameManager::Instance();
        ASSERT_NE(gm, nullptr);
    }
    void Play() {
        ASSERT_TRUE(engine::UiDriver(E()).Click("OnetCanvas/Menu/BtnPlay"));
        RunSeconds(0.7);
        ASSERT_EQ(gm->gameState, GameState::Playing);
    }
    // Null until Open has run; the scene owns the object and the fixture only borrows it.
    GameManager* gm = nullptr;
};

TEST_F(OnetClassicFlowTest, ALevelIsSixtyTilesFourOfEachKindAndItsFirstMatchScoresItsStars) {
    Open();
    Play();
    EXPECT_EQ(gm->currentLevel, 1);
    EXPECT_EQ(gm->remainedTiles, 60);
    std::map<std::string, int> kinds;
    // The 8 by 12 grid has 96 cells, so 36 of them stay empty; 15 kinds of 4 tiles make the 60.
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 12; ++y)
            if (Onet::Tile* t = gm->board->At(x, y); !t->isEmpty) ++kinds[t->Kind()];
    EXPECT_EQ(kinds.size(), 15u);
    for (auto& [k, n] : kinds) EXPECT_EQ(n, 4) << k;
    // The board stands 0.66 higher than its cells.
    EXPECT_NEAR(gm->board->At(0, 0)->transform()->position().y, 0.66f, 1e-4f);

    Onet::Tile *a = nullptr, *b = nullptr;
    ASSERT_TRUE(gm->tilesMatchChecker->FindPair(a, b));
    // Measured before the taps, because the match empties both tiles.
    int cells = static_cast<int>(gm->tilesMatchChecker->tilePathFinder->ShortestPath(a, b).size());
    onettest::OnetPlayer player(E());
    player.Tap(a);
    player.Tap(b);
    ASSERT_TRUE(a->isEmpty);
    RunSeconds(2.0);
    // One star per cell the drawn path covers (at least the two tiles), each worth the combo of 1.
    EXPECT_GE(gm->currentScore, 2);
    EXPECT_LE(gm->currentScore, cells + 6);
    const std::string digits = std::to_string(gm->currentScore);  // six zero-padded digits
    // A score of 12 gives four zeros and then "12", so "000012".
    EXPECT_EQ(gm->highestScoreInGame->text(), std::string(6 - digits.size(), '0') + digits);
}

TEST_F(OnetClassicFlowTest, AReviveRestartsTheFinishedTimeBarAndTheNextTimeOutEndsTheGame) {
    Open();
    E().prefs().SetInt(GameManager::KEY_HIGH_SCORE, 7);
    Play();
    gm->currentScore = 7;
    auto* timer = gm->ClassicTimer();
    // The cast and minus come before the addition: a Seconds() of 40.0 passes -40 + 1 = -39.
    timer->ExtraTime(-static_cast<int>(timer->Seconds()) + 1);
    RunSeconds(1.5);
    ASSERT_TRUE(timer->timerFinished);
    ASSERT_TRUE(gm->uiRevive->IsShow());
    gm->Revive();
    EXPECT_FALSE(timer->timerFinished);
    // Read right after the revive, so a lower value a second later proves that the bar is draining
    // again.
    float fill = timer->Fill();
    RunSeconds(1.0);
    EXPECT_LT(timer->Fill(), fill);
    timer->ExtraTime(-40);
    RunSeconds(1.0);
    EXPECT_EQ(gm->gameState, GameState::Lose);
    RunSeconds(1.6);
    // A score equal to the best counts as a new best on the score screen.
    ASSERT_TRUE(gm->loseUI->gameObject()->activeSelf());
    EXPECT_TRUE(gm->loseUI->objectNewBest->activeSelf());
    EXPECT_EQ(gm->loseUI->txtYourScore->text(), "7");
}

TEST_F(OnetClassicFlowTest, AClearedLevelLeadsToTheNextWithItsGravityAndKeepsOnlyAStrictlyBetterBest) {
    Open();
    // Stored before play so that the win has a higher best to leave alone.
    E().prefs().SetInt(GameManager::KEY_HIGH_SCORE, 999999);
    Play();
    onettest::OnetPlayer player(E());
    player.ClearBoard();
    ASSERT_EQ(gm->remainedTiles, 0);
    RunSeconds(1.1);
    EXPECT_EQ(gm->gameState, GameState::Win);
    EXPECT_EQ(E().prefs().GetInt(GameManager::KEY_HIGH_SCORE, 0), 999999);
    RunSeconds(2.1);
    EXPECT_EQ(gm->currentLevel, 2);
    EXPECT_EQ(gm->gameState, GameState::Playing);
    EXPECT_EQ(gm->levelCurrentText->text(), "Level 2");
    EXPECT_EQ(gm->CollapseRule(), 1);
    // The expected rules repeat every five levels, as (level - 1) % 5: level 5 gives 4 and level 6
    // is back at 0. Setting currentLevel directly checks this without playing seven levels.
    const std::pair<int, int> rules[] = {{1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 0}, {7, 1}};
    for (auto [level, rule] : rules) {
        gm->currentLevel = level;
        EXPECT_EQ(gm->CollapseRule(), rule) << level;
    }
}

TEST(OnetClassicCameraTest, TheCameraFitsTheBoardToTheScreen) {
    // The 9:16 screen and the wider 3:4 one share size 8; only the taller one needs a larger view.
    EXPECT_FLOAT_EQ(GameManager::CameraSizeFor(1080, 1920), 8.0f);
    EXPECT_NEAR(GameManager::CameraSizeFor(1080, 2340), 8.75f, 1e-4f);
    EXPECT_FLOAT_EQ(GameManager::CameraSizeFor(1536, 2048), 8.0f);
}

}  // namespace
