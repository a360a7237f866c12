/*
 * Plays the barking game from the hub with a simulated microphone, simulated permissions and
 * stepped frames. The fixture reaches the running game through its singletons, opens it from the
 * hub tile and waits for the countdown to finish. The longest test carries one save through a
 * tutorial win, a lost second level and a restart; the others each set a saved level, a permission
 * answer or a device list before the scene opens and check one behaviour. Scores run from -100 at
 * the computer dog's win to 100 at the player's, and many checks depend on exact simulated time.
 */
#include <gtest/gtest.h>

#include <algorithm>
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
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/device/SimulatedMicrophone.h"
#include "engine/device/SimulatedPermissions.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/sdk/PlatformServices.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "minigames/pets_music/dogwoof/BattleManager.h"
#include "minigames/pets_music/dogwoof/EnemyAI.h"
#include "minigames/pets_music/dogwoof/GameManagerDogWoof.h"
#include "minigames/pets_music/dogwoof/PlayerBark.h"
#include "minigames/pets_music/dogwoof/UIBrain.h"
#include "minigames/pets_music/dogwoof/UIIngame.h"
#include "tests/support/game/HubRoadFixture.h"

namespace dw = Minigame::DogWoof;
using engine::device::PermissionAnswer;
using engine::device::Permissions;

namespace {

const char* const kCanvas = "DogWoofCanvas/";
const char* const kIngame = "DogWoofCanvas/UIIngame/";

// Reads the layout position relative to the anchors, the same space as the slide targets the tests
// compare with. The component's object must have a RectTransform, as the result is not checked.
float AnchoredX(engine::Component* c) {
    return c->gameObject()->GetComponent<engine::RectTransform>()->anchoredPosition().x;
}

class DogWoofRoadTest : public testsupport::HubRoadTest {
protected:
    // Null until the scene has set its instance, and read again on each call, so it follows the
    // game across replays and restarts.
    dw::GameManagerDogWoof* M() { return dw::GameManagerDogWoof::Instance.get(); }
    dw::UIBrain* Brain() { return dw::UIBrain::Instance.get(); }
    dw::UIIngame* Ingame() { return Brain()->uiIngame.get(); }
    // The cast gives null if the platform services hold some other microphone; callers use the
    // result directly, so these tests need the simulated one.
    engine::device::SimulatedMicrophone* Mic() {
        return dynamic_cast<engine::device::SimulatedMicrophone*>(
            &E().System<engine::PlatformServices>().microphone());
    }
    engine::device::SimulatedPermissions* Perms() {
        return dynamic_cast<engine::device::SimulatedPermissions*>(
            &E().System<engine::PlatformServices>().permissions());
    }
    // A failed ASSERT here returns only from this helper, and the calling test carries on. The
    // same holds for UntilPlay.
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
        // The test for M() comes first so that nothing of the scene is touched before it has
        // loaded.
        return M() && Ingame()->txtReadyGo->gameObject()->activeSelf() &&
               Ingame()->txtReadyGo->text() == "READY";
    };
    for (int i = 0; i < 60 * 5 && !counting(); ++i) RunFrames(1);
    ASSERT_TRUE(counting());
    EXPECT_FALSE(driver.IsVisible(std::string(kCanvas) + "Screens/UIChooseSkinAll"));
    EXPECT_FALSE(Pelican::Utilities::Helper::IsPermissionShowAOA);
    EXPECT_EQ(M()->player->micInput->clip(), nullptr);
    // The two waits bracket the one-second delay: still held back at 0.9 s, released by 1.1 s.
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
    EXPECT_TRUE(driver.IsVisible(std::string(kIngame) + "TxtTut"));
    // A bark by the computer dog drives the score below zero; the value is kept to show that two
    // quiet seconds leave it unchanged.
    float pushedBack = M()->battleManager->currentScore;
    EXPECT_LT(pushedBack, 0.0f);
    RunSeconds(2.0);
    EXPECT_FLOAT_EQ(M()->battleManager->currentScore, pushedBack) << "the tutorial dog barks only once";
    EXPECT_EQ(enemy->currentState, dw::CharacterState::Idle);

