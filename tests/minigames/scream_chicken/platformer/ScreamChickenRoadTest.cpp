/*
 * Plays one minigame from screen to screen with simulated clicks and pointer holds: from its hub
 * tile to the control chooser, into a level by tap or by voice, and out through a win, a revive, a
 * loss, the back button or an app restart. The fixture's helpers open the minigame and steer the
 * chicken, and the tests then compare the visible screens with the level manager's state, the
 * recorded backend events and the saved level counters. StartApp and OpenFromTile come first in
 * each test, because the later steps go through the level manager's instance, which exists once
 * the scene is loaded.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/game/GameManager.h"
#include "core/ui/UIChooseLevel.h"
#include "core/ui/UiController.h"
#include "core/ui/UiRevive.h"
#include "engine/core/Engine.h"
#include "engine/device/Permissions.h"
#include "engine/device/SimulatedMicrophone.h"
#include "engine/device/SimulatedPermissions.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/sdk/PlatformServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "minigames/scream_chicken/common/MiniShop.h"
#include "minigames/scream_chicken/common/PlayerSkinChanger.h"
#include "minigames/scream_chicken/common/SoundController.h"
#include "minigames/scream_chicken/platformer/D_DataAddressLevelScreamChicken.h"
#include "minigames/scream_chicken/platformer/LobbyScreamChicken.h"
#include "minigames/scream_chicken/platformer/PlatformLevelManager.h"
#include "minigames/scream_chicken/platformer/PlayerController.h"
#include "minigames/scream_chicken/platformer/PlayerMovement.h"
#include "minigames/scream_chicken/platformer/QuilloBrain.h"
#include "minigames/scream_chicken/platformer/UIChooseControl.h"
#include "tests/support/game/HubRoadFixture.h"

namespace {

using engine::device::PermissionAnswer;
using engine::device::Permissions;
using Quillo::Minigame::HoriEndless::PlatformLevelManager;

// Slash-separated object paths for the UI driver. Child names are appended to them in the tests,
// which is why they get wrapped in std::string before the +.
constexpr const char* kChooser = "ScreamChickenCanvas/Screens/UIChooseControl";
constexpr const char* kWin = "ScreamChickenCanvas/Screens/UIGameWin";
constexpr const char* kSkinChooser = "ScreamChickenCanvas/Screens/UiChooseSkin";

class ScreamChickenRoadTest : public testsupport::HubRoadTest {
protected:
    // Looks the instance up on each call instead of keeping a pointer, because replay, back and
    // restart bring the game up anew; the tests check it for null again after such steps.
    PlatformLevelManager* Game() { return PlatformLevelManager::Instance(); }
    float ChickenX() { return Game()->Player()->transform()->position().x; }

    // Needs a started app, and ends with the level manager present and the chooser on screen. It
    // returns void because the ASSERT macros leave the function with a plain return.
    void OpenFromTile(engine::UiDriver& driver) {
        ASSERT_TRUE(ClickHubTile(driver, LEVEL_NAME::LVL_SCREAM_CHICKEN));
        RunSeconds(2.0);
        ASSERT_NE(Game(), nullptr);
        ASSERT_TRUE(driver.IsVisible(kChooser));
    }

    // Holds the pointer on the play field until the level ends (or the time is up), then lets go.
    void HoldUntilEnd(double maxSeconds) {
        engine::Input& input = *engine::Input::Current();
        input.InjectMouseDown(0, {540, 700});
        // The limit is counted in frames at 60 per second, so 15.0 seconds allow 900 frames.
        // Running out of time is not reported here; the caller checks isEndgame itself.
        for (int i = 0; i < static_cast<int>(maxSeconds * 60) && !Game()->isEndgame; ++i) RunFrames(1);
        input.InjectMouseUp(0, {540, 700});
        RunFrames(2);
    }

    // Runs right, lets go on the first ground so that the chicken slides into the gap after it.
    void RunIntoTheGap() {
        engine::Input& input = *engine::Input::Current();
        input.InjectMouseDown(0, {540, 700});
        // Letting go at x 4.5 leaves the chicken enough speed to slide on into the gap. Both loops
        // stop after 600 frames, so a chicken that gets stuck fails the caller's isEndgame check
        // instead of hanging the test.
        for (int i = 0; i < 600 && ChickenX() < 4.5f; ++i) RunFrames(1);
        input.InjectMouseUp(0, {540, 700});
        for (int i = 0; i < 600 && !Game()->isEndgame; ++i) RunFrames(1);
    }

    // Returns copies of the matching events in recorded order, or an empty list. An event without
    // a name reads as "" and is skipped rather than throwing. The events add up over the test, so
    // the sizes checked later are totals, not counts since the last step.
    std::vector<nlohmann::json> Named(const std::string& name) {
        std::vector<nlohmann::json> out;
        for (auto& e : BackendEvents())
            if (e.value("name", "") == name) out.push_back(e);
        return out;
    }

    Permissions& Perms() { return E().System<engine::PlatformServices>().permissions(); }
};

TEST_F(ScreamChickenRoadTest, TapFromTheTileToAWinThenALossWithARevivePlaysOnAfterARestart) {
    StartApp();
    engine::UiDriver driver(E());
    OpenFromTile(driver);
    EXPECT_NE(dynamic_cast<Quillo::Minigame::HoriEndless::LobbyScreamChicken*>(
                  Pelican::GameManager::Instance()->GetLevelManager()),
              nullptr)
        << "the scene registers its own lobby";
    // The tap button clicks through the game's own sounds and leaves any live-event play.
    Quillo::Minigame::HoriEndless::QuilloBrain::Instance()->isPlayingLiveOpsChicken = true;
    Quillo::Minigame::HoriEndless::SoundController* sounds = Game()->GetSoundController();
    ASSERT_NE(sounds, nullptr);
    // Taken before the click so that the check is relative: sounds played on the way to the
    // chooser do not matter, only that the click adds exactly one.
    const int played = sounds->playedCount;
    ASSERT_TRUE(driver.Click(std::string(kChooser) + "/BtnTap"));
    EXPECT_EQ(sounds->playedCount, played + 1);
    EXPECT_EQ(sounds->lastPlayed, Quillo::Minigame::HoriEndless::ScreamChickenSound::CLICK_BUTTON);
    EXPECT_FALSE(Quillo::Minigame::HoriEndless::QuilloBrain::Instance()->isPlayingLiveOpsChicken);
    RunSeconds(0.5);
    EXPECT_FALSE(driver.IsVisible(kChooser));
    EXPECT_EQ(Game()->txtLevel->text(), "LEVEL 1");
    EXPECT_FALSE(driver.IsVisible(kSkinChooser)) << "the very first level starts without the skin chooser";
    EXPECT_FALSE(driver.IsVisible("ScreamChickenCanvas/UiIngame/BoosterHolder")) << "no boosters on level 1";
    EXPECT_TRUE(Game()->Player()->Movement()->IsControllable);

    HoldUntilEnd(15.0);
    ASSERT_TRUE(Game()->isEndgame);
    // HoldUntilEnd already ran 2 frames after the end, so this check falls about 1.83 s after it
    // and the next one about 2.23 s after it, on either side of the 2 s delay.
    RunSeconds(1.8);
    EXPECT_FALSE(driver.IsVisible(std::string(kWin) + "/BtnReplay")) << "the end screen waits 2 s";
    RunSeconds(0.4);
    ASSERT_TRUE(driver.IsVisible(std::string(kWin) + "/BtnReplay"));
    auto starts = Named("corvid_level_start");
    auto wins = Named("corvid_level_win");
    ASSERT_EQ(starts.size(), 1u);
    ASSERT_EQ(wins.size(), 1u);
    EXPECT_EQ(starts[0]["params"].value("level", 0), 1);
    EXPECT_EQ(wins[0]["params"].value("level", 0), 1);
    EXPECT_EQ(wins[0]["params"].value("option_2", ""), "original");
    // The saved counter holds the levels won, one less than the label shows: 1 here goes with
    // "LEVEL 2" after the replay.
    EXPECT_EQ(E().prefs().GetInt("_SCREAM_CHICKEN_DISPLAYLEVEL", 0), 1);

    // The replay keeps the tap mode: level 2 starts at once, behind the skin chooser.
    ASSERT_TRUE(driver.Click(std::string(kWin) + "/BtnReplay"));
    RunSeconds(2.5);
    ASSERT_NE(Game(), nullptr);
    EXPECT_FALSE(driver.IsVisible(kChooser));
    EXPECT_EQ(Game()->txtLevel->text(), "LEVEL 2");
    ASSERT_TRUE(driver.IsVisible(std::string(kSkinChooser) + "/Panel/BtnClose"));
    // The level is loaded but the chicken takes no input until the skin chooser is closed, so the
    // pointer hold below has to come after that click.
    EXPECT_FALSE(Game()->Player()->Movement()->IsControllable);
    ASSERT_TRUE(driver.Click(std::string(kSkinChooser) + "/Panel/BtnClose"));
    RunSeconds(0.5);
    EXPECT_TRUE(Game()->Player()->Movement()->IsControllable);
    EXPECT_TRUE(driver.IsVisible("ScreamChickenCanvas/UiIngame/BoosterHolder/BtnBubble"));

    // Into the water: the first revive is free and puts the chicken back on the ground it last touched.
    RunIntoTheGap();
    ASSERT_TRUE(Game()->isEndgame);
    RunSeconds(0.5);
    // This pointer serves both losses, since a revive carries on in the same level without loading
    // it again.
    auto* revive = Game()->uiRevive.get();
    ASSERT_TRUE(revive->IsShow());
    ASSERT_TRUE(ClickObject(driver, revive->btnRevive->gameObject()));
    RunSeconds(1.0);
    EXPECT_FALSE(Game()->isEndgame);
    EXPECT_FALSE(Game()->Player()->IsDead);
    // The pointer was released around x 4.5, so a negative x shows the chicken was moved back and
    // not revived where it fell. A height above -1 a second later shows it has not dropped into
    // the gap again.
    EXPECT_LT(ChickenX(), 0.0f);
    EXPECT_GT(Game()->Player()->transform()->position().y, -1.0f);

    // The second loss is declined: the lose screen, the stuck-level record, no raise.
    RunIntoTheGap();
    ASSERT_TRUE(Game()->isEndgame);
    RunSeconds(0.5);
    ASSERT_TRUE(revive->IsShow());
    ASSERT_TRUE(ClickObject(driver, revive->btnNoThanks->gameObject()));
    RunSeconds(1.0);
    ASSERT_TRUE(driver.IsVisible("ScreamChickenCanvas/Screens/UILoseNormal/BtnNoThanks"));
    auto loses = Named("corvid_level_lose");
    ASSERT_EQ(loses.size(), 1u);
    EXPECT_EQ(loses[0]["params"].value("level", 0), 2);
    EXPECT_EQ(loses[0]["params"].value("reason", ""), "stuck_level");
    // Still 1 after the loss: only the win on level 1 has raised it.
    EXPECT_EQ(E().prefs().GetInt("_SCREAM_CHICKEN_DISPLAYLEVEL", 0), 1);

    // Going home unloads the screen under the click.
    driver.Click("ScreamChickenCanvas/Screens/UILoseNormal/BtnNoThanks");
    RunSeconds(1.5);
    EXPECT_EQ(E().scenes().sceneCount(), 1);
    EXPECT_TRUE(Ui()->uiChooseLevel->IsShow());

    RestartApp();
    StartApp();
    engine::UiDriver after(E());
    OpenFromTile(after);
    ASSERT_TRUE(after.Click(std::string(kChooser) + "/BtnTap"));
    RunSeconds(0.5);
    // Shows that the saved 1 outlived the restart; a lost counter would give "LEVEL 1".
    EXPECT_EQ(Game()->txtLevel->text(), "LEVEL 2");
}

TEST_F(ScreamChickenRoadTest, TheChooserOffersTheStoreWithThePreviewOrElseTheMiniShop) {
    StartApp();
    engine::UiDriver driver(E());
    OpenFromTile(driver);
    auto* chooser = Game()->uiChooseControl.get();
    // A missing reference counts as not shown, and an object under an inactive parent does too.
    // The parameter is generic because the three references point to different types.
    auto shown = [](const auto& ref) { return ref && ref->gameObject()->activeInHierarchy(); };
    EXPECT_TRUE(shown(chooser->buttonStore));
    EXPECT_TRUE(shown(chooser->skinChanger));
    EXPECT_FALSE(shown(chooser->miniShop));
    chooser->isUsingStore = false;
    // The flag is changed first and the chooser shown again, so that the new choice between store
    // and mini shop is in place when the checks run.
    chooser->Show(true, false);
    RunFrames(1);
    EXPECT_FALSE(shown(chooser->buttonStore));
    EXPECT_FALSE(shown(chooser->skinChanger));
    EXPECT_TRUE(shown(chooser->miniShop));
}

TEST_F(ScreamChickenRoadTest, AMapWithoutAKeyLogsAndLeavesThePlayerAtTheChooser) {
    StartApp();
    engine::UiDriver driver(E());
    OpenFromTile(driver);
    // Bound by reference so that the change reaches the list the game reads. The list keeps its
    // length: the level's entry is still there, but it no longer leads to a map.
    auto& maps = Game()->dataLevelsTap->listMaps;
    maps.assign(maps.size(), std::string());  // every map lost its key
    ASSERT_TRUE(driver.Click(std::string(kChooser) + "/BtnTap"));
    RunSeconds(2.0);
    EXPECT_TRUE(log_.Contains("Invalid AssetReference!"));
    EXPECT_EQ(Game()->GetLevelMap(), nullptr);
    EXPECT_TRUE(driver.IsVisible(kChooser)) << "no level starts and the loading screen does not stay";
    EXPECT_FALSE(Game()->Player()->Movement()->IsControllable);
}

TEST_F(ScreamChickenRoadTest, VoiceWaitsForTheMicrophoneAShoutWinsAndBackReturnsToTheChooser) {
    auto owned = std::make_unique<engine::device::SimulatedMicrophone>();
    // The raw pointer is taken before the microphone is moved into the platform services, which
    // own it from then on; the test uses it later to set the loudness.
    engine::device::SimulatedMicrophone* mic = owned.get();
    E().System<engine::PlatformServices>().Install(std::move(owned));
    StartApp();
    engine::UiDriver driver(E());
    OpenFromTile(driver);
    auto* perms = dynamic_cast<engine::device::SimulatedPermissions*>(&Perms());
    ASSERT_NE(perms, nullptr);
    // The answer has to be set before the click that asks for it. The refusal leaves the chooser
    // open, so the same button can be clicked again once the answer is Granted.
    perms->SetAnswer(Permissions::kRecordAudio, PermissionAnswer::Denied);
    ASSERT_TRUE(driver.Click(std::string(kChooser) + "/BtnVoice"));
    RunSeconds(1.0);
    EXPECT_TRUE(driver.IsVisible(kChooser)) << "a refusal keeps the chooser";
    EXPECT_TRUE(driver.IsVisible(std::string(kChooser) + "/ObjWarning"));

    perms->SetAnswer(Permissions::kRecordAudio, PermissionAnswer::Granted);
    // Set before the click so that the level starts with a steady shout, which alone has to carry
    // the chicken to the end within 900 frames, with no pointer held.
    mic->SetConstantLoudness(0.3f);
    ASSERT_TRUE(driver.Click(std::string(kChooser) + "/BtnVoice"));
    RunSeconds(1.0);
    ASSERT_FALSE(driver.IsVisible(kChooser));
    EXPECT_TRUE(Game()->Player()->Movement()->ControlledByVoice());
    EXPECT_FALSE(Game()->GetSoundController()->isEnabled) << "no effects under voice control";
    for (int i = 0; i < 900 && !Game()->isEndgame; ++i) RunFrames(1);
    ASSERT_TRUE(Game()->isEndgame);
    RunSeconds(2.5);
    EXPECT_TRUE(driver.IsVisible(std::string(kWin) + "/BtnReplay"));
    auto wins = Named("corvid_level_win");
    ASSERT_EQ(wins.size(), 1u);
    EXPECT_EQ(E().prefs().GetInt("_SCREAM_CHICKEN_VOICE_DISPLAYLEVEL", 0), 1);
    // Voice and tap progress are saved under separate keys, so a win by voice leaves the tap
    // counter at 0.
    EXPECT_EQ(E().prefs().GetInt("_SCREAM_CHICKEN_DISPLAYLEVEL", 0), 0);

    // The replay goes on by voice; back quits the level and shows the chooser again.
    ASSERT_TRUE(driver.Click(std::string(kWin) + "/BtnReplay"));
    RunSeconds(2.5);
    ASSERT_NE(Game(), nullptr);
    EXPECT_TRUE(Game()->Player()->Movement()->ControlledByVoice());
    ASSERT_TRUE(driver.Click(std::string(kSkinChooser) + "/Panel/BtnClose"));
    RunSeconds(0.3);
    ASSERT_TRUE(driver.Click("ScreamChickenCanvas/UiIngame/BtnBack"));
    RunSeconds(2.5);
    ASSERT_NE(Game(), nullptr);
    EXPECT_TRUE(driver.IsVisible(kChooser));
    EXPECT_EQ(GM()->MINIGAME_CURRENT_MODE, 0);
    auto quits = Named("corvid_level_lose");
    ASSERT_FALSE(quits.empty());
    // Quitting is recorded as a lose event too, told apart by its reason. The last one is read,
    // and its level is 2 because level 1 was won before the replay.
    EXPECT_EQ(quits.back()["params"].value("reason", ""), "quit");
    EXPECT_EQ(quits.back()["params"].value("level", 0), 2);
    bool jumped = false;
    // Looks for the placement anywhere in the list, so other placements and their order do not
    // affect the result.
    for (const auto& p : placements_) jumped = jumped || p == "it_jump_LVL_SCREAM_CHICKEN";
    EXPECT_TRUE(jumped);
}

}  // namespace
