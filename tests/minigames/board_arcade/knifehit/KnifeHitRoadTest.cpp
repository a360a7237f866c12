#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/data/PlayerDataManager.h"
#include "core/game/GameManager.h"
#include "core/kits/ScreenAds.h"
#include "core/ui/PopUpUnlockLevel.h"
#include "core/ui/UIChooseLevel.h"
#include "core/ui/UILoseHighscore.h"
#include "core/ui/UiController.h"
#include "core/ui/UiRevive.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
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
#include "minigames/board_arcade/knifehit/BoardController.h"
#include "minigames/board_arcade/knifehit/GameManager.h"
#include "services/ads/PelicanAdManager.h"
#include "tests/support/game/HubRoadFixture.h"

namespace kh = KnifeHit::SamoLD;

namespace {

class KnifeHitRoadTest : public testsupport::HubRoadTest {
protected:
    // The board's turn in degrees, [0, 360).
    static float BoardAngle(kh::GameManager* gm) {
        kh::BoardController* board = gm->boardInstance.get();
        if (!board) return -1.0f;
        float z = board->transform()->eulerAngles().z;
        return std::fmod(z + 360.0f, 360.0f);
    }
    // Runs frames until the board has turned into [from, to) degrees.
    void WaitForBoardAngle(kh::GameManager* gm, float from, float to) {
        for (int i = 0; i < 600; ++i) {
            float a = BoardAngle(gm);
            if (a >= from && a < to) return;
            RunFrames(1);
        }
        FAIL() << "the board never turned to " << from;
    }