    // Loudness 0.1 pushes with 0.5 x 150 per second: the bar reaches the player's end.
    Mic()->SetConstantLoudness(0.1f);
    // Two frames let the new loudness reach the player's state and hide the hint.
    RunFrames(2);
    EXPECT_FALSE(driver.IsVisible(std::string(kIngame) + "TxtTut"));
    EXPECT_EQ(M()->player->currentState, dw::CharacterState::Woof);
    for (int i = 0; i < 60 * 5 && M()->GameState == dw::StateGame::Play; ++i) RunFrames(1);
    // The simulated loudness stays as set, so it must go back to zero here or the player would
    // keep barking in the second level, which is meant to be lost by silence.
    Mic()->SetConstantLoudness(0.0f);
    ASSERT_EQ(M()->GameState, dw::StateGame::End);
    EXPECT_FLOAT_EQ(M()->battleManager->currentScore, 100.0f);
    EXPECT_EQ(Ingame()->txtReadyGo->text(), "YOU WIN!");
    ExpectOneEvent("corvid_level_win", 1);
    // The end slides: the winner to -313 growing to 1.5, the computer dog to its loser's place, the
    // background fading to its end colour, all in half a second; the win effect plays.
    dw::PlayerBark* me = M()->player.get();
    // The pointers to the player, enemy and battle taken in this level are not used after the
    // replay below; later checks go through M() again.
    dw::BattleManager* battle = M()->battleManager.get();
    EXPECT_TRUE(Ingame()->fxWin->isPlaying());
    EXPECT_EQ(me->currentState, dw::CharacterState::Win);
    EXPECT_EQ(me->shadowImage->sprite(), me->shadow);
    EXPECT_EQ(me->characterImage->gameObject()->GetComponent<engine::RectTransform>()->anchoredPosition().y,
              me->posWin.y);
    // A quarter second is the middle of the half-second slide, so the position must lie strictly
    // between start and target. The further 0.35 s brings the total to 0.6 s, past the end, where
    // exact values are expected.
    RunSeconds(0.25);
    EXPECT_GT(AnchoredX(me), -453.0f);
    EXPECT_LT(AnchoredX(me), -313.0f);
    EXPECT_NE(battle->imgBg->color.r, battle->colorEndGame.r);
    RunSeconds(0.35);
    EXPECT_FLOAT_EQ(AnchoredX(me), -313.0f);
    EXPECT_FLOAT_EQ(me->transform()->localScale().x, 1.5f);
    EXPECT_FLOAT_EQ(AnchoredX(enemy), 460.0f);
    EXPECT_EQ(enemy->shadowImage->sprite(), enemy->shadow);
    EXPECT_FLOAT_EQ(battle->imgBg->color.r, battle->colorEndGame.r);
    EXPECT_FLOAT_EQ(battle->tugOfWarSlider->value(), 100.0f);
    // The win screen is checked 0.25 + 0.35 + 1.4 = 2.0 s after the end of play.
    RunSeconds(1.4);
    ASSERT_TRUE(Brain()->uIGameWin->IsShow());
    EXPECT_EQ(E().prefs().GetInt(dw::GameManagerDogWoof::kLevelKey, 0), 1);

