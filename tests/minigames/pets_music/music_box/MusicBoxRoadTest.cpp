#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/kits/ScreenAds.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/scene/Transform.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiDriver.h"
#include "minigames/pets_music/music_box/FadeAnim.h"
#include "minigames/pets_music/music_box/FadeHandPointer.h"
#include "minigames/pets_music/music_box/MBEntityInstrument.h"
#include "minigames/pets_music/music_box/MBThemeCompCtrl.h"
#include "minigames/pets_music/music_box/MusicBoxCtrlPanel.h"
#include "minigames/pets_music/music_box/MusicBoxEntity.h"
#include "minigames/pets_music/music_box/MusicBoxInstElement.h"
#include "minigames/pets_music/music_box/MusicBoxManager.h"
#include "minigames/pets_music/music_box/MusicBoxMenuUI.h"
#include "minigames/pets_music/music_box/UIToggle.h"
#include "tests/minigames/challenge/ChallengeTileTest.h"

namespace {

using Minigame::KirPA::InstrumentType;
using Minigame::KirPA::MusicBoxEntity;
using Minigame::KirPA::MusicBoxManager;

// The music box played from its hub tile with the pointer: instruments are dragged from the palette onto
// the characters. Advertisements are recorded; a rewarded video pays out at once.
class MusicBoxRoadTest : public testsupport::RecordedAdsTileTest {
protected:
    MusicBoxManager* M() { return MusicBoxManager::Instance.get(); }
    std::string Play() { return "MusicBoxCanvas/Holder/Play_" + theme_; }
    void OpenTheme(int index, const std::string& name) {
        theme_ = name;
        ASSERT_TRUE(engine::UiDriver(E()).Click("MusicBoxCanvas/Menu/Tiles/Theme" + std::to_string(index) +
                                                "/Button"));
        RunSeconds(1.5);
        ASSERT_NE(M()->playUIControl, nullptr);
    }
    MusicBoxEntity* Character(int i) { return M()->entities[static_cast<size_t>(i)].get(); }
    std::string CharacterPath(int i) { return Play() + "/Characters/Character" + std::to_string(i); }
    std::string SlotPath(int j) { return Play() + "/Palette/Inst" + std::to_string(j); }
    // Drags palette slot j onto character i and lets go.
    bool DragOnto(int j, int i) {
        engine::UiDriver driver(E());
        engine::Vector2 from, to;
        if (!driver.ScreenCenter(SlotPath(j), from) || !driver.ScreenCenter(CharacterPath(i), to))
            return false;
        bool ok = driver.Drag(SlotPath(j), {0, 0}, to - from, 8);
        RunFrames(1);
        return ok;
    }
    float Time(int i) { return Character(i)->audioSource->time(); }

