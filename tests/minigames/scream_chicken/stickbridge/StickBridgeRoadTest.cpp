#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/data/ScreamChickenDataManager.h"
#include "core/game/GameManager.h"
#include "core/sound/SBridge_SoundController.h"
#include "core/ui/UIChooseLevel.h"
#include "core/ui/UIInGameNormal.h"
#include "core/ui/UiController.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/scream_chicken/common/PlayerSkinChanger.h"
#include "minigames/scream_chicken/stickbridge/SBridge_LevelMap.h"
#include "minigames/scream_chicken/stickbridge/UiChooseInstrument.h"
#include "tests/minigames/scream_chicken/stickbridge/StickBridgeRoad.h"

namespace {

using Quillo::Minigame::StickBridge::SBridge_LevelManager;
using stickbridgetest::StickBridgeRoadTest;
constexpr const char* kTapMode = "lvl_scream_chicken_tap";

std::string Note(const char* instrument, int i) {
    return std::string("SBridge_").append(instrument).append("_Note").append(std::to_string(i));
}

TEST_F(StickBridgeRoadTest, TapLevelsFromTheTileWinLoseReviveAndKeepTheirLevelAcrossARestart) {
    StartApp();
    Open();
    ASSERT_NE(M(), nullptr);
    EXPECT_EQ(GM()->CurrentMinigamePlaying, LEVEL_NAME::LVL_SCREAM_CHICKEN);
    EXPECT_TRUE(Shown("UiChooseControl"));
    EXPECT_TRUE(Ui()->uiInGameNormal->IsShow());
    ASSERT_TRUE(ClickUi("UiChooseControl/BtnTap"));
    RunFrames(2);
    EXPECT_FALSE(Shown("UiChooseControl"));
    EXPECT_FALSE(Ui()->uiInGameNormal->IsShow());
    EXPECT_EQ(GM()->MINIGAME_CURRENT_MODE, 2);
    // The very first start plays PIANO at once, without the instrument chooser.
    EXPECT_FALSE(Shown("UiChooseInstrument"));
    EXPECT_TRUE(Shown("UiIngame/Instruction"));
    EXPECT_EQ(TextOf("Overlay/TxtLevel"), "LEVEL 1");
    EXPECT_TRUE(Chicken()->IsControllable());
    auto starts = EventsOf("corvid_level_start", kTapMode);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0]["params"]["level"], 1);

    // Holding 1.5 s: a wanted length of 3.1 and the rising notes 0 to 3 of the piano.
    Hold(1.5);
    EXPECT_NEAR(Chicken()->WantedBridgeLength(), 3.1f, 0.02f);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Played(Note("Piano", i)), 1) << i;
    EXPECT_EQ(Played(Note("Piano", 4)), 0);
    EXPECT_FALSE(Shown("UiIngame/Instruction"));
    // The walk across sounds each full tile once, from the top of the list down.
    ASSERT_TRUE(UntilReady());
    EXPECT_EQ(Chicken()->CurrentPlatform(), M()->LevelMap()->GetPlatformByIndex(1));
    EXPECT_EQ(Played(Note("Piano", 7)), 1);
    EXPECT_EQ(Played(Note("Piano", 0)), 1);  // the last, partial tile is silent
    EXPECT_TRUE(Shown("UiIngame/Instruction"));

    // The last platform wins: the level rises at once, the win screen follows after 2 s.
    BridgeTo(NextOnMap(), 1.0f);
    ASSERT_TRUE(RunUntil([this] { return M()->isEndgame; }, 8.0));
    EXPECT_EQ(Key("_STICK_BRIDGES_DISPLAYLEVEL"), 1);
    EXPECT_FALSE(Shown("UIGameWin"));
    RunSeconds(1.9);
    EXPECT_FALSE(Shown("UIGameWin"));
    RunSeconds(0.2);
    EXPECT_TRUE(Shown("UIGameWin"));
    auto wins = EventsOf("corvid_level_win", kTapMode);
    ASSERT_EQ(wins.size(), 1u);
    EXPECT_EQ(wins[0]["params"]["level"], 1);
    size_t allWins = Events("corvid_level_win").size();
    EXPECT_EQ(allWins, 2u);  // and the plain win of the level just won

    // Replay keeps tap mode; from now on the instrument chooser comes first and holds the bridge.
    ASSERT_TRUE(ClickUi("UIGameWin/BtnReplay"));
    RunSeconds(2.0);
    ASSERT_NE(M(), nullptr);
    EXPECT_FALSE(Shown("UiChooseControl"));
    EXPECT_TRUE(Shown("UiChooseInstrument"));
    EXPECT_FALSE(Shown("UiIngame"));
    EXPECT_FALSE(Shown("Overlay"));
    EXPECT_FALSE(Chicken()->IsControllable());
    // A fresh install offers two instruments other than PIANO, free and without video markers.
    EXPECT_FALSE(Shown("UiChooseInstrument/Slot0/IconVideo"));
    EXPECT_FALSE(Shown("UiChooseInstrument/Slot1/IconVideo"));
    EXPECT_FALSE(Shown("UiChooseInstrument/Slot2"));
    std::string offered = TextOf("UiChooseInstrument/Slot0/TxtName");
    EXPECT_NE(offered, "PIANO");
    EXPECT_NE(TextOf("UiChooseInstrument/Slot1/TxtName"), "PIANO");
    EXPECT_NE(offered, TextOf("UiChooseInstrument/Slot1/TxtName"));
    ASSERT_TRUE(ClickUi("UiChooseInstrument/Slot0/BtnChoose"));
    RunSeconds(0.5);
    EXPECT_TRUE(rewarded.empty());
    EXPECT_FALSE(Shown("UiChooseInstrument"));
    EXPECT_TRUE(Shown("UiIngame"));
    EXPECT_EQ(TextOf("Overlay/TxtLevel"), "LEVEL 2");
    EXPECT_EQ(std::string(ToString(M()->InstrumentSound()->CurrentInstrument())), offered);
    EXPECT_EQ(Key("_skin_stickBridges_first_time_free"), 1);

    // A bridge far too short: the chicken falls and the revive popup opens; the first revive is free.
    Hold(0.3);
    ASSERT_TRUE(RunUntil([this] { return Shown("UiRevive"); }, 6.0));
    EXPECT_FALSE(Shown("UiRevive/BtnRevive/ImgVideo"));
    EXPECT_EQ(TextOf("UiRevive/TxtCountdownTime"), "5");
    ASSERT_TRUE(ClickUi("UiRevive/BtnRevive"));
    ASSERT_TRUE(UntilReady());
    EXPECT_EQ(Chicken()->CurrentPlatform(), M()->LevelMap()->GetPlatformByIndex(0));
    EXPECT_FLOAT_EQ(Chicken()->CurrentPlatform()->childBridge->GetDistanceToMoveAccross(), 0.0f);
    EXPECT_TRUE(rewarded.empty());
    // The second death: the marker shows and the revive asks for a video; no thanks loses the level.
    Hold(0.3);
    ASSERT_TRUE(RunUntil([this] { return Shown("UiRevive"); }, 6.0));
    EXPECT_TRUE(Shown("UiRevive/BtnRevive/ImgVideo"));
    videosPay = false;
    ASSERT_TRUE(ClickUi("UiRevive/BtnRevive"));
    RunSeconds(0.5);
    EXPECT_EQ(rewarded, (std::vector<std::string>{"_video_stickBridge_revive"}));
    EXPECT_TRUE(Shown("UiRevive"));
    ASSERT_TRUE(ClickUi("UiRevive/BtnNoThanks"));
    RunSeconds(0.5);
    EXPECT_TRUE(Shown("UILoseNormal"));
    auto loses = EventsOf("corvid_level_lose", kTapMode);
    ASSERT_EQ(loses.size(), 1u);
    EXPECT_EQ(loses[0]["params"]["level"], 2);
    EXPECT_EQ(loses[0]["params"]["reason"], "stuck_level");
    // A loss is no win.
    EXPECT_EQ(Events("corvid_level_win").size(), allWins);
    EXPECT_EQ(Key("_STICK_BRIDGES_DISPLAYLEVEL"), 1);

    // Home, and a new run of the app: the tile opens the mode chooser and tap plays level 2.
    // The button leaves the scene it sits in, so only its effect is checked.
    ClickUi("UILoseNormal/BtnNoThanks");
    RunSeconds(2.0);
    EXPECT_EQ(E().scenes().sceneCount(), 1);
    EXPECT_TRUE(Ui()->uiChooseLevel->IsShow());
    EXPECT_NE(std::find(placements.begin(), placements.end(), "it_lose_home_LVL_SCREAM_CHICKEN"),
              placements.end());
    RestartApp();
    StartApp();
    Open();
    EXPECT_TRUE(Shown("UiChooseControl"));
    ASSERT_TRUE(ClickUi("UiChooseControl/BtnTap"));
    RunFrames(2);
    EXPECT_TRUE(Shown("UiChooseInstrument"));
    ASSERT_TRUE(ClickUi("UiChooseInstrument/BtnClose"));
    RunFrames(2);
    EXPECT_EQ(TextOf("Overlay/TxtLevel"), "LEVEL 2");
}

}  // namespace