    // The replay plays the second computer dog. First the player picks a skin: no countdown until then.
    RunSeconds(1.0);
    // The win screen's canvas draws through the camera now: the driver finds the button by its path.
    ASSERT_TRUE(driver.Click(std::string(kCanvas) + "Screens/UIGameWin/BtnReplay"));
    RunSeconds(2.5);
    ASSERT_NE(M(), nullptr);
    EXPECT_EQ(M()->level->levelNow, 1);
    EXPECT_EQ(M()->enemy->currentDifficulty, dw::DifficultyLevel::Normal);
    EXPECT_EQ(M()->level->levelText->text(), "LEVEL 2");
    UIChooseSkinAll* chooser = M()->uiChooseSkin.get();
    ASSERT_TRUE(driver.IsVisible(std::string(kCanvas) + "Screens/UIChooseSkinAll/BtnSkinOne"));
    // Three idle seconds would be ample for a countdown to appear, since the first level began its
    // own without waiting for a choice.
    RunSeconds(3.0);
    EXPECT_EQ(M()->GameState, dw::StateGame::None);
    EXPECT_FALSE(Ingame()->txtReadyGo->gameObject()->activeSelf());
    EXPECT_EQ(M()->indexSkin, 0);
    EXPECT_TRUE(M()->enemy->isBarking) << "the first load starts the computer dog on a bark";
    ASSERT_TRUE(ClickObject(driver, chooser->btnSkinOne->gameObject()));
    RunSeconds(4.0);  // a video offer pays out first
    ASSERT_FALSE(chooser->IsShow());
    // Index 0 is the skin worn by default, so the choice has to be 1 or more for the sprite
    // comparisons below to tell the two apart.
    ASSERT_GE(chooser->numChooseFinal, 1);
    EXPECT_EQ(M()->indexSkin, chooser->numChooseFinal);
    const dw::LevelDogWoof& worn = M()->skinPlayer[static_cast<size_t>(chooser->numChooseFinal)];
    EXPECT_EQ(M()->player->characterImage->sprite(), worn.stateSprites[0].sprite) << "the chosen skin waits";
    EXPECT_NE(M()->player->characterImage->sprite(), M()->skinPlayer[0].stateSprites[0].sprite);
    EXPECT_FALSE(M()->enemy->isBarking) << "the reload after the choice flips it to a rest";
    // One start for each level: the reload after the skin choice must not report the second level
    // again.
    EXPECT_EQ(Events("corvid_level_start").size(), 2u);
    UntilPlay();
    EXPECT_FALSE(M()->firstPlay);
    // The microphone is silent, so only the computer dog pushes, and the loop ends when the score
    // reaches its end at -100.
    for (int i = 0; i < 60 * 20 && M()->GameState == dw::StateGame::Play; ++i) RunFrames(1);
    ASSERT_EQ(M()->GameState, dw::StateGame::End);
    EXPECT_FLOAT_EQ(M()->battleManager->currentScore, -100.0f);
    EXPECT_EQ(Ingame()->txtReadyGo->text(), "YOU LOSE!");
    EXPECT_FALSE(Ingame()->fxWin->isPlaying());
    RunSeconds(0.6);
    EXPECT_FLOAT_EQ(AnchoredX(M()->player.get()), -456.0f);
    EXPECT_FLOAT_EQ(AnchoredX(M()->enemy.get()), 181.0f);
    EXPECT_EQ(M()->enemy->currentState, dw::CharacterState::Win);
    // Together with the 0.6 s for the slide, the lose screen is up within 1.5 s of the end.
    RunSeconds(0.9);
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
    // The loss left the stored level at 1, neither raised nor reset.
    EXPECT_EQ(E().prefs().GetInt(dw::GameManagerDogWoof::kLevelKey, 0), 1);
    // The first driver was built on the engine before the restart, so a new one is made from the
    // current E().
    engine::UiDriver again(E());
    OpenFromTile(again);
    EXPECT_EQ(M()->level->levelNow, 1);
}

TEST_F(DogWoofRoadTest, NoThanksOnTheSkinChooserCountsDownOnceInTheFirstSkin) {
    StartApp();
    // The key counts from zero, so 4 is level 5. With four difficulties it wraps to 4 - 4 = 0, the
    // easy dog. It is written before the scene opens so that the game loads it.
    E().prefs().SetInt(dw::GameManagerDogWoof::kLevelKey, 4);
    engine::UiDriver driver(E());
    OpenFromTile(driver);
    ASSERT_TRUE(driver.Click(std::string(kCanvas) + "Screens/UIChooseSkinAll/BtnClose"));
    UntilPlay();
    EXPECT_FALSE(M()->uiChooseSkin->IsShow());
    EXPECT_EQ(M()->indexSkin, 0);
    // Play has begun and the state may have moved on, so the expected sprite is looked up by the
    // player's current state in the first skin.
    EXPECT_EQ(M()->player->characterImage->sprite(),
              M()->skinPlayer[0].stateSprites[static_cast<size_t>(M()->player->currentState)].sprite);
    EXPECT_EQ(M()->enemy->currentDifficulty, dw::DifficultyLevel::Easy) << "level 5 wraps to the first dog";
    ExpectOneEvent("corvid_level_start", 5);
}