    std::string theme_;
};

TEST_F(MusicBoxRoadTest, LoopsStartInStepWithTheConductorAndLeavingAThemeReportsItWon) {
    StartApp();
    ClickTile(MusicBoxManager::kWord, MusicBoxManager::kTitle);
    ASSERT_NE(M(), nullptr);
    engine::UiDriver driver(E());
    EXPECT_TRUE(driver.IsVisible("MusicBoxCanvas/Menu/Tiles/Theme0/Hand"))
        << "the first visit shows the tutorial hand";
    EXPECT_TRUE(driver.IsVisible("Canvas/UIInGameNormal/BtnHome"));
    OpenTheme(0, "Forest");
    EXPECT_FALSE(driver.IsVisible("Canvas/UIInGameNormal/BtnHome")) << "the bar goes with the menu";
    auto starts = Events("corvid_level_start");
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0]["params"]["mode_play"], "music_box_forest");
    EXPECT_EQ(starts[0]["params"]["level"], 1);

    // The first instrument (a 2 s kick) starts at once and conducts.
    ASSERT_TRUE(DragOnto(0, 1));
    EXPECT_TRUE(Character(1)->IsPlaying);
    EXPECT_EQ(M()->conductor.get(), Character(1));
    EXPECT_EQ(E().prefs().GetInt("MusicBoxTutorial", 0), 1);
    EXPECT_EQ(placements.back(), "MB_ingame_inter");
    // A second one placed mid-loop waits for the wrap, then starts where the conductor is.
    RunSeconds(0.6);
    ASSERT_TRUE(DragOnto(5, 3));  // MELODY, a 4 s loop
    EXPECT_TRUE(Character(3)->Activated());
    EXPECT_FALSE(Character(3)->IsPlaying);
    EXPECT_GT(M()->playUIControl->RingSteps(), 0);
    ASSERT_TRUE(RunUntil([&] { return Character(3)->IsPlaying; }, 2.0));
    EXPECT_NEAR(Time(3), Time(1), 0.05f);
    EXPECT_LT(Time(1), 0.2f) << "the conductor had just wrapped";

    // Tapping the conductor takes its instrument off: the other playing track conducts, the kick button
    // turns off by itself.
    ASSERT_TRUE(driver.Click(CharacterPath(1)));
    RunFrames(1);
    EXPECT_FALSE(Character(1)->Activated());
    EXPECT_EQ(M()->conductor.get(), Character(3));
    EXPECT_EQ(M()->playUIControl->instElements[0]->currentEntity.get(), nullptr);
    // A locked instrument opens with a video and is kept open.
    EXPECT_TRUE(driver.IsVisible(SlotPath(2) + "/Lock"));
    ASSERT_TRUE(driver.Click(SlotPath(2)));
    RunFrames(1);
    EXPECT_EQ(rewarded, (std::vector<std::string>{"MB_unlock_Forest"}));
    EXPECT_FALSE(driver.IsVisible(SlotPath(2) + "/Lock"));
    EXPECT_EQ(E().prefs().GetString("MBInstrument_Forest", ""),
              R"({"themeName":"Forest","lockedInstruments":[5,7]})");

    // Reset strips everyone: no conductor, the background rests, the ring empties.
    ASSERT_TRUE(driver.Click(Play() + "/BtnReset"));
    RunFrames(2);
    EXPECT_EQ(M()->conductor.get(), nullptr);
    EXPECT_EQ(M()->playUIControl->RingSteps(), 0);

    // An instrument released over no character places nothing and snaps back.
    engine::Vector2 slot;
    ASSERT_TRUE(driver.ScreenCenter(SlotPath(1), slot));
    driver.Drag(SlotPath(1), {0, 0}, {0, 300}, 6);
    RunFrames(1);
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(Character(i)->Activated()) << i;

    // Back to the themes: the theme is reported won with its label, and the bar's home button leads out.
    driver.Click(Play() + "/BtnBack");  // the button goes with its screen
    RunSeconds(1.0);
    EXPECT_EQ(M()->playUIControl, nullptr);
    auto wins = Events("corvid_level_win");
    ASSERT_EQ(wins.size(), 1u);
    EXPECT_EQ(wins[0]["params"]["mode_play"], "music_box_forest");
    EXPECT_EQ(placements.back(), "MB_ingame_inter");
    EXPECT_FALSE(driver.IsVisible("MusicBoxCanvas/Menu/Tiles/Theme0/Hand")) << "the tutorial is over";
    HomeFromBar();

    // After a restart the unlocked instrument stays open and the tutorial stays done.
    RestartApp();
    StartApp();
    ClickTile(MusicBoxManager::kWord, MusicBoxManager::kTitle);
    OpenTheme(0, "Forest");
    EXPECT_FALSE(M()->showTutorial());
    engine::UiDriver again(E());  // the restarted engine
    EXPECT_FALSE(again.IsVisible(SlotPath(2) + "/Lock"));
    EXPECT_TRUE(again.IsVisible(SlotPath(3) + "/Lock"));
    ASSERT_TRUE(DragOnto(2, 0));
    EXPECT_TRUE(Character(0)->IsPlaying);
}