namespace {

TEST_F(StickBridgeRoadTest, TheBarsBackButtonForgetsTheModeAndShowsTheChooserAgain) {
    StartApp();
    Open();
    ASSERT_TRUE(ClickUi("UiChooseControl/BtnTap"));
    RunFrames(2);
    ASSERT_TRUE(Shown("UiIngame/BtnBack"));
    // The button reloads the scene it sits in, so only its effect is checked.
    ClickUi("UiIngame/BtnBack");
    RunSeconds(2.0);
    ASSERT_NE(M(), nullptr);
    EXPECT_EQ(GM()->MINIGAME_CURRENT_MODE, 0);
    EXPECT_TRUE(Shown("UiChooseControl"));
    EXPECT_EQ(placements, (std::vector<std::string>{"it_jump2_LVL_SCREAM_CHICKEN"}));
}

// The chicken wears the equipped skin's picture, and its fall sounds that skin's death cry.
TEST_F(StickBridgeRoadTest, TheChickenWearsTheEquippedSkinAndCriesWithItsVoice) {
    using Quillo::Minigame::HoriEndless::ScreamChickenDataManager;
    using Quillo::Minigame::HoriEndless::TypeSkin;
    StartApp();
    ScreamChickenDataManager::SetEquipSkin(TypeSkin::DUCK);
    Open();
    ASSERT_TRUE(ClickUi("UiChooseControl/BtnTap"));
    RunFrames(2);
    ASSERT_NE(Chicken()->SkinChanger(), nullptr);
    engine::SceneObject* body = Chicken()->SkinChanger()->GetSkeleton();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->GetComponent<engine::SpriteRenderer>()->sprite->name, "chicken_skin_DUCK");
    EXPECT_EQ(Chicken()->SkinChanger()->typeSkin, TypeSkin::DUCK);

    Hold(0.3);
    ASSERT_TRUE(RunUntil([this] { return Shown("UiRevive"); }, 6.0));
    EXPECT_EQ(Played("SC_Die_DUCK"), 1);
    EXPECT_EQ(Played("SC_Die_ORIGINAL"), 0);
}

}  // namespace