TEST_F(DogWoofRoadTest, ARefusedMicrophoneShowsTheWarningAndNeverStartsTheCountdown) {
    StartApp();
    // The answer has to be in place before the scene opens, because the game asks for the
    // permission while it loads.
    Perms()->SetAnswer(Permissions::kRecordAudio, PermissionAnswer::Denied);
    engine::UiDriver driver(E());
    OpenFromTile(driver);
    // With the 2.5 s spent opening, this is 8.5 s, longer than a whole countdown, so the missing
    // label is not just a late one.
    RunSeconds(6.0);
    EXPECT_TRUE(driver.IsVisible(std::string(kIngame) + "TextWarning"));
    EXPECT_FALSE(driver.IsVisible(std::string(kIngame) + "TxtReadyGo"));
    EXPECT_EQ(M()->GameState, dw::StateGame::None);
    // Asking again in the same scene refuses at once, without a second dialog.
    M()->RequestMicrophonePermission();
    // The count covers both requests: the one made on opening showed the dialog, the one above did
    // not.
    EXPECT_EQ(Perms()->DialogCount(Permissions::kRecordAudio), 1);
    RunSeconds(1.0);
    EXPECT_EQ(M()->GameState, dw::StateGame::None);
}

TEST_F(DogWoofRoadTest, TheDifficultyTableAndTheLoudnessEdges) {
    // Each row holds the strongest bark, the longest bark and the shortest rest; from Easy to Boss
    // the first two grow and the last shrinks.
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
    // Value 7 lies outside the four levels in the table, and StatsOf reports that by returning
    // false.
    EXPECT_FALSE(dw::EnemyAI::StatsOf(static_cast<dw::DifficultyLevel>(7), untouched));

    dw::PlayerBark bark;
    EXPECT_FLOAT_EQ(bark.Intensity(0.02f), 0.0f);
    // These values fit a straight ramp from 0.02 to 0.5: (0.26 - 0.02) / (0.5 - 0.02) = 0.24 /
    // 0.48 = 0.5. Loudness at the threshold gives 0, and anything past the top is held at 1.
    EXPECT_FLOAT_EQ(bark.Intensity(0.26f), 0.5f);
    EXPECT_FLOAT_EQ(bark.Intensity(2.0f), 1.0f);
    // With both bounds equal the ramp has no width and its formula would divide by zero, so even
    // 0.3, above the threshold, must give 0.
    bark.maxLoudness = bark.noiseThreshold;
    EXPECT_FLOAT_EQ(bark.Intensity(0.3f), 0.0f) << "equal bounds give no intensity";
}