TEST_F(MusicBoxRoadTest, PanelsMuteSoloAndStripAndAStrippedConductorPassesToTheLongestTrack) {
    StartApp();
    ClickTile(MusicBoxManager::kWord, MusicBoxManager::kTitle);
    OpenTheme(0, "Forest");
    engine::UiDriver driver(E());
    ASSERT_TRUE(DragOnto(0, 0));  // kick, 2 s: conducts
    ASSERT_TRUE(DragOnto(1, 2));  // snare, 2 s
    ASSERT_TRUE(DragOnto(5, 4));  // melody, 4 s
    ASSERT_TRUE(RunUntil([&] { return Character(4)->IsPlaying && Character(2)->IsPlaying; }, 2.5));

    // Solo on the snare mutes the others; unmuting one by hand ends the solo state.
    std::string panel = Play() + "/Panels/Panel2";
    ASSERT_TRUE(driver.IsVisible(panel + "/Solo"));
    ASSERT_TRUE(driver.Click(panel + "/Solo"));
    RunFrames(1);
    EXPECT_TRUE(Character(0)->Muted());
    EXPECT_TRUE(Character(4)->Muted());
    EXPECT_FALSE(Character(2)->Muted());
    EXPECT_TRUE(M()->GetSoloState(Character(2)));
    EXPECT_EQ(M()->playUIControl->controlPanels[0]->muteToggle->image->sprite()->name, "MB_PanelOn")
        << "a toggle set without notification shows its sprite";
    ASSERT_TRUE(driver.Click(Play() + "/Panels/Panel4/Mute"));
    RunFrames(1);
    EXPECT_FALSE(Character(4)->Muted());
    EXPECT_FALSE(M()->GetSoloState(Character(2)));
    // Solo again, then strip on the soloed panel: everyone is audible again first.
    ASSERT_TRUE(driver.Click(panel + "/Solo"));
    RunFrames(1);
    ASSERT_TRUE(M()->GetSoloState(Character(2)));
    ASSERT_TRUE(driver.Click(panel + "/Strip"));
    RunFrames(1);
    EXPECT_FALSE(Character(2)->Activated());
    // The bare character pops as its instrument comes off, and comes back to its size.
    engine::Transform* bare = Character(2)->defaultForm->transform();
    EXPECT_GT(bare->localScale().x, 1.0f);
    RunSeconds(0.4);
    EXPECT_FLOAT_EQ(bare->localScale().x, 1.0f);
    for (int i : {0, 4}) EXPECT_FALSE(Character(i)->Muted()) << i;

    // Stripping the conductor hands the beat to the longest playing track (the melody).
    ASSERT_TRUE(driver.Click(Play() + "/Panels/Panel0/Strip"));
    RunFrames(1);
    EXPECT_EQ(M()->conductor.get(), Character(4));
    ASSERT_TRUE(driver.Click(Play() + "/Panels/Panel4/Strip"));
    RunFrames(1);
    EXPECT_EQ(M()->conductor.get(), nullptr);
    EXPECT_FALSE(driver.IsVisible(panel)) << "a panel without an instrument closes";
}

// Of equal tracks the first character in the row conducts, whichever was placed first: among the playing
// ones, and among the waiting ones when only those are left.
TEST_F(MusicBoxRoadTest, AStrippedConductorPassesToTheFirstOfTheLongestTracksInRowOrder) {
    StartApp();
    ClickTile(MusicBoxManager::kWord, MusicBoxManager::kTitle);
    OpenTheme(0, "Forest");
    engine::UiDriver driver(E());
    for (bool waiting : {true, false}) {
        SCOPED_TRACE(waiting ? "waiting" : "playing");
        ASSERT_TRUE(DragOnto(5, 4));  // melody, 4 s: conducts
        ASSERT_TRUE(DragOnto(1, 2));  // snare, 2 s, placed first
        ASSERT_TRUE(DragOnto(0, 0));  // kick, 2 s, earlier in the row
        ASSERT_EQ(M()->conductor.get(), Character(4));
        if (!waiting) {
            ASSERT_TRUE(RunUntil([&] { return Character(0)->IsPlaying && Character(2)->IsPlaying; }, 4.5));
        }
        ASSERT_TRUE(driver.Click(Play() + "/Panels/Panel4/Strip"));
        RunFrames(2);
        EXPECT_EQ(M()->conductor.get(), Character(0));
        EXPECT_TRUE(Character(0)->IsPlaying);
        EXPECT_TRUE(Character(2)->IsPlaying);
        for (int i : {0, 2}) {
            ASSERT_TRUE(driver.Click(Play() + "/Panels/Panel" + std::to_string(i) + "/Strip"));
            RunFrames(1);
        }
        ASSERT_EQ(M()->conductor.get(), nullptr);
    }
}

