#include <gtest/gtest.h>

#include "core/ui/UIGameWin.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/jigsaw_prediction/prediction/BlessingFilterControler.h"
#include "minigames/jigsaw_prediction/prediction/MonthFilterControler.h"
#include "minigames/jigsaw_prediction/prediction/PredictionProgress.h"
#include "minigames/jigsaw_prediction/prediction/UIPrediction.h"
#include "tests/minigames/jigsaw_prediction/prediction/PredictionTestBase.h"

namespace {

using prediction_test::pr::GameManager;
using prediction_test::pr::ItemChooseLevel;

class PredictionRoadTest : public prediction_test::PredictionTest {};

TEST_F(PredictionRoadTest, FromTheHubTileCardsThenMonthsByReplayAVideoUnlockBackHomeAndTheUnlockKept) {
    StartApp();
    engine::UiDriver driver(E());
    ASSERT_TRUE(ClickHubTile(driver, LEVEL_NAME::LVL_PREDICTION));
    RunFrames(2);
    ASSERT_TRUE(UnlockByVideos(driver, 5));
    RunSeconds(2.0);
    ASSERT_EQ(E().scenes().GetSceneAt(1)->name(), "Minigame_LVL_PREDICTION");
    GameManager* m = GameManager::Instance();
    ASSERT_NE(m, nullptr);

    // The chooser: the finger points at the first level on a first visit; locked levels are dimmed.
    ASSERT_TRUE(m->objChooseLevel->activeSelf());
    EXPECT_TRUE(Cell(driver, 0)->GetComponent<ItemChooseLevel>()->tapFinger->activeSelf());
    EXPECT_FALSE(Cell(driver, 1)->GetComponent<ItemChooseLevel>()->tapFinger->activeSelf());
    ItemChooseLevel* pet = Cell(driver, 4)->GetComponent<ItemChooseLevel>();
    EXPECT_TRUE(pet->lockGroup->activeSelf());
    EXPECT_EQ(pet->txtPrice->text(), "0/1");
    EXPECT_FLOAT_EQ(pet->icon->color.r, 0.4f);
    EXPECT_FALSE(Cell(driver, 1)->GetComponent<ItemChooseLevel>()->lockGroup->activeSelf());

    // The blessing cards: they slide in, a tap turns them one by one, the win screen follows.
    ASSERT_TRUE(ClickCell(driver, 1));
    RunSeconds(1.2);
    EXPECT_FALSE(m->objChooseLevel->activeSelf());
    EXPECT_TRUE(prediction_test::pr::UIBrain::Instance()->uiPrediction->IsShow());
    EXPECT_EQ(E().prefs().GetInt("isFirstTimePlayPrediction", 0), 1);
    ASSERT_TRUE(m->blessingObject);
    EXPECT_TRUE(m->blessingObject->levelActive);
    EXPECT_EQ(GM()->isPlaying, 2);
    EXPECT_EQ(Levels("corvid_level_start"), std::vector<int>({2}));
    TapScreen();
    EXPECT_FALSE(m->blessingObject->levelActive);
    for (int i = 0; i < 200 && !m->isWinGame; ++i) RunFrames(5);
    ASSERT_TRUE(m->isWinGame);
    RunSeconds(1.4);
    EXPECT_FALSE(WinShown());
    RunSeconds(0.2);
    ASSERT_TRUE(WinShown());
    EXPECT_EQ(Levels("corvid_level_win"), std::vector<int>({2}));
    for (auto& face : m->blessingObject->filterBlessings)
        EXPECT_NE(face->sprite->name, "Prediction_CardFace");

    // Replay goes on with the next level at once: the months.
    UIGameWin* win = prediction_test::pr::UIBrain::Instance()->uIGameWin.get();
    ASSERT_TRUE(ClickObject(driver, win->btnReplay->gameObject()));
    RunSeconds(3.0);
    m = GameManager::Instance();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->nowLevel, 2);
    EXPECT_FALSE(m->objChooseLevel->activeSelf());
    ASSERT_TRUE(m->monthObject);
    TapScreen();
    for (int i = 0; i < 400 && !WinShown(); ++i) RunFrames(5);
    ASSERT_TRUE(WinShown());
    EXPECT_EQ(m->monthObject->idNow, 12);
    EXPECT_EQ(Levels("corvid_level_win"), std::vector<int>({2, 3}));

    // Home, and back in: the chooser again; one video opens the locked pet level and starts it.
    ASSERT_TRUE(
        ClickObject(driver, prediction_test::pr::UIBrain::Instance()->uIGameWin->btnHome->gameObject()));
    RunSeconds(2.0);
    EXPECT_EQ(E().scenes().sceneCount(), 1);
    EXPECT_EQ(GM()->isPlaying, 0);
    m = Open(0);
    ASSERT_TRUE(m->objChooseLevel->activeSelf());
    EXPECT_FALSE(Cell(driver, 0)->GetComponent<ItemChooseLevel>()->tapFinger->activeSelf());
    ShowRow(driver, 2);
    ASSERT_TRUE(ClickCell(driver, 4));
    RunSeconds(3.5);
    EXPECT_EQ(E().prefs().GetInt("Prediction_LevelUnlocked_4", 0), 1);
    EXPECT_EQ(E().prefs().GetInt("Prediction_MaxUnlocked", 0), 4);
    EXPECT_EQ(m->nowLevel, 4);
    EXPECT_FALSE(m->objChooseLevel->activeSelf());

    // Back from the running level: the chooser, a quit event with the level number, the cell now open.
    RunSeconds(0.5);
    ASSERT_TRUE(
        ClickObject(driver, prediction_test::pr::UIBrain::Instance()->uiPrediction->btnBack->gameObject()));
    RunFrames(3);
    EXPECT_TRUE(m->objChooseLevel->activeSelf());
    std::vector<int> loses = Levels("corvid_level_lose");
    ASSERT_FALSE(loses.empty());
    EXPECT_EQ(loses.back(), 5);
    RunFrames(3);
    EXPECT_FALSE(Cell(driver, 4)->GetComponent<ItemChooseLevel>()->lockGroup->activeSelf());

    // After a restart the level stays open and the finger stays away.
    GM()->LoadHome();
    RunSeconds(2.0);
    RestartApp();
    StartApp();
    engine::UiDriver next(E());
    m = Open(0);
    ASSERT_NE(m, nullptr);
    EXPECT_FALSE(Cell(next, 4)->GetComponent<ItemChooseLevel>()->lockGroup->activeSelf());
    EXPECT_TRUE(Cell(next, 5)->GetComponent<ItemChooseLevel>()->lockGroup->activeSelf());
    EXPECT_FALSE(Cell(next, 0)->GetComponent<ItemChooseLevel>()->tapFinger->activeSelf());
}

}  // namespace