TEST_F(DogWoofRoadTest, EachCountdownWordSoundsAndPopsInAndPlayBeginsAfterTheLabelShrinksAway) {
    StartApp();
    engine::UiDriver driver(E());
    ASSERT_TRUE(ClickHubTile(driver, LEVEL_NAME::LVL_DOG_WOOF));
    auto counting = [this] { return M() && Brain() && Ingame()->txtReadyGo->gameObject()->activeSelf(); };
    // Stepping one frame at a time stops within a frame of the first word, which the timings below
    // take as their zero.
    for (int i = 0; i < 60 * 5 && !counting(); ++i) RunFrames(1);
    ASSERT_TRUE(counting());
    engine::AudioSystem& audio = E().System<engine::AudioSystem>();
    engine::Text* label = Ingame()->txtReadyGo.get();
    ASSERT_EQ(label->text(), "READY");
    EXPECT_EQ(audio.CountStarts("DogWoof_Ready"), 1);
    EXPECT_LT(label->transform()->localScale().x, 0.2f) << "each word pops in from nothing";
    RunSeconds(0.25);
    EXPECT_GT(label->transform()->localScale().x, 0.8f) << "out-back is most of the way at half time";
    RunSeconds(0.3);
    EXPECT_FLOAT_EQ(label->transform()->localScale().x, 1.0f);
    // Half a second of pop-in and a second of wait for each word but the last, which waits 0.8 s; then 0.3 s
    // of shrink and fade: play begins 4.6 s after the first word.
    RunSeconds(0.98);
    // The waits so far add up to 0.25 + 0.3 + 0.98 = 1.53 s, just after the second word is due at
    // 1.5 s. The next 1.5 s lands at 3.03 s, just after the third, and that is the value `shown`
    // starts from.
    EXPECT_EQ(label->text(), "SET");
    EXPECT_EQ(audio.CountStarts("DogWoof_Set"), 1);
    RunSeconds(1.5);
    EXPECT_EQ(label->text(), "WOOF!");
    EXPECT_EQ(audio.CountStarts("DogWoof_Go"), 1);
    // From the first word to play; the shrink and fade of the last word comes before play.
    double shown = 3.03;
    double shrinkStart = 0.0;
    float smallest = 1.0f;
    while (M()->GameState != dw::StateGame::Play && shown < 6.0) {
        RunFrames(1);
        shown += 1.0 / 60.0;
        // The frame that enters Play is not sampled, so the smallest scale and the fade start come
        // only from frames before play.
        if (M()->GameState == dw::StateGame::Play) break;
        smallest = std::min(smallest, label->transform()->localScale().x);
        // The first drop in alpha marks the start of the shrink. Zero can stand for "not seen yet"
        // because `shown` is already past 3 s.
        if (label->color.a < 1.0f && shrinkStart == 0.0) shrinkStart = shown;
    }
    EXPECT_LT(smallest, 0.5f) << "the label shrinks away before play";
    ASSERT_EQ(M()->GameState, dw::StateGame::Play);
    // The window around 4.6 s leaves room for whole-frame steps and for the frame lost in spotting
    // the first word.
    EXPECT_GE(shown, 4.55);
    EXPECT_LE(shown, 4.72);
    EXPECT_NEAR(shown - shrinkStart, 0.3, 0.05);
    EXPECT_FALSE(label->gameObject()->activeSelf());
}

TEST_F(DogWoofRoadTest, TheComputerDogWoofsAndFlashesOnceEveryThirdToSixthOfASecondOfABark) {
    StartApp();
    E().prefs().SetInt(dw::GameManagerDogWoof::kLevelKey, 1);
    engine::UiDriver driver(E());
    OpenFromTile(driver);
    ASSERT_TRUE(driver.Click(std::string(kCanvas) + "Screens/UIChooseSkinAll/BtnClose"));
    UntilPlay();
    dw::EnemyAI* enemy = M()->enemy.get();
    // A long weak bark: three seconds that barely move the bar.
    enemy->SetStats(1, 1, 3, 3, 3, 3);
    // SetNextState flips between bark and rest, so clearing the flag first makes the next call
    // start a bark with the new stats.
    enemy->isBarking = false;
    enemy->SetNextState();
    ASSERT_TRUE(enemy->isBarking);
    engine::Image* flash = Ingame()->imageEnemy.get();
    int flashes = 0, woofs = 0;
    float peak = 0.0f;
    bool lit = false, woofing = false;
    // Multiplying before dividing gives 1740 / 10 = 174 frames, or 2.9 s, which stops just short
    // of the end of the three-second bark.
    for (int i = 0; i < 60 * 29 / 10; ++i) {
        RunFrames(1);
        peak = std::max(peak, flash->color.a);
        // Only the change from dark to lit is counted, so a flash lasting many frames counts once.
        // `lit` must be updated after the comparison; the woof effect is counted the same way.
        if (flash->color.a > 0.0f && !lit) ++flashes;
        lit = flash->color.a > 0.0f;
        if (enemy->fxWoof->isEmitting() && !woofing) ++woofs;
        woofing = enemy->fxWoof->isEmitting();
    }
    ASSERT_EQ(M()->GameState, dw::StateGame::Play);
    // The first woof at once, then one each 0.3 to 0.6 s: 5 to 10 in 2.9 s (a strobe would give about 40).
    EXPECT_GE(flashes, 5);
    // At the slowest pace 2.9 / 0.6 allows 4 more woofs after the first, 5 in all; at the fastest
    // 2.9 / 0.3 allows 9 more, 10 in all.
    EXPECT_LE(flashes, 10);
    EXPECT_EQ(woofs, flashes) << "each woof effect comes with one flash";
    // The small margin absorbs float rounding at the 80/255 ceiling, and the lower bound below
    // shows that the flash gets clearly bright.
    EXPECT_LE(peak, 80.0f / 255.0f + 1e-4f);
    EXPECT_GT(peak, 40.0f / 255.0f);
    // A rest stops the effect emitting.
    enemy->SetNextState();
    ASSERT_FALSE(enemy->isBarking);
    RunFrames(2);
    EXPECT_FALSE(enemy->fxWoof->isEmitting());
}