// A panel shows while the pointer is down and fades 3 s after it is lifted, the fade at half speed; the hand
// fades 3 s after its last move, a second move cancelling the first one's timer.
TEST_F(MusicBoxRoadTest, PanelsAndTheHandFadeAtHalfSpeedThreeSecondsAfterTheirLastShowing) {
    StartApp();
    ClickTile(MusicBoxManager::kWord, MusicBoxManager::kTitle);
    OpenTheme(0, "Forest");
    ASSERT_TRUE(DragOnto(0, 1));
    RunSeconds(1.0);
    engine::UiDriver driver(E());
    Minigame::KirPA::FadeAnim* panel = M()->playUIControl->controlPanels[1]->fadeAnim.get();
    // A tap on the background shows the panel at full speed and starts its timer on release.
    RunSeconds(3.5);
    ASSERT_LT(panel->Alpha(), 0.05f) << "faded after the placement";
    engine::Vector2 dance;
    ASSERT_TRUE(driver.ScreenCenter(Play() + "/Dance", dance));
    driver.ClickAt(dance);
    RunSeconds(0.45);
    EXPECT_GT(panel->Alpha(), 0.85f) << "shown over the fade's 0.5 s";
    RunSeconds(2.5);
    EXPECT_FLOAT_EQ(panel->Alpha(), 1.0f);
    RunSeconds(0.55);
    EXPECT_NEAR(panel->Alpha(), 0.5f, 0.1f) << "half way through a fade played at half speed";
    RunSeconds(0.6);
    EXPECT_LT(panel->Alpha(), 0.05f);

    Minigame::KirPA::FadeHandPointer* hand = M()->playUIControl->handPointer.get();
    ASSERT_FALSE(M()->showTutorial());
    hand->MoveTo(Character(0)->transform(), 0.3f, {0, 0, 0}, 0.0f);
    RunSeconds(2.0);
    hand->MoveTo(Character(3)->transform(), 0.3f, {0, 0, 0}, 0.0f);
    RunSeconds(1.5);
    EXPECT_FLOAT_EQ(hand->fadeAnim->Alpha(), 1.0f) << "the first move's timer was cancelled";
    RunSeconds(2.05);
    EXPECT_NEAR(hand->fadeAnim->Alpha(), 0.5f, 0.1f);
    RunSeconds(0.6);
    EXPECT_LT(hand->fadeAnim->Alpha(), 0.05f);
}

TEST_F(MusicBoxRoadTest, AMysteryDeckLocksFiveButtonsAndAnUnreadableLockRecordFallsBackToTheDefault) {
    E().prefs().SetString("MBInstrument_Ocean", "{not json");
    StartApp();
    ClickTile(MusicBoxManager::kWord, MusicBoxManager::kTitle);
    OpenTheme(1, "Ocean");
    EXPECT_EQ(M()->lockedInstruments(), (std::vector<int>{2, 4, 6, 8}));
    int locked = 0;
    for (auto& element : M()->playUIControl->instElements) locked += element->locked ? 1 : 0;
    EXPECT_GE(locked, 5);
    EXPECT_TRUE(engine::UiDriver(E()).IsVisible(SlotPath(0) + "/Icon/Image"));
}

TEST_F(MusicBoxRoadTest, OnlyAMysteryDeckOfMoreThanFiveInstrumentsLocksFiveOfItsButtons) {
    struct Case {
        int deck;
        bool mystery;
        int locks;
    };
    for (const Case& c : {Case{5, true, 0}, Case{6, true, 5}, Case{6, false, 0}}) {
        engine::SceneObject* root = E().CreateObject("Deck");
        auto* ctrl = root->AddComponent<Minigame::KirPA::MBThemeCompCtrl>();
        ctrl->randomizeInstrument = c.mystery;
        for (int j = 0; j < c.deck; ++j) {
            Minigame::KirPA::MBInstrumentData data;
            data.type = static_cast<InstrumentType>(j);
            data.audio = "DeckClip" + std::to_string(j);
            ctrl->instrumentOptions.push_back({{data}});
            ctrl->instElements.emplace_back(root->CreateChild("Inst" + std::to_string(j))
                                                ->AddComponent<Minigame::KirPA::MusicBoxInstElement>());
        }
        ctrl->StartCoroutine(ctrl->SetUpIntrument());
        RunFrames(2);
        int locked = 0;
        for (auto& element : ctrl->instElements) locked += element->locked ? 1 : 0;
        EXPECT_EQ(locked, c.locks) << "a deck of " << c.deck << (c.mystery ? ", hidden" : ", shown");
        E().Destroy(root);
        RunFrames(1);
    }
}

}  // namespace
