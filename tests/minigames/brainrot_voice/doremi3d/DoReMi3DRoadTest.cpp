#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "core/data/PlayerDataManager.h"
#include "core/game/GameManager.h"
#include "core/ui/UIGameWin.h"
#include "core/ui/UIInGameNormal.h"
#include "core/ui/UiController.h"
#include "engine/core/Engine.h"
#include "engine/device/SimulatedMicrophone.h"
#include "engine/input/Input.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/sdk/PlatformServices.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "minigames/brainrot_voice/doremi3d/DoReMi3DMaps.h"
#include "minigames/brainrot_voice/doremi3d/DoReMiManager3D.h"
#include "minigames/brainrot_voice/doremi3d/MapRandom3D.h"
#include "minigames/brainrot_voice/doremi3d/RunnerMovers3D.h"
#include "minigames/brainrot_voice/doremi3d/SkinManager3D.h"
#include "minigames/brainrot_voice/doremi3d/SkinMap3D.h"
#include "minigames/brainrot_voice/doremi3d/SquereMovement3D.h"
#include "minigames/brainrot_voice/doremi3d/UIChooseModeDoReMi3D.h"
#include "minigames/brainrot_voice/doremi3d/UIChooseSkinDoReMi3D.h"
#include "minigames/brainrot_voice/doremi_kit/DoReMiThemes.h"
#include "tests/support/game/HubRoadFixture.h"

