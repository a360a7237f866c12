#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/kits/MicrophoneInput.h"
#include "core/ui/UIChooseSkinAll.h"
#include "core/ui/UIGameWin.h"
#include "core/ui/UIInGameNormal.h"
#include "core/ui/UILoseNormal.h"
#include "core/ui/UiController.h"
#include "core/utilities/Helper.h"
#include "core/utilities/level/LevelControl.h"
#include "engine/core/Engine.h"
#include "engine/device/SimulatedMicrophone.h"
#include "engine/device/SimulatedPermissions.h"
#include "engine/scene/SceneObject.h"
#include "engine/sdk/PlatformServices.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "minigames/pets_music/dogwoof/BattleManager.h"
#include "minigames/pets_music/dogwoof/EnemyAI.h"
#include "minigames/pets_music/dogwoof/GameManagerDogWoof.h"
#include "minigames/pets_music/dogwoof/PlayerBark.h"
#include "tests/support/game/HubRoadFixture.h"

namespace dw = Minigame::DogWoof;
using engine::device::PermissionAnswer;
using engine::device::Permissions;

namespace {

const char* const kCanvas = "DogWoofCanvas/";

class DogWoofRoadTest : public testsupport::HubRoadTest {
protected:
    dw::GameManagerDogWoof* M() { return dw::GameManagerDogWoof::Instance.get(); }
    engine::device::SimulatedMicrophone* Mic() {
        return dynamic_cast<engine::device::SimulatedMicrophone*>(
            &E().System<engine::PlatformServices>().microphone());
    }
    engine::device::SimulatedPermissions* Perms() {
        return dynamic_cast<engine::device::SimulatedPermissions*>(
            &E().System<engine::PlatformServices>().permissions());
    }
    void OpenFromTile(engine::UiDriver& driver) {
        ASSERT_TRUE(ClickHubTile(driver, LEVEL_NAME::LVL_DOG_WOOF));
        RunSeconds(2.5);
        ASSERT_EQ(E().scenes().GetSceneAt(1)->name(), "Minigame_LVL_DOG_WOOF");
        ASSERT_NE(M(), nullptr);
    }
    // Runs until the countdown is over and the dogs may bark.
    void UntilPlay() {
        for (int i = 0; i < 60 * 10 && M()->GameState != dw::StateGame::Play; ++i) RunFrames(1);
        ASSERT_EQ(M()->GameState, dw::StateGame::Play);
    }
};

TEST_F(DogWoofRoadTest, BarkingWinsTheTutorialSilenceLosesTheNextDogAndTheLevelSurvivesARestart) {
    StartApp();
    engine::UiDriver driver(E());
    ASSERT_TRUE(ClickHubTile(driver, LEVEL_NAME::LVL_DOG_WOOF));
    // The first level counts down at once; the app-open advertisement stays held back and the
    // microphone off for one second more.
    auto counting = [this] {
        return M() && M()->txtReadyGo->gameObject()->activeSelf() && M()->txtReadyGo->text() == "READY";
    };
    for (int i = 0; i < 60 * 5 && !counting(); ++i) RunFrames(1);
    ASSERT_TRUE(counting());
    EXPECT_FALSE(driver.IsVisible(std::string(kCanvas) + "Screens/UIChooseSkinAll"));
    EXPECT_FALSE(Pelican::Utilities::Helper::IsPermissionShowAOA);
    EXPECT_EQ(M()->player->micInput->clip(), nullptr);
    RunSeconds(0.9);
    EXPECT_FALSE(Pelican::Utilities::Helper::IsPermissionShowAOA);
    RunSeconds(0.2);
    EXPECT_TRUE(Pelican::Utilities::Helper::IsPermissionShowAOA);
    EXPECT_NE(M()->player->micInput->clip(), nullptr);
    UntilPlay();
    ASSERT_EQ(M()->level->levelNow, 0);
    EXPECT_TRUE(M()->firstPlay);
    auto starts = Events("corvid_level_start");
    ASSERT_FALSE(starts.empty());
    EXPECT_EQ(starts.back()["params"].value("level", 0), 1);

    // The tutorial dog barks once, then stays quiet and the hint shows until the player barks.
    dw::EnemyAI* enemy = M()->enemy.get();
    for (int i = 0; i < 60 * 3 && !enemy->dogWoofFirstPlay; ++i) RunFrames(1);
    ASSERT_TRUE(enemy->dogWoofFirstPlay);
    EXPECT_TRUE(driver.IsVisible(std::string(kCanvas) + "TxtTut"));
    float pushedBack = M()->battleManager->currentScore;
    EXPECT_LT(pushedBack, 0.0f);
    RunSeconds(2.0);
    EXPECT_FLOAT_EQ(M()->battleManager->currentScore, pushedBack) << "the tutorial dog barks only once";
    EXPECT_EQ(enemy->currentState, dw::CharacterState::Idle);

    // Loudness 0.1 pushes with 0.5 x 150 per second: the bar reaches the player's end.
    Mic()->SetConstantLoudness(0.1f);
    RunFrames(2);
    EXPECT_FALSE(driver.IsVisible(std::string(kCanvas) + "TxtTut"));
    EXPECT_EQ(M()->player->currentState, dw::CharacterState::Woof);
    for (int i = 0; i < 60 * 5 && M()->GameState == dw::StateGame::Play; ++i) RunFrames(1);
    Mic()->SetConstantLoudness(0.0f);
    ASSERT_EQ(M()->GameState, dw::StateGame::End);
    EXPECT_FLOAT_EQ(M()->battleManager->currentScore, 100.0f);
    EXPECT_EQ(M()->txtReadyGo->text(), "YOU WIN!");
    ExpectOneEvent("corvid_level_win", 1);
    RunSeconds(2.0);
    ASSERT_TRUE(M()->uIGameWin->IsShow());
    EXPECT_EQ(E().prefs().GetInt(dw::GameManagerDogWoof::kLevelKey, 0), 1);

    // The replay plays the second computer dog. First the player picks a skin: no countdown until then.
    RunSeconds(1.0);
    ASSERT_TRUE(ClickObject(driver, M()->uIGameWin->btnReplay->gameObject()));
    RunSeconds(2.5);
    ASSERT_NE(M(), nullptr);
    EXPECT_EQ(M()->level->levelNow, 1);
    EXPECT_EQ(M()->enemy->currentDifficulty, dw::DifficultyLevel::Normal);
    EXPECT_EQ(M()->level->levelText->text(), "LEVEL 2");
    UIChooseSkinAll* chooser = M()->uiChooseSkin.get();
    ASSERT_TRUE(driver.IsVisible(std::string(kCanvas) + "Screens/UIChooseSkinAll/BtnSkinOne"));
    RunSeconds(3.0);
    EXPECT_EQ(M()->GameState, dw::StateGame::None);
    EXPECT_FALSE(M()->txtReadyGo->gameObject()->activeSelf());
    EXPECT_EQ(M()->indexSkin, 0);
    EXPECT_TRUE(M()->enemy->isBarking) << "the first load starts the computer dog on a bark";
    ASSERT_TRUE(ClickObject(driver, chooser->btnSkinOne->gameObject()));
    RunSeconds(4.0);  // a video offer pays out first
    ASSERT_FALSE(chooser->IsShow());
    ASSERT_GE(chooser->numChooseFinal, 1);
    EXPECT_EQ(M()->indexSkin, chooser->numChooseFinal);
    const dw::LevelDogWoof& worn = M()->skinPlayer[static_cast<size_t>(chooser->numChooseFinal)];
    engine::Color body = M()->player->characterImage->color;
    EXPECT_FLOAT_EQ(body.r, worn.color.r);
    EXPECT_FLOAT_EQ(body.b, worn.color.b);
    EXPECT_NE(body.b, M()->skinPlayer[0].color.b);
    EXPECT_FALSE(M()->enemy->isBarking) << "the reload after the choice flips it to a rest";
    EXPECT_EQ(Events("corvid_level_start").size(), 2u);
    UntilPlay();
    EXPECT_FALSE(M()->firstPlay);
    for (int i = 0; i < 60 * 20 && M()->GameState == dw::StateGame::Play; ++i) RunFrames(1);
    ASSERT_EQ(M()->GameState, dw::StateGame::End);
    EXPECT_FLOAT_EQ(M()->battleManager->currentScore, -100.0f);
    EXPECT_EQ(M()->txtReadyGo->text(), "YOU LOSE!");
    RunSeconds(1.5);
    ASSERT_TRUE(driver.IsVisible(std::string(kCanvas) + "Screens/UILoseNormal/BtnNoThanks"));
    auto loses = Events("corvid_level_lose");
    ASSERT_EQ(loses.size(), 1u);
    EXPECT_EQ(loses[0]["params"].value("level", 0), 2);
    EXPECT_EQ(loses[0]["params"].value("reason", ""), "stuck_level");

    // No thanks goes home; a restart keeps the level reached.
    RunSeconds(1.0);
    // The screen unloads with the click, so the driver cannot confirm it reached the button.
    driver.Click(std::string(kCanvas) + "Screens/UILoseNormal/BtnNoThanks");
    RunSeconds(2.0);
    EXPECT_EQ(E().scenes().sceneCount(), 1);
    RestartApp();
    StartApp();
    EXPECT_EQ(E().prefs().GetInt(dw::GameManagerDogWoof::kLevelKey, 0), 1);
    engine::UiDriver again(E());
    OpenFromTile(again);
    EXPECT_EQ(M()->level->levelNow, 1);
}

TEST_F(DogWoofRoadTest, NoThanksOnTheSkinChooserCountsDownOnceInTheFirstSkin) {
    StartApp();
    E().prefs().SetInt(dw::GameManagerDogWoof::kLevelKey, 4);
    engine::UiDriver driver(E());
    OpenFromTile(driver);
    ASSERT_TRUE(driver.Click(std::string(kCanvas) + "Screens/UIChooseSkinAll/BtnClose"));
    UntilPlay();
    EXPECT_FALSE(M()->uiChooseSkin->IsShow());
    EXPECT_EQ(M()->indexSkin, 0);
    EXPECT_FLOAT_EQ(M()->player->characterImage->color.b, M()->skinPlayer[0].color.b);
    EXPECT_EQ(M()->enemy->currentDifficulty, dw::DifficultyLevel::Easy) << "level 5 wraps to the first dog";
    ExpectOneEvent("corvid_level_start", 5);
}

TEST_F(DogWoofRoadTest, ARefusedMicrophoneShowsTheWarningAndNeverStartsTheCountdown) {
    StartApp();
    Perms()->SetAnswer(Permissions::kRecordAudio, PermissionAnswer::Denied);
    engine::UiDriver driver(E());
    OpenFromTile(driver);
    RunSeconds(6.0);
    EXPECT_TRUE(driver.IsVisible(std::string(kCanvas) + "TextWarning"));
    EXPECT_FALSE(driver.IsVisible(std::string(kCanvas) + "TxtReadyGo"));
    EXPECT_EQ(M()->GameState, dw::StateGame::None);
    // Asking again in the same scene refuses at once, without a second dialog.
    M()->RequestMicrophonePermission();
    EXPECT_EQ(Perms()->DialogCount(Permissions::kRecordAudio), 1);
    RunSeconds(1.0);
    EXPECT_EQ(M()->GameState, dw::StateGame::None);
}

TEST_F(DogWoofRoadTest, TheDifficultyTableAndTheLoudnessEdges) {
    struct Case {
        dw::DifficultyLevel level;
        float forceMax, barkMax, restMin;
    };
    for (const Case& c :
         {Case{dw::DifficultyLevel::Easy, 50, 1.0f, 0.3f}, Case{dw::DifficultyLevel::Normal, 70, 1.15f, 0.2f},
          Case{dw::DifficultyLevel::Hard, 90, 1.4f, 0.15f},
          Case{dw::DifficultyLevel::Boss, 110, 1.7f, 0.1f}}) {
        dw::BarkStats s{};
        ASSERT_TRUE(dw::EnemyAI::StatsOf(c.level, s));
        EXPECT_FLOAT_EQ(s.maxBarkForce, c.forceMax);
        EXPECT_FLOAT_EQ(s.maxBarkDuration, c.barkMax);
        EXPECT_FLOAT_EQ(s.minRestDuration, c.restMin);
    }
    dw::BarkStats untouched{};
    EXPECT_FALSE(dw::EnemyAI::StatsOf(static_cast<dw::DifficultyLevel>(7), untouched));

    dw::PlayerBark bark;
    EXPECT_FLOAT_EQ(bark.Intensity(0.02f), 0.0f);
    EXPECT_FLOAT_EQ(bark.Intensity(0.26f), 0.5f);
    EXPECT_FLOAT_EQ(bark.Intensity(2.0f), 1.0f);
    bark.maxLoudness = bark.noiseThreshold;
    EXPECT_FLOAT_EQ(bark.Intensity(0.3f), 0.0f) << "equal bounds give no intensity";
}

}  // namespace
