/*
 * These tests cover the instrument chooser that precedes a tap level, and the revive countdown
 * that follows a fall. Levels are started directly through the game manager, the chooser is driven
 * by clicks, and results are read from the visible texts, the current instrument, the stored
 * counters and the recorded videos and events. What one showing stores shapes the next, so the
 * order of starts and closings inside a test matters. Tests set the first-time key before the app
 * starts, because the first level comes without a chooser.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "core/data/ScreamChickenDataManager.h"
#include "core/game/GameManager.h"
#include "core/sound/SBridge_SoundController.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "minigames/scream_chicken/stickbridge/UiChooseInstrument.h"
#include "minigames/scream_chicken/stickbridge/UiRevive.h"
#include "tests/minigames/scream_chicken/stickbridge/StickBridgeRoad.h"

namespace {

using Quillo::Minigame::StickBridge::SBridge_LevelManager;
using Quillo::Minigame::StickBridge::StickBridgeSceneBuilder;
using Quillo::Minigame::StickBridge::TypeInstrument;
using Quillo::Minigame::StickBridge::UiChooseInstrument;
using stickbridgetest::StickBridgeRoadTest;

// Level starts after the first one: each tap start shows the instrument chooser.
class StickBridgeChooserTest : public StickBridgeRoadTest {
protected:
    // Can be called again while a level is open, which the tests use to get one showing after
    // another. A failed ASSERT in here only leaves this helper, and the calling test runs on.
    void StartTapLevel() {
        GM()->MINIGAME_CURRENT_MODE = 2;
        GM()->LoadAddressbleLevel(EntryIndex(StickBridgeSceneBuilder::kWord));
        RunSeconds(2.0);
        ASSERT_NE(M(), nullptr);
        ASSERT_TRUE(Shown("UiChooseInstrument"));
    }
    // Offer() and Current() yield the same spelling, such as "GUITAR", so an offered name can be
    // compared directly with the instrument being played.
    std::string Offer(int slot) {
        return TextOf("UiChooseInstrument/Slot" + std::to_string(slot) + "/TxtName");
    }
    std::string Current() { return std::string(ToString(M()->InstrumentSound()->CurrentInstrument())); }
    bool Marker(int slot) { return Shown("UiChooseInstrument/Slot" + std::to_string(slot) + "/IconVideo"); }
    // The lookup needs the full path with the canvas name, and the slot must exist because the
    // result is used unchecked.
    float SlotX(int slot) {
        engine::SceneObject* o = engine::UiDriver(E()).Find(
            "StickBridgeCanvas/UiChooseInstrument/Slot" + std::to_string(slot), false);
        return o->GetComponent<engine::RectTransform>()->anchoredPosition().x;
    }
};

TEST_F(StickBridgeChooserTest, OffersFollowWhatWasShownAndTwoClosingsBringATrial) {
    E().prefs().SetInt(SBridge_LevelManager::kFirstTimeKey, 1);
    StartApp();
    // Collects the names offered so far. After the second showing it holds three, since that offer
    // repeats one and adds one.
    std::set<std::string> seen;

    // First showing: two never-shown instruments, no markers; closing plays PIANO.
    StartTapLevel();
    EXPECT_FALSE(Shown("UiChooseInstrument/Slot2"));
    EXPECT_FLOAT_EQ(SlotX(0), -200.0f);
    EXPECT_FALSE(Marker(0));
    seen.insert(Offer(0));
    seen.insert(Offer(1));
    ASSERT_TRUE(ClickUi("UiChooseInstrument/BtnClose"));
    RunFrames(2);
    EXPECT_EQ(Current(), "PIANO");
    EXPECT_TRUE(Chicken()->IsControllable());
    EXPECT_EQ(Key("_Number_Of_Not_Choose_Skin_StickBridges_"), 1);

    // Second showing: one of the shown ones and a new one.
    StartTapLevel();
    EXPECT_TRUE(seen.count(Offer(0)));
    EXPECT_FALSE(seen.count(Offer(1)));
    seen.insert(Offer(1));
    ASSERT_TRUE(ClickUi("UiChooseInstrument/BtnClose"));
    RunFrames(2);
    EXPECT_EQ(Key("_Number_Of_Not_Choose_Skin_StickBridges_"), 2);

    // Two closings without a choice: the trial slot in the wider layout; closing plays the trial.
    StartTapLevel();
    EXPECT_TRUE(Shown("UiChooseInstrument/Slot2"));
    EXPECT_TRUE(Marker(2));
    EXPECT_NEAR(SlotX(1), 343.333f, 0.01f);
    std::string trial = Offer(2);
    EXPECT_EQ(TextOf("UiChooseInstrument/TxtCurrent"), trial);
    // The counter goes back to 0 as soon as the trial is shown, and closing a trial showing does
    // not count as another refusal, so it is still 0 after the click.
    EXPECT_EQ(Key("_Number_Of_Not_Choose_Skin_StickBridges_"), 0);
    ASSERT_TRUE(ClickUi("UiChooseInstrument/BtnClose"));
    RunFrames(2);
    EXPECT_EQ(Current(), trial);
    EXPECT_EQ(Key("_Number_Of_Not_Choose_Skin_StickBridges_"), 0);

    // Once every instrument but PIANO was shown, an offer leaves out the two of the offer before it.
    for (int round = 0; round < 4; ++round) {
        StartTapLevel();
        std::string a = Offer(0), b = Offer(1);
        // Read while the chooser is open, so it includes the instruments of the offer now on
        // screen.
        bool allShown = true;
        for (int i = 1; i < 5; ++i)
            allShown = allShown && Quillo::Minigame::HoriEndless::ScreamChickenDataManager::IsFreeShowed(
                                       static_cast<TypeInstrument>(i));
        ASSERT_TRUE(ClickUi("UiChooseInstrument/BtnClose"));
        RunFrames(2);
        if (!allShown) continue;
        StartTapLevel();
        if (Shown("UiChooseInstrument/Slot2")) continue;  // a trial showing draws from the whole pool
        EXPECT_NE(Offer(0), a);
        EXPECT_NE(Offer(0), b);
        EXPECT_NE(Offer(1), a);
        EXPECT_NE(Offer(1), b);
        return;
    }
    FAIL() << "every instrument was never shown";
}

TEST_F(StickBridgeChooserTest, ATriedInstrumentComesFirstBehindAVideoAndTheTrialSlotIsFree) {
    using Quillo::Minigame::HoriEndless::ScreamChickenDataManager;
    E().prefs().SetInt(SBridge_LevelManager::kFirstTimeKey, 1);
    E().prefs().SetInt(UiChooseInstrument::kFirstFreeKey, 1);
    StartApp();
    ScreamChickenDataManager::SetFreeShowed(TypeInstrument::GUITAR);
    ScreamChickenDataManager::SetFreeTried(TypeInstrument::GUITAR);
    StartTapLevel();
    EXPECT_EQ(Offer(0), "GUITAR");
    EXPECT_TRUE(Marker(0));
    EXPECT_FALSE(Marker(1));
    // An unpaid video is still recorded as requested, but the chooser stays open and the chicken
    // stays locked. The same click with a paying video then goes through.
    videosPay = false;
    ASSERT_TRUE(ClickUi("UiChooseInstrument/Slot0/BtnChoose"));
    RunFrames(2);
    EXPECT_EQ(rewarded, (std::vector<std::string>{"stickBridges_choose_skin_GUITAR"}));
    EXPECT_TRUE(Shown("UiChooseInstrument"));
    EXPECT_FALSE(Chicken()->IsControllable());
    videosPay = true;
    ASSERT_TRUE(ClickUi("UiChooseInstrument/Slot0/BtnChoose"));
    RunFrames(2);
    EXPECT_FALSE(Shown("UiChooseInstrument"));
    EXPECT_EQ(Current(), "GUITAR");
    EXPECT_TRUE(Chicken()->IsControllable());

    // The trial slot is taken without a video although its marker shows.
    E().prefs().SetInt(UiChooseInstrument::kNotChosenKey, 2);
    StartTapLevel();
    ASSERT_TRUE(Shown("UiChooseInstrument/Slot2"));
    EXPECT_TRUE(Marker(2));
    std::string trial = Offer(2);
    ASSERT_TRUE(ClickUi("UiChooseInstrument/Slot2/BtnChoose"));
    RunFrames(2);
    // The two entries are the refused and the paid GUITAR video; taking the trial slot has added
    // none.
    EXPECT_EQ(rewarded.size(), 2u);
    EXPECT_EQ(Current(), trial);
}

TEST_F(StickBridgeChooserTest, TheReviveCountdownEndsInTheLoseScreenOnce) {
    E().prefs().SetInt(SBridge_LevelManager::kFirstTimeKey, 1);
    StartApp();
    StartTapLevel();
    ASSERT_TRUE(ClickUi("UiChooseInstrument/BtnClose"));
    RunFrames(2);
    Hold(0.3);
    ASSERT_TRUE(RunUntil([this] { return Shown("UiRevive"); }, 6.0));
    // The countdown starts at 5 and drops by one each second, so it reads 3 just after two
    // seconds. The margin of 0.05 keeps the sample clear of the change itself.
    RunSeconds(2.05);
    EXPECT_EQ(TextOf("UiRevive/TxtCountdownTime"), "3");
    // The ring loses a fifth each second: 0.6 at "3", easing on toward 0.4.
    EXPECT_NEAR(M()->uiRevive->imgCountdownFill->fillAmount(), 0.59f, 0.02f);
    // Brings the total to 5.25 seconds, just past the end of the five second countdown.
    RunSeconds(3.2);
    EXPECT_FALSE(Shown("UiRevive"));
    EXPECT_TRUE(Shown("UILoseNormal"));
    // Long enough for a whole second countdown, so a repeated ending would show up as a second
    // lose event.
    RunSeconds(6.0);
    EXPECT_EQ(EventsOf("corvid_level_lose", "lvl_scream_chicken_tap").size(), 1u);
    EXPECT_TRUE(Events("corvid_level_win").empty());
}

}  // namespace