namespace {

const char* const kCanvas = "DoReMiCanvas/";
constexpr engine::Vector2 kRoadPoint{540, 700};

class DoReMi3DRoadTest : public testsupport::HubRoadTest {
protected:
    DoReMiManager3D* M() { return DoReMiManager3D::Ins.get(); }
    SquereMovement3D* Ball() { return M()->squereMove.get(); }
    float Height() { return Ball()->transform()->position().y; }
    engine::device::SimulatedMicrophone* Mic() {
        return dynamic_cast<engine::device::SimulatedMicrophone*>(
            &E().System<engine::PlatformServices>().microphone());
    }
    bool Tap(engine::UiDriver& driver, const std::string& path) {
        bool clicked = driver.Click(std::string(kCanvas) + path);
        RunSeconds(0.6);
        return clicked;
    }
    void OpenFromTile(engine::UiDriver& driver) {
        ASSERT_TRUE(ClickHubTile(driver, LEVEL_NAME::LVL_DO_RE_MI));
        RunSeconds(2.0);
        ASSERT_EQ(E().scenes().GetSceneAt(1)->name(), "Minigame_LVL_DO_RE_MI");
        ASSERT_NE(M(), nullptr);
    }
    // From the hub tile into a voice run started by singing.
    void StartSinging() {
        StartApp();
        engine::UiDriver driver(E());
        OpenFromTile(driver);
        ASSERT_TRUE(Tap(driver, "UIChooseModeDoReMi/BtnVoice"));
        RunSeconds(1.0);  // the permission dialog answers
        Mic()->SetConstantLoudness(0.1f);
        RunFrames(3);
        ASSERT_EQ(M()->GameState, 1);
    }
    // The labels of the events of a name.
    std::vector<std::string> Labels(const std::string& name) {
        std::vector<std::string> out;
        for (const auto& e : BackendEvents())
            if (e.value("name", "") == name) out.push_back(e["params"].value("mode_play", ""));
        return out;
    }
    // Plays tap-hold through the pointer: taps up to the next gate's height, holds there, lets go to drop.
    void PlayTapHold(double maxSeconds) {
        engine::Input& input = engine::Input::Of(E());
        bool held = false;
        int frames = static_cast<int>(maxSeconds * 60);
        for (int i = 0; i < frames && !Ball()->isDoneGame; ++i) {
            // The last wall passed gives the height of the next gate.
            float want = Ball()->numVoiceGet;
            float y = Height();
            if (held && y > want + 0.4f) {
                input.InjectPointerUp(0, kRoadPoint);
                held = false;
            } else if (y < want - 0.25f && Ball()->timeTapTap <= 0.0f) {
                // A tap lifts the ball about 0.75; the hold then settles on the nearest note.
                if (held) input.InjectPointerUp(0, kRoadPoint);
                input.InjectPointerDown(0, kRoadPoint);
                held = true;
            }
            RunFrames(1);
        }
        if (held) input.InjectPointerUp(0, kRoadPoint);
        RunFrames(1);
    }
    // Sings (one quiet frame after each wall, so the ball takes the wall's height at once) to the finish.
    void PlayVoice(double maxSeconds) {
        int frames = static_cast<int>(maxSeconds * 60);
        for (int i = 0; i < frames && !Ball()->isDoneGame; ++i) {
            bool snap = Ball()->numVoiceMove != Ball()->numVoiceGet;
            Mic()->SetConstantLoudness(snap ? 0.0f : 0.1f);
            RunFrames(1);
        }
        Mic()->SetConstantLoudness(0.0f);
    }
};

TEST_F(DoReMi3DRoadTest, TapHoldFromTheHubTileToAWinAThemeOfferHomeAndRestart) {
    StartApp();
    engine::UiDriver driver(E());
    OpenFromTile(driver);
    EXPECT_TRUE(driver.IsVisible(std::string(kCanvas) + "UIChooseModeDoReMi"));
    EXPECT_TRUE(Ui()->uiInGameNormal->IsShow());

    // First tap-hold: the tutorial panel opens and pauses the run until closed.
    ASSERT_TRUE(Tap(driver, "UIChooseModeDoReMi/BtnTapTap"));
    EXPECT_TRUE(driver.IsVisible(std::string(kCanvas) + "TutDoreMi"));
    EXPECT_EQ(M()->GameState, 2);
    EXPECT_EQ(GM()->isPlaying, 2);
    ASSERT_TRUE(Tap(driver, "TutDoreMi/BtnCloseTut"));
    EXPECT_EQ(M()->txtToPlay->text(), "TAP TO PLAY");
    EXPECT_EQ(M()->txtLevelNum->text(), "LEVEL 1");
    EXPECT_TRUE(Ball()->isLevelTut);

    // A tap on the road starts the run; the ball is steered through every gate to the finish.
    engine::Input::Of(E()).InjectPointerDown(0, kRoadPoint);
    RunFrames(1);
    engine::Input::Of(E()).InjectPointerUp(0, kRoadPoint);
    RunFrames(1);
    ASSERT_EQ(M()->GameState, 1);
    PlayTapHold(40.0);
    ASSERT_TRUE(Ball()->isDoneGame);
    // The three shapes of the first map end the hint.
    EXPECT_FALSE(Ball()->isLevelTut);
    EXPECT_EQ(E().prefs().GetInt("level_doremi", 0), 0);  // stored 1.5 s after the finish
    RunSeconds(2.0);
    EXPECT_EQ(E().prefs().GetInt("level_doremi", 0), 1);
    EXPECT_EQ(E().prefs().GetInt("TutDoReMi", 0), 1);
    EXPECT_TRUE(M()->uIWin->IsShow());
    EXPECT_EQ(Labels("corvid_level_start"), std::vector<std::string>{"lvl_do_re_mi_tap"});
    EXPECT_EQ(Labels("corvid_level_win"), std::vector<std::string>{"lvl_do_re_mi_tap"});

    // Replay: tap-hold again at level 2 with the free offer of themes 9 and 2.
    ASSERT_TRUE(driver.Click(std::string(kCanvas) + "Screens/UIGameWin/BtnReplay"));
    RunSeconds(2.5);
    ASSERT_NE(M(), nullptr);
    EXPECT_EQ(M()->typeLevelDoReMi, DoReMiManager3D::TypeLevelDoReMi::TAP_HOLD);
    EXPECT_EQ(M()->txtLevelNum->text(), "LEVEL 2");
    UIChooseSkinDoReMi3D* themes = M()->UIChooseSkinDoReMi.get();
    ASSERT_TRUE(themes->IsShow());
    EXPECT_EQ(themes->numThemeOne, 9);
    EXPECT_EQ(themes->numThemeTwo, 2);
    EXPECT_FALSE(themes->objVideo1->activeSelf());
    // Christmas: the decorations of the map's pieces show.
    ASSERT_TRUE(Tap(driver, "UIChooseSkinDoReMi/BtnSkinOne"));
    EXPECT_FALSE(themes->IsShow());
    EXPECT_EQ(M()->numRd, 9);
    ASSERT_FALSE(M()->objMapNow->skinNot.empty());
    EXPECT_TRUE(M()->objMapNow->skinNot[0]->objSock->activeSelf());
    EXPECT_TRUE(driver.IsVisible(std::string(kCanvas) + "InGame/BtnBackChoose"));

    // Back to the mode chooser reports leaving the level; home, then a restart keeps the level.
    ASSERT_TRUE(Tap(driver, "InGame/BtnBackChoose"));
    EXPECT_TRUE(M()->UIChooseModeDoReMi->IsShow());
    // Leaving is reported as a loss with the reason "quit".
    EXPECT_EQ(Labels("corvid_level_lose"), std::vector<std::string>{"lvl_do_re_mi_tap"});
    ASSERT_TRUE(ClickObject(driver, Ui()->uiInGameNormal->btnHome->gameObject()));
    RunSeconds(2.0);
    EXPECT_EQ(E().scenes().sceneCount(), 1);
    EXPECT_EQ(GM()->isPlaying, 0);
    RestartApp();
    StartApp();
    EXPECT_EQ(E().prefs().GetInt("level_doremi", 0), 1);
    engine::UiDriver again(E());
    OpenFromTile(again);
    EXPECT_TRUE(M()->UIChooseModeDoReMi->IsShow());
}

TEST_F(DoReMi3DRoadTest, VoiceWinsBySingingAndKaraokeOpensForItsVideo) {
    StartApp();
    engine::UiDriver driver(E());
    OpenFromTile(driver);
    ASSERT_TRUE(Tap(driver, "UIChooseModeDoReMi/BtnVoice"));
    RunSeconds(1.0);  // the permission dialog answers
    ASSERT_EQ(M()->typeLevelDoReMi, DoReMiManager3D::TypeLevelDoReMi::SING_NORMAL);
    EXPECT_EQ(M()->txtToPlay->text(), "SING TO PLAY");
    EXPECT_FALSE(M()->textWarning->gameObject()->activeSelf());

    // The start needs more than 0.3 (loudness x 30).
    Mic()->SetConstantLoudness(0.01f);
    RunSeconds(0.5);
    EXPECT_EQ(M()->GameState, 0);
    Mic()->SetConstantLoudness(0.1f);
    RunFrames(3);
    ASSERT_EQ(M()->GameState, 1);
    PlayVoice(60.0);
    ASSERT_TRUE(Ball()->isDoneGame);
    RunSeconds(2.0);
    EXPECT_EQ(E().prefs().GetInt("level_doremi_voice", 0), 1);
    EXPECT_EQ(Labels("corvid_level_win"), std::vector<std::string>{"lvl_do_re_mi_voice"});

    // Home, then karaoke: locked until its video pays out, then it plays its own map.
    RunSeconds(1.0);
    ASSERT_TRUE(ClickObject(driver, M()->uIWin->btnHome->gameObject()));
    RunSeconds(2.0);
    OpenFromTile(driver);
    EXPECT_TRUE(M()->UIChooseModeDoReMi->objVideo->activeSelf());
    E().prefs().SetInt("level_doremi_kara", 4);  // four karaoke wins: past the three maps
    ASSERT_TRUE(Tap(driver, "UIChooseModeDoReMi/BtnKaraoke"));
    RunSeconds(7.0);
    EXPECT_EQ(E().prefs().GetInt("VideoKaraoke", 0), 1);
    ASSERT_EQ(M()->typeLevelDoReMi, DoReMiManager3D::TypeLevelDoReMi::KARAOKE);
    EXPECT_EQ(GM()->isPlaying, 3);
    ASSERT_NE(M()->objMapNow.get(), nullptr);
    EXPECT_EQ(M()->objMapNow->gameObject()->name(), "Karaoke1");
}

// The voice band, on a voice run of the first map.
TEST_F(DoReMi3DRoadTest, SilenceFallsSingingHoldsTheWallHeightAndShoutingRises) {
    ASSERT_NO_FATAL_FAILURE(StartSinging());
    M()->squereMove->mapMove->speedMove = 0.0f;  // the ball stays before the first wall
    struct Case {
        float loudness;
        float height;
    };
    // 0.3 and 7 (x 30) are inside the band; below it the ball falls, above it rises to 8.
    for (Case c : {Case{0.3f / 30, 4.0f}, Case{0.29f / 30, 0.0f}, Case{7.0f / 30, 4.0f},
                   Case{7.5f / 30, 8.0f}, Case{0.1f, 4.0f}}) {
        Mic()->SetConstantLoudness(c.loudness);
        RunSeconds(1.0);
        EXPECT_NEAR(Height(), c.height, 1e-3f) << c.loudness * 30;
    }
    // After a wall the held height creeps 0.5 per second towards the wall's level.
    Ball()->numVoiceGet = 6.0f;
    RunSeconds(1.0);
    EXPECT_NEAR(Height(), 4.5f, 0.05f);
}

TEST_F(DoReMi3DRoadTest, AnObstacleKnocksTheMapAndCameraBackAndTheFinishEndsInTwoHops) {
    ASSERT_NO_FATAL_FAILURE(StartSinging());
    Ball()->mapMove->speedMove = 0.0f;
    RunSeconds(1.0);
    auto touch = [&](const char* tag) {
        engine::SceneObject* thing = E().scenes().GetSceneAt(1)->CreateObject(tag);
        thing->setTag(tag);
        Ball()->OnTriggerEnter(thing->AddComponent<engine::BoxCollider>());
    };

    // An obstacle: the map is pushed 7 back over half a second, the camera 2 at an even pace while it
    // stops following, and following resumes once the kick is over.
    engine::Transform* map = Ball()->mapMove->transform();
    CameraFollow3D* camera = Ball()->cameraFollow.get();
    float mapZ = map->position().z;
    float cameraZ = camera->transform()->position().z;
    touch("BoxCheckItem");
    RunSeconds(0.25);
    EXPECT_FALSE(camera->isFollow);
    EXPECT_GT(map->position().z, mapZ + 0.5f);
    EXPECT_LT(map->position().z, mapZ + 6.9f);
    EXPECT_NEAR(camera->transform()->position().z, cameraZ + 1.0f, 0.1f);
    RunSeconds(0.35);
    EXPECT_NEAR(map->position().z, mapZ + 7.0f, 1e-3f);
    EXPECT_TRUE(camera->isFollow);

    // The finish: the singing ball sinks to the ground at 10 a second, then hops 1.2 and 0.75 high.
    ASSERT_NEAR(Height(), 4.0f, 1e-3f);
    touch("Finish");
    ASSERT_TRUE(Ball()->isDoneGame);
    RunSeconds(0.2);
    EXPECT_NEAR(Height(), 2.0f, 0.2f);
    float firstHop = 0.0f, secondHop = 0.0f;
    for (int i = 0; i < 120 && !Ball()->isDone; ++i) RunFrames(1);
    ASSERT_TRUE(Ball()->isDone);
    for (int i = 0; i < 60; ++i) {
        RunFrames(1);
        (i < 30 ? firstHop : secondHop) = std::max(i < 30 ? firstHop : secondHop, Height());
    }
    EXPECT_NEAR(firstHop, 1.2f, 0.05f);
    EXPECT_NEAR(secondHop, 0.75f, 0.05f);
    EXPECT_NEAR(Height(), 0.0f, 0.05f);
}

TEST_F(DoReMi3DRoadTest, ATapLiftsTheBallForAQuarterSecondAHoldKeepsTheNoteAndAFreePointerDrops) {
    E().prefs().SetInt("TutDoReMi", 1);
    StartApp();
    engine::UiDriver driver(E());
    OpenFromTile(driver);
    ASSERT_TRUE(Tap(driver, "UIChooseModeDoReMi/BtnTapTap"));
    engine::Input& input = engine::Input::Of(E());
    input.InjectPointerDown(0, kRoadPoint);
    RunFrames(1);
    input.InjectPointerUp(0, kRoadPoint);
    RunFrames(1);
    ASSERT_EQ(M()->GameState, 1);
    Ball()->mapMove->speedMove = 0.0f;
    ASSERT_NEAR(Height(), 0.0f, 1e-3f);

    // One tap: a quarter second of rising from speed 3, the speed growing 3 a second.
    input.InjectPointerDown(0, kRoadPoint);
    RunFrames(1);
    input.InjectPointerUp(0, kRoadPoint);
    RunSeconds(0.25);
    float top = Height();
    EXPECT_NEAR(top, 3.0f * 0.25f + 1.5f * 0.25f * 0.25f, 0.1f);
    // Then, the pointer free, the ball drops at 4 a second.
    RunSeconds(0.05);
    float falling = Height();
    EXPECT_LT(falling, top);
    RunSeconds(0.1);
    EXPECT_NEAR(falling - Height(), 0.4f, 0.02f);

    // Held after the rise: the ball settles on the nearest note height at 10 a second.
    input.InjectPointerDown(0, kRoadPoint);
    RunSeconds(1.0);
    float nearest = Ball()->numChoose;
    EXPECT_NEAR(Height(), nearest, 1e-3f);
    input.InjectPointerUp(0, kRoadPoint);
    RunSeconds(3.0);
    EXPECT_NEAR(Height(), 0.0f, 1e-3f);
}

TEST_F(DoReMi3DRoadTest, WithoutAMicrophoneTheRunScrollsOnButTheVoiceNoLongerSteers) {
    ASSERT_NO_FATAL_FAILURE(StartSinging());
    RunSeconds(0.5);
    float height = Height();
    auto devices = Mic()->Devices();
    ASSERT_FALSE(devices.empty());

    // The microphone is unplugged mid-run: the warning shows, the ball keeps its height whatever is
    // heard, and the map still scrolls.
    Mic()->SetDevices({});
    Mic()->SetConstantLoudness(0.25f);  // a shout would lift the ball to 8
    float mapZ = Ball()->mapMove->transform()->position().z;
    RunSeconds(0.5);
    EXPECT_TRUE(M()->textWarning->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(Height(), height);
    EXPECT_LT(Ball()->mapMove->transform()->position().z, mapZ - 2.0f);

    // Plugged in again: the warning goes and the shout lifts the ball.
    Mic()->SetDevices(devices);
    RunSeconds(0.5);
    EXPECT_FALSE(M()->textWarning->gameObject()->activeSelf());
    EXPECT_GT(Height(), height + 1.0f);
}

TEST_F(DoReMi3DRoadTest, RandomLayoutsPastTheFixedMapsAreStoredAndReplayed) {
    StartApp();
    engine::UiDriver driver(E());
    OpenFromTile(driver);
    MapRandom3D* random = M()->mapRandom.get();
    // Never stored: six chunks of template 0; a stored template past this scene's list wraps around.
    E().prefs().SetInt("ObjDo2", 6);
    EXPECT_EQ(random->TemplateOf(0), 0);
    EXPECT_EQ(random->TemplateOf(2), 2);
    // A win that reaches level 5 stores a new layout of 5 to 7 chunks.
    M()->SetLevelNormal(static_cast<int>(DoReMi3DMaps::FixedMaps().size()));
    int count = E().prefs().GetInt("countObjDore", 0);
    EXPECT_GE(count, 5);
    EXPECT_LE(count, 7);
    ASSERT_TRUE(Tap(driver, "UIChooseModeDoReMi/BtnTapTap"));
    ASSERT_TRUE(M()->isMapRandom);
    ASSERT_EQ(static_cast<int>(random->listObjMap.size()), count);
    for (int i = 0; i < count; ++i)
        EXPECT_FLOAT_EQ(random->listObjMap[static_cast<size_t>(i)]->transform()->position().z,
                        8.0f + 8.0f * static_cast<float>(i));
    engine::Vector3 end = random->pointEnd->transform()->localPosition();
    EXPECT_FLOAT_EQ(end.y, 4.17f);
    EXPECT_FLOAT_EQ(end.z, 8.0f + 8.0f * static_cast<float>(count));
}

TEST(DoReMi3DThemes, OffersSkipTheCurrentAndTheLastTwoThemesUnlessTooFewAreLeft) {
    EXPECT_EQ(UIChooseSkinDoReMi3D::Candidates(5, 0, 1, 2), (std::vector<int>{3, 4}));
    // Two left after the current theme only: the last offers come back first.
    EXPECT_EQ(UIChooseSkinDoReMi3D::Candidates(3, 0, 1, 2), (std::vector<int>{1, 2}));
    EXPECT_EQ(UIChooseSkinDoReMi3D::Candidates(2, 0, 1, 1), (std::vector<int>{0, 1}));
}

// With a random layout built in the visit, Christmas switches the decorations of every random chunk.
TEST_F(DoReMi3DRoadTest, ChristmasDecoratesEveryRandomChunk) {
    StartApp();
    engine::UiDriver driver(E());
    OpenFromTile(driver);
    M()->SetLevelNormal(static_cast<int>(DoReMi3DMaps::FixedMaps().size()));
    ASSERT_TRUE(Tap(driver, "UIChooseModeDoReMi/BtnTapTap"));
    ASSERT_TRUE(M()->isMapRandom);
    MapRandom3D* random = M()->mapRandom.get();
    ASSERT_FALSE(random->listObjMap.empty());
    SkinManager3D* skins = M()->skinManager.get();
    for (int theme : {9, 3}) {
        skins->ChangeMatAll(theme);
        for (const auto& chunk : random->listObjMap) {
            ASSERT_TRUE(chunk && chunk->objSock);
            EXPECT_EQ(chunk->objSock->activeSelf(), theme == 9) << theme;
        }
    }
}

// A locked theme costs a rewarded video; the video gives it for this level only.
TEST_F(DoReMi3DRoadTest, ALockedThemeIsAppliedOnlyAfterItsVideoAndStaysLocked) {
    StartApp();
    engine::UiDriver driver(E());
    OpenFromTile(driver);
    RunSeconds(2.0);  // the rewarded video loads
    UIChooseSkinDoReMi3D* themes = M()->UIChooseSkinDoReMi.get();
    themes->Show(true, false);
    themes->Init(0, false);
    RunSeconds(0.6);
    ASSERT_FALSE(themes->isFreeButton1);
    EXPECT_TRUE(themes->objVideo1->activeSelf());
    const int before = M()->numRd;
    const int offered = themes->numThemeOne;
    ASSERT_NE(offered, before);
    auto videos = [this] {
        int n = 0;
        for (const auto& e : BackendEvents())
            if (e.value("name", "") == "ad_impression" &&
                e["params"].value("placement", "").rfind("video_theme_doremi", 0) == 0)
                ++n;
        return n;
    };
    ASSERT_TRUE(driver.Click(std::string(kCanvas) + "UIChooseSkinDoReMi/BtnSkinOne"));
    EXPECT_EQ(M()->numRd, before);  // nothing yet: the video plays first
    RunSeconds(4.0);
    EXPECT_EQ(videos(), 1);
    EXPECT_EQ(M()->numRd, offered);
    EXPECT_FALSE(themes->IsShow());
    EXPECT_FALSE(
        Pelican::PlayerDataManager::Instance()->GetUnlockSkin(Pelican::TypeEquipment::DO_RE_MI, offered));
}

TEST_F(DoReMi3DRoadTest, ChristmasKeepsTheHalloweenSkyAndOtherThemesRestoreTheOrdinarySky) {
    StartApp();
    engine::UiDriver driver(E());
    OpenFromTile(driver);
    SkinManager3D* skins = M()->skinManager.get();
    skins->ChangeMatAll(TobiRK::Minigame::DoReMi::kHalloweenTheme);
    EXPECT_EQ(skins->sky, skins->skyboxs[1]);
    EXPECT_FALSE(skins->objBallNormal->activeSelf());
    skins->ChangeMatAll(TobiRK::Minigame::DoReMi::kChristmasTheme);
    EXPECT_EQ(skins->sky, skins->skyboxs[1]);
    EXPECT_TRUE(skins->objChristmas[0]->activeSelf());
    EXPECT_FALSE(skins->objMapHallowen[0]->activeSelf());
    skins->ChangeMatAll(3);
    EXPECT_EQ(skins->sky, skins->skyboxs[0]);
    EXPECT_EQ(skins->matPillar->GetTexture("_BaseMap"), "DoReMi_Pillar_Ocean");
}

}  // namespace
