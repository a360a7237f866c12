#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/game/GameManager.h"
#include "core/kits/MapMove.h"
#include "core/ui/PopUpUnlockLevel.h"
#include "core/ui/UIChooseLevel.h"
#include "core/ui/UIChooseSkinAll.h"
#include "core/ui/UIGameWin.h"
#include "core/ui/UIInGameNormal.h"
#include "core/ui/UiController.h"
#include "core/utilities/menu/MenuPopup.h"
#include "engine/core/Engine.h"
#include "engine/device/SimulatedMicrophone.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/sdk/PlatformServices.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "minigames/brainrot_voice/doremi/DoReMi2DSceneBuilder.h"
#include "minigames/brainrot_voice/doremi/DoReMiManager.h"
#include "minigames/brainrot_voice/doremi/MapDoReMi.h"
#include "minigames/brainrot_voice/doremi/MapRandom.h"
#include "minigames/brainrot_voice/doremi/SkinMap.h"
#include "minigames/brainrot_voice/doremi/SquereMovement.h"
#include "minigames/brainrot_voice/doremi/UIBarFill.h"
#include "tests/support/game/HubRoadFixture.h"

namespace dr = TobiRK::Minigame::DoReMi;

namespace {

const char* const kCanvas = "DoReMi2DCanvas/";

class DoReMi2DRoadTest : public testsupport::HubRoadTest {
protected:
    dr::DoReMiManager* M() { return dr::DoReMiManager::Ins.get(); }
    dr::SquereMovement* Ball() { return M()->squereMove.get(); }
    float Height() { return Ball()->transform()->position().y; }
    engine::device::SimulatedMicrophone* Mic() {
        return dynamic_cast<engine::device::SimulatedMicrophone*>(
            &E().System<engine::PlatformServices>().microphone());
    }
    LEVEL_NAME Entry() {
        const auto& words = GM()->listUnnamed;
        auto at = std::find(words.begin(), words.end(), dr::DoReMi2DSceneBuilder::kWord);
        EXPECT_NE(at, words.end());
        return static_cast<LEVEL_NAME>(kLevelNameCount + static_cast<int>(at - words.begin()));
    }
    void OpenFromTile(engine::UiDriver& driver) {
        ASSERT_TRUE(ClickHubTile(driver, Entry()));
        RunSeconds(0.5);
        ASSERT_TRUE(UnlockByVideos(driver));
        RunSeconds(2.0);
        ASSERT_EQ(E().scenes().GetSceneAt(1)->name(), "Minigame_DOREMI_2D");
        ASSERT_NE(M(), nullptr);
    }
    std::vector<nlohmann::json> Events(const std::string& name) {
        std::vector<nlohmann::json> out;
        for (const auto& e : BackendEvents())
            if (e.value("name", "") == name) out.push_back(e);
        return out;
    }
    // Sings until the finish.
    void SingToTheFinish() {
        Mic()->SetConstantLoudness(0.1f);
        for (int i = 0; i < 60 * 40 && !Ball()->isDoneGame; ++i) RunFrames(1);
        Mic()->SetConstantLoudness(0.0f);
    }
};

TEST_F(DoReMi2DRoadTest, FromItsTileSingingWinsThenAMapSkinHomeAndRestart) {
    StartApp();
    engine::UiDriver driver(E());
    OpenFromTile(driver);
    // The start menu asks for the microphone; the run starts on the first sung note.
    EXPECT_TRUE(driver.IsVisible(std::string(kCanvas) + "MenuPopup"));
    ASSERT_TRUE(driver.Click(std::string(kCanvas) + "MenuPopup/BtnStart"));
    RunSeconds(1.0);
    EXPECT_FALSE(driver.IsVisible(std::string(kCanvas) + "MenuPopup"));
    EXPECT_EQ(GM()->isPlaying, 1);
    EXPECT_EQ(M()->txtLevelNum->text(), "LEVEL 1");
    EXPECT_EQ(M()->GameState, 0);
    SingToTheFinish();
    ASSERT_TRUE(Ball()->isDoneGame);
    // The level is stored at the finish itself; the bar is full.
    EXPECT_EQ(E().prefs().GetInt("level_doremi_voice", 0), 1);
    EXPECT_EQ(M()->GameState, 2);
    EXPECT_GE(M()->uIBarFill->uiImageBar->fillAmount(), 0.99f);
    RunSeconds(2.0);
    EXPECT_TRUE(M()->uIWin->IsShow());
    auto wins = Events("corvid_level_win");
    ASSERT_EQ(wins.size(), 1u);
    EXPECT_EQ(wins[0]["params"].value("mode_play", ""), "doremi_2d_voice") << wins[0].dump();
    EXPECT_EQ(wins[0]["params"].value("level", 0), 1);

    // Replay: no start menu any more, the map skin chooser first; the chosen skin re-skins the map.
    RunSeconds(1.0);
    ASSERT_TRUE(ClickObject(driver, M()->uIWin->btnReplay->gameObject()));
    RunSeconds(2.5);
    ASSERT_NE(M(), nullptr);
    EXPECT_FALSE(M()->uIMenu->IsShow());
    EXPECT_EQ(M()->txtLevelNum->text(), "LEVEL 2");
    UIChooseSkinAll* chooser = M()->UIChooseSkinDoReMi.get();
    ASSERT_TRUE(chooser->IsShow());
    EXPECT_TRUE(M()->isChooseMap);
    Mic()->SetConstantLoudness(0.1f);
    RunSeconds(0.5);
    EXPECT_EQ(M()->GameState, 0);  // no start while the chooser is open
    Mic()->SetConstantLoudness(0.0f);
    ASSERT_TRUE(ClickObject(driver, chooser->btnSkinOne->gameObject()));
    RunSeconds(7.0);  // a video offer pays out first
    ASSERT_FALSE(M()->isChooseMap);
    auto skin = static_cast<dr::MapSkinType>(chooser->numChooseFinal);
    EXPECT_EQ(M()->mapDoReMi->currentSkin, skin);
    const dr::MapSkin* look = M()->mapDoReMi->skinDatabase.GetSkin(skin);
    ASSERT_NE(look, nullptr);
    ASSERT_FALSE(M()->objMapNow->skinNot.empty());
    EXPECT_EQ(M()->objMapNow->skinNot[0]->hole->sprite->name, look->hole);

    // Leaving before the win reports the stored level; the level survives a restart.
    ASSERT_TRUE(ClickObject(driver, Ui()->uiInGameNormal->btnHome->gameObject()));
    RunSeconds(2.0);
    EXPECT_EQ(E().scenes().sceneCount(), 1);
    auto quits = Events("corvid_level_lose");
    ASSERT_EQ(quits.size(), 1u);
    EXPECT_EQ(quits[0]["params"].value("level", 0), 2) << quits[0].dump();
    RestartApp();
    StartApp();
    EXPECT_EQ(E().prefs().GetInt("level_doremi_voice", 0), 1);
}

TEST_F(DoReMi2DRoadTest, TheVoiceBandWallHeightsAndTheBarThatNeverGoesBack) {
    // Wall levels to singing heights.
    struct WallCase {
        float level, height;
    };
    for (WallCase c :
         {WallCase{0, 1.6f}, WallCase{1, 1.6f}, WallCase{2, 2.87f}, WallCase{4, 5.41f}, WallCase{6, 7.95f}})
        EXPECT_NEAR(dr::SquereMovement::HeightOf(c.level), c.height, 1e-4f) << c.level;

    StartApp();
    engine::UiDriver driver(E());
    OpenFromTile(driver);
    ASSERT_TRUE(driver.Click(std::string(kCanvas) + "MenuPopup/BtnStart"));
    RunSeconds(1.0);
    Mic()->SetConstantLoudness(0.1f);
    RunFrames(3);
    ASSERT_EQ(M()->GameState, 1);
    Ball()->mapMove->speedMove = 0.0f;
    struct Band {
        float v, height;
    };
    // 0.25 sings (5.41 before any wall), 0.24 drops, above 7 lifts to 12.
    for (Band c : {Band{0.25f, 5.41f}, Band{0.24f, 0.0f}, Band{7.2f, 12.0f}, Band{3.0f, 5.41f}}) {
        Mic()->SetConstantLoudness(c.v / 30.0f);
        RunSeconds(1.0);
        EXPECT_NEAR(Height(), c.height, 1e-3f) << c.v;
    }
    // The bar keeps the farthest point through a knock-back.
    dr::UIBarFill* bar = M()->uIBarFill.get();
    Ball()->mapMove->speedMove = 6.0f;
    RunSeconds(1.0);
    float before = bar->uiImageBar->fillAmount();
    EXPECT_GT(before, 0.0f);
    Ball()->mapMove->transform()->Translate({7, 0, 0});
    RunFrames(1);
    EXPECT_FLOAT_EQ(bar->uiImageBar->fillAmount(), before);
}

TEST_F(DoReMi2DRoadTest, ARandomLayoutSpacesItsChunksTwelveApart) {
    E().prefs().SetInt("level_doremi_voice", 3);
    E().prefs().SetInt("countObjDore", 6);
    StartApp();
    engine::UiDriver driver(E());
    OpenFromTile(driver);
    ASSERT_TRUE(driver.Click(std::string(kCanvas) + "MenuPopup/BtnStart"));
    RunSeconds(1.0);
    dr::MapRandom* random = M()->mapRandom.get();
    ASSERT_TRUE(M()->isMapRandom);
    ASSERT_EQ(random->listObjMap.size(), 6u);
    for (size_t i = 0; i < 6; ++i)
        EXPECT_FLOAT_EQ(random->listObjMap[i]->transform()->localPosition().x,
                        12.0f + 12.0f * static_cast<float>(i));
    EXPECT_FLOAT_EQ(random->pointEnd->transform()->localPosition().x, 84.0f);
    EXPECT_EQ(M()->uIBarFill->endPoint.get(), random->pointEnd.get());
}

}  // namespace
