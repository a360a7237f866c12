#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/game/GameManager.h"
#include "core/ui/UIChooseLevel.h"
#include "core/ui/UIGameWin.h"
#include "core/ui/UILoseHighscore.h"
#include "core/ui/UILoseNormal.h"
#include "core/ui/UiController.h"
#include "core/ui/UiRevive.h"
#include "core/utilities/level/LevelControl.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "hub/chooser/ItemChooseLevel.h"
#include "minigames/board_arcade/onet/classic/GameManager.h"
#include "minigames/board_arcade/onet/classic/Timer.h"
#include "minigames/board_arcade/onet/puzzle/GameManager.h"
#include "minigames/board_arcade/onet/puzzle/OnetPuzzleSceneBuilder.h"
#include "minigames/board_arcade/onet/puzzle/Timer.h"
#include "minigames/board_arcade/onet/puzzle/UIManager.h"
#include "tests/minigames/board_arcade/onet/OnetSceneFixture.h"
#include "tests/support/SdkOutput.h"
#include "tests/support/game/MasterSceneFixture.h"

namespace {

using Onet::GameState;

// Plays both modes inside the whole app: in from the hub, through a win and a loss, back to the
// hub, and once more after a restart. The checks look at what outlives a scene, namely the saved
// preferences and the analytics events, as well as the screens. Object pointers do not outlive a
// scene or a restart, so each test fetches its manager again after opening the game.
class OnetRoadTest : public testsupport::MasterSceneTest {
protected:
    // An event without parameters keeps a null JSON value here, and calling value() on that
    // throws, so read params only from events that carry them.
    struct Record {
        std::string name;
        nlohmann::json params;
    };
    // The analytics events the backend wrote to its JSON-lines file.
    std::vector<Record> Events(const std::string& name) {
        // The events are read again on every call, so a result is a snapshot and does not grow
        // with later play.
        std::vector<Record> out;
        for (const auto& r : testsupport::BackendEvents(dataFolder(), name))
            out.push_back({name, r.contains("params") ? r["params"] : nlohmann::json()});
        return out;
    }