    // A press on the lower part of the screen, where knives are thrown.
    const engine::Vector2 kThrowPoint{540.0f, 500.0f};
};

TEST_F(KnifeHitRoadTest, FromTheHubTileThroughAClearedStageARevivedLossAndTheScoreScreen) {
    StartApp();
    ASSERT_NE(GM(), nullptr);
    engine::UiDriver driver(E());
    ASSERT_TRUE(ClickHubTile(driver, LEVEL_NAME::LVL_KNIFE_HIT));
    RunFrames(2);
    // The tile is locked behind videos: the unlock popup takes them one by one, then opens the minigame.
    PopUpUnlockLevel* unlock = Ui()->uiChooseLevel->popUpUnlockLevel.get();
    ASSERT_NE(unlock, nullptr);
    ASSERT_TRUE(unlock->IsShow());
    for (int video = 0; video < 5 && unlock->btnUnlockVideo->gameObject()->activeInHierarchy(); ++video) {
        ASSERT_TRUE(ClickObject(driver, unlock->btnUnlockVideo->gameObject()));
        RunSeconds(3.5);
    }
    ASSERT_TRUE(ClickObject(driver, unlock->btnOpenGame->gameObject()));
    RunSeconds(2.0);
    ASSERT_EQ(E().scenes().sceneCount(), 2);
    EXPECT_EQ(E().scenes().GetSceneAt(1)->name(), "Minigame_LVL_KNIFE_HIT");
    kh::GameManager* gm = kh::GameManager::instance.get();
    ASSERT_NE(gm, nullptr);
    EXPECT_FALSE(GM()->mainCamera->gameObject()->activeSelf());
    EXPECT_EQ(driver.Find("KnifeHitCanvas/MenuPopup/Panel/AppleCount")->GetComponent<engine::Text>()->text(),
              "0000");

    ASSERT_TRUE(driver.Click("KnifeHitCanvas/MenuPopup/Panel/BtnStart"));
    RunSeconds(0.4);
    EXPECT_EQ(Count("corvid_level_start"), 1);
    ASSERT_EQ(gm->currentCountKnife, 6);

    // A press on the top quarter of the screen throws nothing.
    driver.ClickAt({540.0f, 1700.0f});
    RunSeconds(0.3);
    EXPECT_EQ(gm->currentCountKnife, 6);

    // Stage 1: six knives, a sixth of a turn apart, all stick; the board breaks and the next comes in.
    for (int i = 0; i < 6; ++i) {
        driver.ClickAt(kThrowPoint);
        RunSeconds(0.4);
    }
    EXPECT_EQ(gm->scoreKnife, 6);
    EXPECT_EQ(gm->currentCountKnife, 0);
    RunSeconds(1.2);
    EXPECT_EQ(gm->fakeLevelCurrent, 1);
    EXPECT_EQ(gm->currentCountKnife, 7);
    EXPECT_EQ(driver.Find("KnifeHitCanvas/GamePlay/LevelUI/TextLevel")->GetComponent<engine::Text>()->text(),
              "State 2");
    // The two knives already in the second board do not count.
    EXPECT_EQ(gm->attachedKnives.size(), 2u);
    EXPECT_EQ(E().prefs().GetInt("HighScoreKnifeHit", 0), 6);

    // Stage 2 turns once in 2 s: a knife thrown one turn after another lands on it.
    WaitForBoardAngle(gm, 20.0f, 40.0f);
    float firstThrow = BoardAngle(gm);
    driver.ClickAt(kThrowPoint);
    RunSeconds(2.0 - 2.0 / 60.0);
    auto& audio = E().System<engine::AudioSystem>();
    int clangs = audio.CountStarts("MentalContact");
    driver.ClickAt(kThrowPoint);
    RunSeconds(1.3);
    EXPECT_EQ(gm->scoreKnife, 7);
    EXPECT_EQ(audio.CountStarts("MentalContact"), clangs + 1);  // a knife on a knife clangs
    ASSERT_TRUE(driver.IsVisible("KnifeHitCanvas/Screens/UiRevive/Panel/BtnRevive"));

    // The first revive is free and gives the knife back; the next loss goes to the score screen.
    ASSERT_TRUE(driver.Click("KnifeHitCanvas/Screens/UiRevive/Panel/BtnRevive"));
    RunSeconds(0.5);
    EXPECT_FALSE(gm->blockInput);
    EXPECT_EQ(gm->currentCountKnife, 6);
    // Thrown at the board's turn of the first knife of the stage, it lands on that knife.
    WaitForBoardAngle(gm, firstThrow, firstThrow + 3.5f);
    driver.ClickAt(kThrowPoint);
    RunSeconds(1.5);
    EXPECT_FALSE(driver.IsVisible("KnifeHitCanvas/Screens/UiRevive/Panel"));
    ASSERT_TRUE(driver.IsVisible("KnifeHitCanvas/Screens/UILoseHighscore/BtnNoThanks"));
    // A new best: the score screen shows it as the best too, with the new-best marks.
    EXPECT_EQ(gm->losePopup->txtYourScore->text(), "7");
    EXPECT_EQ(gm->losePopup->txtBestScore->text(), "7");
    EXPECT_TRUE(gm->losePopup->objectNewBest->activeSelf());

    // The run ends as a loss of level 1.
    ExpectOneRunLost("stuck_level");

    driver.Click("KnifeHitCanvas/Screens/UILoseHighscore/BtnNoThanks");
    ASSERT_FALSE(placements_.empty());
    EXPECT_EQ(placements_.back(), "it_lose_home_LVL_KNIFE_HIT");
    RunSeconds(1.5);
    EXPECT_EQ(E().scenes().sceneCount(), 1);
    EXPECT_TRUE(Ui()->uiChooseLevel->IsShow());
    EXPECT_EQ(kh::GameManager::instance.get(), nullptr);
    EXPECT_TRUE(GM()->mainCamera->gameObject()->activeSelf());
    // A finished run sends no quit on the way out.
    EXPECT_EQ(Count("corvid_level_lose"), 1);
    int apples = E().prefs().GetInt("AppleCount", 0);

    // The next run of the app shows the saved best score and apples.
    RestartApp();
    StartApp();
    GM()->LoadAddressbleLevel(static_cast<int>(LEVEL_NAME::LVL_KNIFE_HIT));
    RunSeconds(2.0);
    kh::GameManager* again = kh::GameManager::instance.get();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->highScore, 7);
    EXPECT_EQ(again->textHighScore->text(), "High Score\n7");
    EXPECT_EQ(again->appleCount, apples);
}

}  // namespace
