/*
 * Drives the 2D singing game through a running app: tests start at the hub, open the game from its
 * tile, click real buttons and feed loudness to a simulated microphone. They then read the result
 * from the manager, the ball, the stored preferences and the reported events. The manager is the
 * way in to nearly everything else, so it must exist before the ball, the map or the bar is
 * touched, and the opening helper checks for it. Time advances only when a test runs frames or
 * seconds, so each wait has to cover the animation, video or scene change before it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/SharedEnums.h"
#include "core/data/PlayerDataManager.h"
#include "core/game/GameManager.h"
#include "core/kits/CameraFollow.h"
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
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/sdk/PlatformServices.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "hub/blindbag/DataBlindBag.h"
#include "minigames/brainrot_voice/doremi/DoReMi2DSceneBuilder.h"
#include "minigames/brainrot_voice/doremi/DoReMiManager.h"
#include "minigames/brainrot_voice/doremi/MapDoReMi.h"
#include "minigames/brainrot_voice/doremi/MapRandom.h"
#include "minigames/brainrot_voice/doremi/SkinMap.h"
#include "minigames/brainrot_voice/doremi/SquereMovement.h"
#include "minigames/brainrot_voice/doremi/TutDoreMi.h"
#include "minigames/brainrot_voice/doremi/UIBarFill.h"
#include "minigames/brainrot_voice/doremi/UIChooseModeDoReMi.h"
#include "minigames/brainrot_voice/doremi/UIChooseSkinDoReMi.h"
#include "tests/support/game/HubRoadFixture.h"

namespace dr = TobiRK::Minigame::DoReMi;

namespace {

const char* const kCanvas = "DoReMi2DCanvas/";

class DoReMi2DRoadTest : public testsupport::HubRoadTest {
protected:
    // Looked up on each call instead of being kept, because leaving, replaying or restarting can
    // put another manager in place. Tests that go through a replay check it for null again.
    dr::DoReMiManager* M() { return dr::DoReMiManager::Ins.get(); }
    dr::SquereMovement* Ball() { return M()->squereMove.get(); }
    float Height() { return Ball()->transform()->position().y; }
    // The cast gives null if the platform services hold some other kind of microphone. Callers use
    // the result unchecked, so these tests depend on the simulated one being installed.
    engine::device::SimulatedMicrophone* Mic() {
        return dynamic_cast<engine::device::SimulatedMicrophone*>(
            &E().System<engine::PlatformServices>().microphone());
    }
    // This game has no enum constant of its own here: its id is the count of named levels plus the
    // position of its word in the manager's list. A word at index 2 gives kLevelNameCount + 2. A
    // missing word fails the expectation, yet the function still returns an id, one past the last
    // entry.
    LEVEL_NAME Entry() {
        const auto& words = GM()->listUnnamed;
        auto at = std::find(words.begin(), words.end(), dr::DoReMi2DSceneBuilder::kWord);
        EXPECT_NE(at, words.end());
        return static_cast<LEVEL_NAME>(kLevelNameCount + static_cast<int>(at - words.begin()));
    }
    // The first click on the tile leads to a video offer, so the unlock comes before the wait for
    // the scene. The hub stays loaded as scene 0 and the game is added as scene 1, which is why
    // index 1 is checked.
    void OpenFromTile(engine::UiDriver& driver) {
        ASSERT_TRUE(ClickHubTile(driver, Entry()));
        RunSeconds(0.5);
        ASSERT_TRUE(UnlockByVideos(driver));
        RunSeconds(2.0);
        ASSERT_EQ(E().scenes().GetSceneAt(1)->name(), "Minigame_DOREMI_2D");
        ASSERT_NE(M(), nullptr);
    }
    // From the hub tile through the start menu into a run started by singing.
    void StartSinging() {
        StartApp();
        engine::UiDriver driver(E());
        OpenFromTile(driver);
        ASSERT_TRUE(driver.Click(std::string(kCanvas) + "MenuPopup/BtnStart"));
        RunSeconds(1.0);
        // Loudness is multiplied by 30 before it is compared with the voice band, so 0.1 counts as
        // 3.0, well between the 0.25 that sings and the 7 that shouts.
        Mic()->SetConstantLoudness(0.1f);
        RunFrames(3);
        ASSERT_EQ(M()->GameState, 1);
    }
    // Passing true includes inactive objects, which an ordinary search would leave out; the panels
    // wanted here start switched off. Gives the first match, or null when the scene has none.
    template <typename T>
    T* Hidden() {
        auto found = E().FindObjectsOfType<T>(true);
        return found.empty() ? nullptr : found.front();
    }
    // Sings until the finish.
    void SingToTheFinish() {
        Mic()->SetConstantLoudness(0.1f);
        // Capped at 2400 frames, 40 seconds at 60 a second, so a ball that gets stuck cannot hang
        // the test. The loop may therefore end without a finish, and the caller has to check
        // isDoneGame.
        for (int i = 0; i < 60 * 40 && !Ball()->isDoneGame; ++i) RunFrames(1);
        // Silence again, or the leftover note would start the next run as soon as it waits for
        // singing.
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
    // GameState goes from 0 while waiting for a note, to 1 during the run, to 2 after the finish.
    // Closing the menu alone must leave it at 0.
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
    EXPECT_EQ(wins[0]["params"].value("mode_play", ""), "lvl_do_re_mi_voice") << wins[0].dump();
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
    // Quiet before the choice is made, so that closing the chooser does not start the run with the
    // test's own note.
    Mic()->SetConstantLoudness(0.0f);
    ASSERT_TRUE(ClickObject(driver, chooser->btnSkinOne->gameObject()));
    RunSeconds(7.0);  // a video offer pays out first
    ASSERT_FALSE(M()->isChooseMap);
    // The offered themes can differ, so the test takes whichever one the chooser settled on and
    // compares the map with that, not with a fixed skin.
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
    ExpectOneEvent("corvid_level_lose", 2);
    RestartApp();
    StartApp();
    // Still 1: the second level was left unfinished, so only the first win counts.
    EXPECT_EQ(E().prefs().GetInt("level_doremi_voice", 0), 1);
}

TEST_F(DoReMi2DRoadTest, TheVoiceBandWallHeightsAndTheBarThatNeverGoesBack) {
    // Wall levels to singing heights.
    struct WallCase {
        float level, height;
    };
    // From level 1 upwards each level adds 1.27 to a base of 1.6: level 4 gives 1.6 + 3 x 1.27 =
    // 5.41. Level 0 shares the base height instead of going below it.
    for (WallCase c :
         {WallCase{0, 1.6f}, WallCase{1, 1.6f}, WallCase{2, 2.87f}, WallCase{4, 5.41f}, WallCase{6, 7.95f}})
        EXPECT_NEAR(dr::SquereMovement::HeightOf(c.level), c.height, 1e-4f) << c.level;

    ASSERT_NO_FATAL_FAILURE(StartSinging());
    // With the map standing still no wall reaches the ball, so its height depends on loudness
    // alone.
    Ball()->mapMove->speedMove = 0.0f;
    struct Band {
        float v, height;
    };
    // 0.25 sings (5.41 before any wall), 0.24 drops, above 7 lifts to 12.
    for (Band c : {Band{0.25f, 5.41f}, Band{0.24f, 0.0f}, Band{7.2f, 12.0f}, Band{3.0f, 5.41f}}) {
        // Dividing by 30 undoes the game's scaling: 7.2 is sent as a loudness of 0.24. The closing
        // 3.0 case shows that the ball comes back down from a shout.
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
    // Moves the map 7 against its scrolling direction, the same distance as an obstacle's kick. In
    // the single frame that follows, the map regains hardly any of it, so a bar that followed the
    // current position would drop.
    Ball()->mapMove->transform()->Translate({7, 0, 0});
    RunFrames(1);
    EXPECT_FLOAT_EQ(bar->uiImageBar->fillAmount(), before);
}

TEST_F(DoReMi2DRoadTest, AnObstacleKnocksTheMapAndCameraBackAlongTheRunAndTheFinishEndsInTwoHops) {
    ASSERT_NO_FATAL_FAILURE(StartSinging());
    // Scrolling would add to the kick and spoil the exact 7 measured below.
    Ball()->mapMove->speedMove = 0.0f;
    RunSeconds(1.0);
    // Calls the ball's trigger handler directly with a fresh tagged collider, so the reaction is
    // tested without steering into a real obstacle or waiting for the physics step.
    auto touch = [&](const char* tag) {
        engine::SceneObject* thing = E().scenes().GetSceneAt(1)->CreateObject(tag);
        thing->setTag(tag);
        Ball()->OnTriggerEnter2D(thing->AddComponent<engine::BoxCollider2D>());
    };

    // The map goes 7 back along x in half a second, the camera 2 at an even pace without following.
    engine::Transform* map = Ball()->mapMove->transform();
    CameraFollow* camera = Ball()->cameraFollow.get();
    float mapX = map->position().x;
    float cameraX = camera->transform()->position().x;
    touch("BoxCheckItem");
    RunSeconds(0.25);
    EXPECT_FALSE(camera->isFollow);
    // Halfway through the half second the camera has covered half of its 2. The tolerance of 0.1
    // is about a frame and a half at that pace.
    EXPECT_NEAR(camera->transform()->position().x, cameraX + 1.0f, 0.1f);
    // Brings the total to 0.6 seconds, just past the end of the kick, when the map must have
    // arrived and following must be back on.
    RunSeconds(0.35);
    EXPECT_NEAR(map->position().x, mapX + 7.0f, 1e-3f);
    EXPECT_TRUE(camera->isFollow);

    // After the finish the ball sinks to the ground, then hops 5 and 2 high.
    touch("Finish");
    ASSERT_TRUE(Ball()->isDoneGame);
    // isDoneGame is set at the touch itself, while isDone comes later, once the ball has sunk to
    // the ground. The hops are timed from that second flag.
    for (int i = 0; i < 120 && !Ball()->isDone; ++i) RunFrames(1);
    ASSERT_TRUE(Ball()->isDone);
    float firstHop = 0.0f, secondHop = 0.0f;
    for (int i = 0; i < 60; ++i) {
        RunFrames(1);
        // Each hop takes half a second, so frames 0 to 29 belong to the first and 30 to 59 to the
        // second; the reference picks which peak is updated.
        float& hop = i < 30 ? firstHop : secondHop;
        hop = std::max(hop, Height());
    }
    EXPECT_NEAR(firstHop, 5.0f, 0.1f);
    EXPECT_NEAR(secondHop, 2.0f, 0.1f);
}

TEST_F(DoReMi2DRoadTest, ARandomLayoutSpacesItsChunksTwelveApart) {
    // Both values are stored before the app starts, so they are in place when the game builds its
    // map. Level 3 leads to a random layout, and the count asks for six chunks.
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
    // The end point sits one step beyond the last chunk: the sixth is at 72, and 72 + 12 = 84.
    EXPECT_FLOAT_EQ(random->pointEnd->transform()->localPosition().x, 84.0f);
    // The bar has to measure against the random layout's own end, or it would fill at the wrong
    // distance.
    EXPECT_EQ(M()->uIBarFill->endPoint.get(), random->pointEnd.get());
}

TEST_F(DoReMi2DRoadTest, TheHiddenModeChooserStartsOnlyTheVoiceRunAndLocksKaraokeBehindAVideo) {
    StartApp();
    engine::UiDriver driver(E());
    OpenFromTile(driver);
    auto* chooser = Hidden<dr::UIChooseModeDoReMi>();
    ASSERT_NE(chooser, nullptr);
    EXPECT_FALSE(chooser->gameObject()->activeSelf()) << "the runner's flow never opens it";
    const std::string path = std::string(kCanvas) + "Screens/UIChooseModeDoReMi/";
    // Out of the start menu first, which starts the first run.
    ASSERT_TRUE(driver.Click(std::string(kCanvas) + "MenuPopup/BtnStart"));
    RunSeconds(1.0);
    // The start menu's run is the baseline; a later count of 1 means the chooser started nothing.
    ASSERT_EQ(Count("corvid_level_start"), 1);
    chooser->Show(true, true);
    chooser->Init();
    RunFrames(2);
    EXPECT_TRUE(chooser->isVideoKaraoke);
    EXPECT_TRUE(driver.IsVisible(path + "BtnKaraoke/Video"));
    // Tap-hold only closes: no run of it in this scene.
    ASSERT_TRUE(driver.Click(path + "BtnTapTap"));
    EXPECT_FALSE(chooser->IsShow());
    EXPECT_EQ(Count("corvid_level_start"), 1);
    // Karaoke after its video: unlocked for good, and the chooser closes without a run.
    chooser->Show(true, true);
    RunFrames(2);
    ASSERT_TRUE(driver.Click(path + "BtnKaraoke"));
    RunSeconds(7.0);  // the video, then the microphone
    EXPECT_EQ(E().prefs().GetInt("VideoKaraoke", 0), 1);
    EXPECT_FALSE(chooser->IsShow());
    EXPECT_EQ(Count("corvid_level_start"), 1);
    chooser->Show(true, true);
    // Initialised again so that the video badge reflects the unlock just stored.
    chooser->Init();
    RunFrames(2);
    EXPECT_FALSE(driver.IsVisible(path + "BtnKaraoke/Video"));
    // Voice starts the 2D voice set-up with its level event.
    ASSERT_TRUE(driver.Click(path + "BtnVoice"));
    RunSeconds(1.0);
    EXPECT_FALSE(chooser->IsShow());
    auto starts = Events("corvid_level_start");
    // One start from the menu and one from the voice button. The level is still 1, since nothing
    // was won in between.
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts[1]["params"].value("mode_play", ""), "lvl_do_re_mi_voice");
    EXPECT_EQ(starts[1]["params"].value("level", 0), 1);
    EXPECT_EQ(M()->txtLevelNum->text(), "LEVEL 1");
}

TEST_F(DoReMi2DRoadTest, TheHiddenTutorialPanelLoopsItsDemonstration) {
    StartApp();
    engine::UiDriver driver(E());
    OpenFromTile(driver);
    auto* tut = Hidden<dr::TutDoreMi>();
    ASSERT_NE(tut, nullptr);
    EXPECT_FALSE(tut->gameObject()->activeSelf());
    // The game's own flow leaves this panel closed, so the test switches it on and initialises it
    // by hand.
    tut->gameObject()->SetActive(true);
    tut->Init();
    RunFrames(1);
    EXPECT_EQ(tut->txtTut->text(), "TAP TO BRING UP");
    // The waits land inside the steps, not on their edges: the hold caption is read about 2.6
    // seconds in and the release caption about 4.7. The finger shows during the hold and is gone
    // on release.
    RunSeconds(2.6);
    EXPECT_EQ(tut->txtTut->text(), "HOLD TO KEEP HEIGHT");
    EXPECT_TRUE(tut->objFinger1->activeSelf());
    RunSeconds(2.1);
    EXPECT_EQ(tut->txtTut->text(), "RELEASE TO DROP");
    EXPECT_FALSE(tut->objFinger1->activeSelf());
}

TEST_F(DoReMi2DRoadTest, TheHiddenThemeChooserSpendsABlindBagGiftOnItsTrial) {
    using TobiRK::Minigame::BlindBag::DataBlindBag;
    StartApp();
    engine::UiDriver driver(E());
    OpenFromTile(driver);
    auto* chooser = Hidden<dr::UIChooseSkinDoReMi>();
    ASSERT_NE(chooser, nullptr);
    ASSERT_NE(chooser->dataBlindBag, nullptr);
    const std::string path = std::string(kCanvas) + "Screens/UIChooseSkinDoReMi/";
    ASSERT_TRUE(driver.Click(std::string(kCanvas) + "MenuPopup/BtnStart"));
    RunSeconds(1.0);
    // Without gifts: the offers of the 3D chooser, remembered for the next time.
    chooser->Show(true, true);
    chooser->Init(0, false);
    RunSeconds(0.6);
    EXPECT_FALSE(chooser->isTrial);
    EXPECT_FALSE(driver.IsVisible(path + "BtnSkinTrial"));
    // The default of -1 tells a value that was never written apart from a remembered theme.
    EXPECT_EQ(E().prefs().GetInt("num_do_1", -1), chooser->numThemeOne);
    EXPECT_EQ(E().prefs().GetInt("num_do_2", -1), chooser->numThemeTwo);
    EXPECT_NE(chooser->numThemeOne, 0);
    EXPECT_NE(chooser->numThemeOne, chooser->numThemeTwo);

    // Two gifts of a theme: the trial shows their count; the two offers leave out the current theme and
    // the trial theme, and the remembered offers are neither excluded nor written.
    const int gift = chooser->dataBlindBag->skinDoReMiGift.front();
    DataBlindBag::SetGiftThemeDoReMi(gift, 2);
    // Owning theme 5 gives the free flag something to depend on: whichever theme is offered first,
    // its button may be free only if that theme is 5.
    Store()->SetUnlockSkin(Pelican::TypeEquipment::DO_RE_MI, 5);
    // Planted values that the trial offer must leave alone; they are read back unchanged below.
    E().prefs().SetInt("num_do_1", 3);
    E().prefs().SetInt("num_do_2", 4);
    chooser->Show(true, true);
    chooser->Init(0, false);
    RunSeconds(0.6);
    ASSERT_TRUE(chooser->isTrial);
    EXPECT_EQ(chooser->numThemeTrial, gift);
    EXPECT_EQ(chooser->txtNumTrial->text(), "2");
    EXPECT_TRUE(driver.IsVisible(path + "BtnSkinTrial"));
    for (int theme : {chooser->numThemeOne, chooser->numThemeTwo}) {
        EXPECT_NE(theme, 0);
        EXPECT_NE(theme, gift);
    }
    EXPECT_EQ(chooser->isFreeButton1, chooser->numThemeOne == 5);
    // Making room for the trial button shrinks the offers to 0.8 and shifts the second one
    // sideways.
    EXPECT_FLOAT_EQ(chooser->btnSkinOne->transform()->localScale().x, 0.8f);
    EXPECT_NEAR(
        chooser->btnSkinTwo->gameObject()->GetComponent<engine::RectTransform>()->anchoredPosition().x,
        335.0f, 0.01f);
    EXPECT_EQ(E().prefs().GetInt("num_do_1", -1), 3);
    EXPECT_EQ(E().prefs().GetInt("num_do_2", -1), 4);
    // The trial spends one gift and closes, showing the start sign.
    M()->objTapToPlay->SetActive(false);
    ASSERT_TRUE(driver.Click(path + "BtnSkinTrial"));
    EXPECT_EQ(DataBlindBag::GetGiftThemeDoReMi(gift), 1);
    EXPECT_FALSE(chooser->IsShow());
    EXPECT_TRUE(M()->objTapToPlay->activeSelf());
}

}  // namespace