    // Clicks the minigame's hub tile at its screen point, as the player would.
    void OpenFromHub(LEVEL_NAME level) {
        // The hub has to be showing its level list, since the tile is clicked on screen.
        ASSERT_TRUE(Ui()->uiChooseLevel->IsShow());
        engine::UiDriver driver(E());
        ASSERT_TRUE(ClickHubTile(driver, level));
        RunSeconds(2.0);
        // The minigame is loaded on top of the hub: the hub scene stays at index 0 and the game
        // sits at index 1.
        ASSERT_EQ(E().scenes().sceneCount(), 2);
        EXPECT_EQ(E().scenes().GetSceneAt(1)->name(), "Minigame_" + std::string(ToString(level)));
    }
    bool Click(const std::string& path) { return engine::UiDriver(E()).Click(path); }
    // The wait gives the minigame time to unload. Callers ignore the result of the click that
    // leads here, so these checks are what catches a button that did not work.
    void ExpectHub() {
        RunSeconds(1.5);
        EXPECT_EQ(E().scenes().sceneCount(), 1);
        EXPECT_TRUE(Ui()->uiChooseLevel->IsShow());
        EXPECT_EQ(Onet::OnetGame::Current(), nullptr);
    }
};

TEST_F(OnetRoadTest, LevelModeFromTheHubTileToAWonLevelAndAnEndedClockAndTheSavedLevelAfterARestart) {
    StartApp();
    ASSERT_NE(GM(), nullptr);
    OpenFromHub(LEVEL_NAME::LVL_ONET_PUZZLE);
    auto* gm = OnetPuzzle::SamoLD::GameManager::Instance();
    ASSERT_NE(gm, nullptr);
    ASSERT_TRUE(Click("OnetCanvas/Menu/BtnPlay"));
    RunSeconds(1.2);
    ASSERT_EQ(gm->gameState, GameState::Playing);
    ASSERT_EQ(Events("corvid_level_start").size(), 1u);

    onettest::OnetPlayer player(E());
    EXPECT_GT(player.ClearBoard(), 0);
    // The win waits for the star bar, whose timing varies, so the loop polls for up to 600 frames
    // and the ASSERT after it reports a win that never came.
    for (int i = 0; i < 600 && gm->gameState == GameState::Playing; ++i) RunFrames(1);
    ASSERT_EQ(gm->gameState, GameState::Win);
    RunSeconds(2.5);
    ASSERT_TRUE(gm->gameUI.get() != nullptr);
    EXPECT_TRUE(engine::UiDriver(E()).IsVisible("OnetCanvas/UIGameWin/BtnHome"));
    ASSERT_EQ(Events("corvid_level_win").size(), 1u);
    EXPECT_EQ(Events("corvid_level_win").front().params.value("level", 0), 1);
    // The saved number counts from zero and the event's level from one: winning the first level
    // reports 1 and stores 1, which is the index of the second.
    EXPECT_EQ(E().prefs().GetInt(OnetPuzzle::SamoLD::OnetPuzzleSceneBuilder::kLevelKey, 0), 1);
    Click("OnetCanvas/UIGameWin/BtnHome");
    ExpectHub();
    EXPECT_TRUE(Events("corvid_level_lose").empty());

    // A new run of the app: the next level, then a clock that runs out twice, with the revive declined.
    RestartApp();
    StartApp();
    OpenFromHub(LEVEL_NAME::LVL_ONET_PUZZLE);
    // The restart destroyed the earlier manager, so the old pointer must be replaced before it is
    // used.
    gm = OnetPuzzle::SamoLD::GameManager::Instance();
    ASSERT_NE(gm, nullptr);
    // Index 1 is the second level, shown as "LEVEL 2" and reported as level 2 in the loss event
    // below.
    EXPECT_EQ(gm->levelControl->levelNow, 1);
    ASSERT_TRUE(Click("OnetCanvas/Menu/BtnPlay"));
    RunSeconds(1.2);
    EXPECT_EQ(gm->gridHeight, 5);
    EXPECT_EQ(gm->levelControl->levelText->text(), "LEVEL 2");
    // One second is left and 1.5 s are run, so the clock passes zero and the revive offer has time
    // to open.
    gm->LevelTimer()->remainedTime = 1.0f;
    RunSeconds(1.5);
    ASSERT_TRUE(gm->uiRevive->IsShow());
    ASSERT_TRUE(Click("OnetCanvas/UiRevive/Panel/BtnNoThanks"));
    RunSeconds(1.5);
    EXPECT_EQ(gm->gameState, GameState::Lose);
    EXPECT_TRUE(gm->uiManager->loseUI->gameObject()->activeSelf());
    std::vector<Record> losses = Events("corvid_level_lose");
    ASSERT_EQ(losses.size(), 1u);
    EXPECT_EQ(losses.front().params.value("reason", ""), "time_out");
    EXPECT_EQ(losses.front().params.value("level", 0), 2);
    Click("OnetCanvas/UILoseNormal/BtnNoThanks");
    ExpectHub();
    // A loss must not move the progress: the index is still the one saved by the earlier win.
    EXPECT_EQ(E().prefs().GetInt(OnetPuzzle::SamoLD::OnetPuzzleSceneBuilder::kLevelKey, 0), 1);
}

TEST_F(OnetRoadTest, ClassicModeFromTheHubTileThroughAClearedLevelToTheScoreScreenAndTheBestAfterARestart) {
    StartApp();
    ASSERT_NE(GM(), nullptr);
    OpenFromHub(LEVEL_NAME::LVL_ONET_CLASSIC);
    auto* gm = OnetPuzzleClassic::SamoLD::GameManager::Instance();
    ASSERT_NE(gm, nullptr);
    ASSERT_TRUE(Click("OnetCanvas/Menu/BtnPlay"));
    RunSeconds(0.8);
    ASSERT_EQ(gm->gameState, GameState::Playing);
    ASSERT_EQ(Events("corvid_level_start").size(), 1u);

    onettest::OnetPlayer player(E());
    player.ClearBoard();
    ASSERT_EQ(gm->remainedTiles, 0);
    RunSeconds(1.2);
    EXPECT_EQ(gm->gameState, GameState::Win);
    EXPECT_EQ(Events("corvid_level_win").size(), 1u);
    // The win state is only a pause; the next level starts by itself within these two seconds,
    // without a click.
    RunSeconds(2.0);
    EXPECT_EQ(gm->currentLevel, 2);
    ASSERT_EQ(gm->gameState, GameState::Playing);
    // No tile is matched after this point, so the same number must appear on the score screen and,
    // after the restart, in the menu.
    int score = gm->currentScore;
    EXPECT_GT(score, 0);
    // The best is already stored when the level is won, before the run has ended.
    EXPECT_EQ(E().prefs().GetInt(OnetPuzzleClassic::SamoLD::GameManager::KEY_HIGH_SCORE, 0), score);

    // The bar runs out; the revive is declined and the score screen shows the run.
    auto* timer = gm->ClassicTimer();
    // Passes one second less than the whole seconds, negated: 40.0 gives -39. The 1.5 s wait then
    // covers what is left.
    timer->ExtraTime(-static_cast<int>(timer->Seconds()) + 1);
    RunSeconds(1.5);
    ASSERT_TRUE(gm->uiRevive->IsShow());
    ASSERT_TRUE(Click("OnetCanvas/UiRevive/Panel/BtnNoThanks"));
    // Covers both the change to the lose state and the later opening of the score screen.
    RunSeconds(2.0);
    EXPECT_EQ(gm->gameState, GameState::Lose);
    ASSERT_TRUE(gm->loseUI->gameObject()->activeSelf());
    EXPECT_EQ(gm->loseUI->txtYourScore->text(), std::to_string(score));
    EXPECT_EQ(Events("corvid_level_lose").size(), 1u);
    Click("OnetCanvas/UILoseHighscore/BtnNoThanks");
    ExpectHub();

    RestartApp();
    StartApp();
    OpenFromHub(LEVEL_NAME::LVL_ONET_CLASSIC);
    gm = OnetPuzzleClassic::SamoLD::GameManager::Instance();
    ASSERT_NE(gm, nullptr);
    // Gives the menu two frames to fill in its text before it is read.
    RunFrames(2);
    EXPECT_EQ(gm->highScoreText->text(), "High Score\n" + OnetPuzzleClassic::SamoLD::GameManager::D6(score));
    // Leaving in the middle of a run counts as quitting it.
    ASSERT_TRUE(Click("OnetCanvas/Menu/BtnPlay"));
    RunSeconds(0.8);
    size_t quits = Events("corvid_level_lose").size();
    // Goes home through the app's own manager, with no button of the minigame involved, while the
    // level is still running.
    GM()->LoadHome();
    RunSeconds(1.5);
    // Either a lose or a quit event is accepted as the record of the abandoned run.
    EXPECT_GT(Events("corvid_level_lose").size() + Events("corvid_level_quit").size(), quits);
}

}  // namespace