TEST_F(DogWoofRoadTest, AfterTheGrantTheGameWaitsForTheFocusThenLooksForAMicrophoneForThreeSeconds) {
    StartApp();
    // The list is emptied before the scene opens, so the search after the grant finds nothing
    // until a device is put back.
    Mic()->SetDevices({});
    engine::UiDriver driver(E());
    ASSERT_TRUE(ClickHubTile(driver, LEVEL_NAME::LVL_DOG_WOOF));
    for (int i = 0; i < 60 * 5 && !M(); ++i) RunFrames(1);
    ASSERT_NE(M(), nullptr);
    E().SetApplicationFocus(false);  // the permission dialog takes the focus
    // Five seconds outlast the three-second search, so a search that ignored the lost focus would
    // have shown the warning by now.
    RunSeconds(5.0);
    EXPECT_FALSE(driver.IsVisible(std::string(kIngame) + "TextWarning")) << "no search before the focus";
    EXPECT_FALSE(Ingame()->txtReadyGo->gameObject()->activeSelf());
    E().SetApplicationFocus(true);
    RunSeconds(1.5);  // half a second, then a second of looking
    EXPECT_FALSE(Ingame()->txtReadyGo->gameObject()->activeSelf());
    Mic()->SetDevices({engine::device::SimulatedMicrophone::kDefaultDevice});
    // About two seconds of the search remain, and two frames are enough for the returned device to
    // be noticed.
    RunFrames(2);
    EXPECT_TRUE(Ingame()->txtReadyGo->gameObject()->activeSelf())
        << "a microphone found in time starts the game";
    EXPECT_EQ(Ingame()->txtReadyGo->text(), "READY");
}

TEST_F(DogWoofRoadTest, NoMicrophoneWithinThreeSecondsOfTheGrantShowsTheWarningAndNoCountdown) {
    StartApp();
    Mic()->SetDevices({});
    engine::UiDriver driver(E());
    OpenFromTile(driver);
    // With the 2.5 s of opening this makes 7.5 s, well past the half-second delay and the three
    // seconds of looking.
    RunSeconds(5.0);
    EXPECT_TRUE(driver.IsVisible(std::string(kIngame) + "TextWarning"));
    EXPECT_FALSE(Ingame()->txtReadyGo->gameObject()->activeSelf());
    EXPECT_EQ(M()->GameState, dw::StateGame::None);
    // The warning is matched by its text, so rewording the message in the game means changing it
    // here too.
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning,
                              "Timeout: Không tìm thấy Microphone nào sau khi cấp quyền."));
}

}  // namespace
