#include <gtest/gtest.h>

#include <string>

#include "core/data/ScreamChickenDataManager.h"
#include "minigames/scream_chicken/stickbridge/SBridge_EndlessManager.h"
#include "minigames/scream_chicken/stickbridge/UiChooseInstrument.h"
#include "tests/minigames/scream_chicken/stickbridge/StickBridgeRoad.h"

namespace {

using Quillo::Minigame::HoriEndless::SC_TypeLevel;
using Quillo::Minigame::HoriEndless::ScreamChickenDataManager;
using Quillo::Minigame::StickBridge::SBridge_LevelManager;
using Quillo::Minigame::StickBridge::TypeInstrument;
using stickbridgetest::StickBridgeRoadTest;

// Scene data that lacks what the game expects: each gap is logged and the game stays playable.
TEST_F(StickBridgeRoadTest, MissingMapsTemplatesAndInstrumentsAreLoggedAndTheGameStaysPlayable) {
    StartApp();
    Open();
    // Past the tap list without repeat maps: a map of the list is played.
    E().prefs().SetInt(SBridge_LevelManager::kTapLevelKey, 9);
    M()->dataLevel.dictRepeatLevels.erase(SC_TypeLevel::TAP);
    // No voice maps at all: the chooser stays.
    M()->dataLevel.dictLevels.erase(SC_TypeLevel::VOICE);
    M()->dataLevel.dictRepeatLevels.erase(SC_TypeLevel::VOICE);
    ASSERT_TRUE(M()->InitializeMap(SC_TypeLevel::TAP));
    EXPECT_TRUE(log_.Contains("no repeat map for TAP"));
    EXPECT_EQ(TextOf("Overlay/TxtLevel"), "LEVEL 10");
    EXPECT_NE(M()->LevelMap(), nullptr);
    EXPECT_FALSE(M()->InitializeMap(SC_TypeLevel::VOICE));
    EXPECT_TRUE(log_.Contains("no playable map for VOICE"));
    EXPECT_TRUE(Shown("UiChooseControl"));

    // No endless template: endless does not start and the chooser stays.
    M()->EndlessManager()->arrPrefabs.clear();
    ASSERT_TRUE(ClickUi("UiChooseControl/BtnEndless"));
    RunFrames(2);
    EXPECT_TRUE(log_.Contains("no platform template"));
    EXPECT_FALSE(M()->IsEndless());
    EXPECT_FALSE(ScreamChickenDataManager::GetEndless());
    EXPECT_TRUE(Shown("UiChooseControl"));
    EXPECT_TRUE(Events("corvid_level_start").empty());
}

TEST_F(StickBridgeRoadTest, AChooserPoolTooSmallForItsExclusionsStillOffersWhatItHas) {
    E().prefs().SetInt(SBridge_LevelManager::kFirstTimeKey, 1);
    StartApp();
    Open();
    auto* chooser = M()->uiChooseInstrument.get();
    // Only GUITAR and HARP besides PIANO, both shown and both in the last offer, HARP missing from the
    // catalogue.
    chooser->poolInstruments = {TypeInstrument::PIANO, TypeInstrument::GUITAR, TypeInstrument::HARP};
    M()->dataInstrument.dictInfos.erase(TypeInstrument::HARP);
    ScreamChickenDataManager::SetFreeShowed(TypeInstrument::GUITAR);
    ScreamChickenDataManager::SetFreeShowed(TypeInstrument::HARP);
    E().prefs().SetInt(Quillo::Minigame::StickBridge::UiChooseInstrument::kLastOfferKeys[0], 1);
    E().prefs().SetInt(Quillo::Minigame::StickBridge::UiChooseInstrument::kLastOfferKeys[1], 4);
    ASSERT_TRUE(ClickUi("UiChooseControl/BtnTap"));
    RunFrames(2);
    ASSERT_TRUE(Shown("UiChooseInstrument"));
    EXPECT_TRUE(Shown("UiChooseInstrument/Slot0"));
    EXPECT_TRUE(Shown("UiChooseInstrument/Slot1"));
    EXPECT_NE(TextOf("UiChooseInstrument/Slot0/TxtName"), TextOf("UiChooseInstrument/Slot1/TxtName"));
    EXPECT_TRUE(log_.Contains("no entry for HARP"));
    ASSERT_TRUE(ClickUi("UiChooseInstrument/BtnClose"));
    RunFrames(2);

    // With GUITAR alone on offer, it is offered by itself.
    chooser->poolInstruments = {TypeInstrument::PIANO, TypeInstrument::GUITAR};
    chooser->Show(true, false);
    EXPECT_EQ(TextOf("UiChooseInstrument/Slot0/TxtName"), "GUITAR");
    EXPECT_FALSE(Shown("UiChooseInstrument/Slot1"));
}

}  // namespace
