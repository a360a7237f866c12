/*
 * Plays the dress-cutting minigame inside the running app and checks what a player would see and
 * what is stored. The fixture's helpers find the manager, a level page or a saved value. Input
 * goes through clicks on real UI objects, and frames are then run by hand so that routines can
 * finish before the next check. The first test is one long road in which each stage depends on the
 * prefs, events and scene left by the stage before. The others cover the rewarded videos, the
 * score arithmetic and out-of-range levels.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/game/GameManager.h"
#include "core/kits/MissionTime.h"
#include "core/kits/ScreenAds.h"
#include "core/ui/UIChooseLevel.h"
#include "core/ui/UIGameWin.h"
#include "core/ui/UILoseNormal.h"
#include "core/ui/UiController.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/device/SimulatedDeviceServices.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/sdk/PlatformServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "hub/chooser/AnimalCellViewCustom.h"
#include "hub/chooser/ScrollerControllerCustom.h"
#include "minigames/makeup/cutdress/CutDressLevel.h"
#include "minigames/makeup/cutdress/CutDressManager.h"
#include "minigames/makeup/cutdress/CutDressProgress.h"
#include "minigames/makeup/cutdress/ItemChooseLevel.h"
#include "minigames/makeup/cutdress/TapMoveLeft.h"
#include "minigames/makeup/cutdress/UICutDress.h"
#include "tests/minigames/makeup/HubRoad.h"

namespace {

namespace cd = TobiRK::Minigame::CutDress;

class CutDressRoadTest : public makeuptest::HubRoadTest {
protected:
    // Looked up on each call instead of being kept, so checks made after a replay or an app
    // restart reach the manager of that moment.
    cd::CutDressManager* Manager() { return cd::CutDressManager::Ins(); }
    // Index is zero-based. A page that exists but is hidden gives null too, so callers assert on
    // the result before using it.
    cd::ItemChooseLevel* Page(int index) {
        for (auto* page : E().FindObjectsOfType<cd::ItemChooseLevel>())
            if (page->levelIndex == index && page->gameObject()->activeInHierarchy()) return page;
        return nullptr;
    }
    // Vertical distance only, in world units; a sideways offset does not count. Needs a current
    // level and a scissor object.
    float Miss() {
        cd::CutDressLevel* level = Manager()->cutDressLevelNow.get();
        return std::fabs(Manager()->scissorObject->transform()->position().y -
                         level->truePoint->transform()->position().y);
    }
    // Taps the play area once the scissors are within (near) or beyond (far) the distance of the line.
    void TapWhen(bool near, float distance) {
        // The wait is bounded at 600 frames so that a sweep that never gets there cannot hang the
        // test. When the bound is reached the tap is still made, and the checks after it have to
        // catch the wrong result.
        for (int i = 0; i < 600; ++i) {
            // The scissor check must come first, because Miss() dereferences the object.
            if (Manager()->scissorObject && (near ? Miss() < distance : Miss() > distance)) break;
            RunFrames(1);
        }
        // A failed ASSERT in a helper leaves only the helper; the calling test runs on.
        ASSERT_TRUE(Driver().Click("CutDressCanvas/PlayArea"));
    }
    // The default of -1 keeps a missing key apart from a stored 0, which matters for keys whose
    // expected value is 0.
    int Pref(const std::string& key, int def = -1) { return E().prefs().GetInt(key, def); }
    // Returns a reference, so the fallback for another kind of device is a static empty vector
    // that outlives the call.
    const std::vector<int64_t>& Vibrations() {
        static const std::vector<int64_t> none;
        auto* device = dynamic_cast<engine::device::SimulatedDeviceServices*>(
            &E().System<engine::PlatformServices>().device());
        return device ? device->Vibrations() : none;
    }
};

TEST_F(CutDressRoadTest, FromTheHubTileThroughAWinTheNextLevelALossATimeOutAndTheSavedBest) {
    StartApp();
    OpenFromHub(LEVEL_NAME::LVL_CUT_DRESS);
    ASSERT_EQ(E().scenes().GetSceneAt(1)->name(), "Minigame_LVL_CUT_DRESS");
    ASSERT_NE(Manager(), nullptr);
    EXPECT_TRUE(Manager()->objChooseLevel->activeSelf());
    // Seven dresses on four rows; the first is open on first sight, the others wait for a video.
    EXPECT_EQ(Manager()->scrollerControllerCustom->countSize, 4);
    ASSERT_NE(Page(0), nullptr);
    EXPECT_TRUE(Page(0)->unlocked);
    EXPECT_EQ(Pref("CutDress_LevelUnlocked_0"), 1);
    // A zero-based index, not a count: 0 with the first dress open, 1 once the second is open.
    EXPECT_EQ(Pref("CutDress_MaxUnlocked"), 0);
    ASSERT_NE(Page(1), nullptr);
    EXPECT_TRUE(Page(1)->lockGroup->activeSelf());

    ASSERT_TRUE(ClickObject(Page(0)->btnSelect->gameObject()));
    RunSeconds(0.5);
    EXPECT_FALSE(Manager()->objChooseLevel->activeSelf());
    // Dress numbers here start at 1. The value is 1 during the first dress and is expected to be 2
    // after its win.
    EXPECT_EQ(GM()->isPlaying, 1);
    EXPECT_TRUE(Manager()->cutDressLevelNow->objHint->activeSelf());  // no win yet: the hint shows
    EXPECT_EQ(Events("corvid_level_start").size(), 1u);

    // The scissors snip on the sweep, twice as fast in the cut and not at all after it; at the win the
    // score rises before the win screen.
    engine::SkeletonAnimation* snip = Manager()->cutDressLevelNow->tapMover->animScissor.get();
    ASSERT_NE(snip, nullptr);
    EXPECT_EQ(snip->AnimationName(), "snip");
    EXPECT_FLOAT_EQ(snip->timeScale, 1.0f);
    auto* scoreRect = Manager()->txtScore->gameObject()->GetComponent<engine::RectTransform>();
    // Read before the cut, as the win moves the text and the later check needs the resting height.
    float scoreY = scoreRect->anchoredPosition().y;
    TapWhen(true, 0.1f);
    EXPECT_FLOAT_EQ(snip->timeScale, 2.0f);
    RunSeconds(0.3);
    EXPECT_FLOAT_EQ(snip->timeScale, 0.0f);
    RunSeconds(1.3);  // the count (0.75 s) and 0.3 s of the win routine
    EXPECT_FALSE(Manager()->uIGameWin->IsShow());
    EXPECT_GT(scoreRect->anchoredPosition().y, scoreY + 100.0f);
    // The waits since the tap add up: the win screen is still hidden after 0.3 + 1.3 = 1.6 s and
    // must be up after 3.0 s.
    RunSeconds(1.4);
    ASSERT_TRUE(Manager()->uIGameWin->IsShow());
    // Calling back() on an empty vector is undefined, so this has to stop the test first.
    ASSERT_FALSE(Vibrations().empty());
    EXPECT_EQ(Vibrations().back(), 60);
    // A lower bound, because the tap lands at some miss under 0.1 and not at a fixed one. This key
    // ends in the dress number from 1, while the unlock keys end in the index from 0.
    EXPECT_GE(Pref("CutDress_Highscore_New_1"), 80);
    EXPECT_EQ(Pref("CutDress_Tut"), 1);
    EXPECT_EQ(GM()->isPlaying, 2);
    auto wins = Events("corvid_level_win");
    ASSERT_EQ(wins.size(), 1u);
    // The fallback 0 is no dress number, so an event without the parameter fails here.
    EXPECT_EQ(wins[0]["params"].value("level", 0), 1);
    // The exact score varies with the tap, so it is kept for comparison after the app restart.
    int best = Pref("CutDress_Highscore_New_1");

    // The win screen's replay starts the next dress, which unlocks as it comes.
    ASSERT_TRUE(ClickObject(Manager()->uIGameWin->btnReplay->gameObject()));
    RunSeconds(2.5);
    ASSERT_NE(Manager(), nullptr);
    EXPECT_EQ(Manager()->cutDressLevelNow->levelSTT, 2);
    EXPECT_EQ(Pref("CutDress_LevelUnlocked_1"), 1);
    EXPECT_EQ(Pref("CutDress_MaxUnlocked"), 1);
    // The first win set CutDress_Tut, so the marker no longer shows by itself.
    EXPECT_FALSE(Manager()->cutDressLevelNow->objHint->activeSelf());

    // A cut far from the line loses; a second tap does nothing.
    E().System<engine::AudioSystem>().ClearLog();
    TapWhen(false, 1.5f);
    // Calls the manager directly instead of tapping, so the refusal must come from the manager
    // itself. The single cut sound counted below proves it.
    Manager()->StartCut();
    RunSeconds(3.0);
    EXPECT_EQ(E().System<engine::AudioSystem>().CountStarts("CutDressCut"), 1);
    EXPECT_EQ(E().System<engine::AudioSystem>().CountStarts("CutDressLose"), 1);
    EXPECT_EQ(Manager()->txtScore->color, engine::Color(1, 0, 0, 1)) << "a losing score turns red";
    ASSERT_TRUE(Manager()->uILoseNormal->gameObject()->activeSelf());
    auto loses = Events("corvid_level_lose");
    ASSERT_EQ(loses.size(), 1u);
    EXPECT_EQ(loses[0]["params"].value("reason", ""), "stuck_level");

    // Replayed and left alone, the countdown runs out.
    ASSERT_TRUE(ClickObject(Manager()->uILoseNormal->btnKeepGoing->gameObject()));
    RunSeconds(2.5);
    ASSERT_NE(Manager(), nullptr);
    // No tap is made in this time, so the loss can only be told apart from the previous one by its
    // reason.
    RunSeconds(17.0);
    loses = Events("corvid_level_lose");
    ASSERT_EQ(loses.size(), 2u);
    EXPECT_EQ(loses[1]["params"].value("reason", ""), "time_out");
    EXPECT_TRUE(Manager()->uILoseNormal->gameObject()->activeSelf());
    Manager()->WinGame();  // decided: nothing more happens
    EXPECT_FALSE(Manager()->uIGameWin->IsShow());

    ASSERT_TRUE(ClickObject(Manager()->uILoseNormal->btnNoThanks->gameObject()));
    RunSeconds(2.0);
    // The minigame was the scene at index 1, so a count of one means it has been unloaded.
    EXPECT_EQ(E().scenes().sceneCount(), 1);
    EXPECT_TRUE(Ui()->uiChooseLevel->IsShow());

    // The next run shows the best of the first dress on its level screen.
    RestartApp();
    StartApp();
    GM()->LoadAddressbleLevel(static_cast<int>(LEVEL_NAME::LVL_CUT_DRESS));
    RunSeconds(2.0);
    ASSERT_NE(Page(0), nullptr);
    ASSERT_TRUE(ClickObject(Page(0)->btnSelect->gameObject()));
    RunSeconds(0.5);
    // The text is built from the score saved before the restart, so this also shows that the prefs
    // outlived it.
    EXPECT_EQ(Manager()->uiCutDress->txtHighscore->text(), "BEST " + std::to_string(best));
    // A worse cut there leaves the best alone.
    TapWhen(false, 1.5f);
    RunSeconds(3.0);
    ASSERT_TRUE(Manager()->uILoseNormal->gameObject()->activeSelf());
    EXPECT_EQ(Pref("CutDress_Highscore_New_1"), best);
}

// A locked dress is dimmed and opens after its video; once a dress has been won the hint button is offered,
// and its own video shows the line's marker.
TEST_F(CutDressRoadTest, ALockedDressOpensAfterItsVideoAndTheHintButtonShowsTheMarkerAfterAnother) {
    std::vector<std::string> rewarded;
    ScreenAds::SetSink({[](ScreenAds::Kind, const std::string&) {},
                        [&rewarded](std::function<void()> onRewarded, const std::string& placement) {
                            rewarded.push_back(placement);
                            // The reward is granted inside the call itself, so no video has to
                            // play and short waits are enough afterwards.
                            onRewarded();
                            return 1;
                        }});
    // Restores the sink even when an ASSERT leaves the test early. Locals are destroyed in reverse
    // order, so the sink holding a reference to the vector goes before the vector does.
    struct SinkReset {
        ~SinkReset() { ScreenAds::ResetSink(); }
    } reset;
    LoadMaster();
    // Stands in for an earlier win and must be set before the level loads; it makes the hint
    // button appear and keeps the marker hidden.
    E().prefs().SetInt("CutDress_Tut", 1);
    // With 0 the game opens on the list of dresses; the last test sets 9 and lands directly in a
    // dress.
    GM()->isPlaying = 0;
    GM()->LoadAddressbleLevel(static_cast<int>(LEVEL_NAME::LVL_CUT_DRESS));
    RunSeconds(2.0);
    ASSERT_NE(Page(1), nullptr);
    EXPECT_FALSE(Page(1)->unlocked);
    EXPECT_FLOAT_EQ(Page(1)->icon->color.r, 0.4f);
    EXPECT_FLOAT_EQ(Page(0)->icon->color.r, 1.0f);
    ASSERT_TRUE(ClickObject(Page(1)->btnSelect->gameObject()));
    RunSeconds(0.5);
    EXPECT_EQ(rewarded, (std::vector<std::string>{"video_lvl_cut_dress"}));
    EXPECT_EQ(Pref("CutDress_LevelUnlocked_1"), 1);
    ASSERT_NE(Manager()->cutDressLevelNow, nullptr);
    EXPECT_EQ(Manager()->cutDressLevelNow->levelSTT, 2);
    engine::SceneObject* hint = Manager()->uiCutDress->btnHint->gameObject();
    engine::SceneObject* marker = Manager()->cutDressLevelNow->objHint.get();
    EXPECT_TRUE(hint->activeSelf());
    EXPECT_FALSE(marker->activeSelf());
    EXPECT_FALSE(Manager()->objTut->activeSelf());
    ASSERT_TRUE(ClickObject(hint));
    RunFrames(1);
    EXPECT_EQ(rewarded.back(), "video_hint_cut_dress");
    EXPECT_FALSE(hint->activeSelf());
    EXPECT_TRUE(marker->activeSelf());
}

TEST_F(CutDressRoadTest, TheScoreFallsOffWithTheMissAndRoundsHalvesToEven) {
    // The cases follow a straight fall over a range of 2: a miss of 0.4 is a fifth of it and gives
    // 80, 0.5 is a quarter and gives 75. At 3.0 the line would reach -50, but the score stops at
    // 0.
    struct Case {
        float miss;
        int score;
    };
    for (Case c : {Case{0.0f, 100}, Case{0.4f, 80}, Case{0.5f, 75}, Case{2.0f, 0}, Case{3.0f, 0}})
        EXPECT_EQ(cd::CutDressLevel::Score(c.miss, 2.0f), c.score) << c.miss;
    // Ordinary rounding away from zero would give 83 here. The 83.5 case gives 84 either way, and
    // 82.51 shows that only exact halves go to the even number.
    EXPECT_EQ(cd::CutDressLevel::RoundHalfEven(82.5), 82);
    EXPECT_EQ(cd::CutDressLevel::RoundHalfEven(83.5), 84);
    EXPECT_EQ(cd::CutDressLevel::RoundHalfEven(82.51), 83);
}

TEST_F(CutDressRoadTest, ALaunchParameterPastTheTableStartsTheFirstDressAndTheOddRowHidesItsEmptyPage) {
    LoadMaster();
    // There are seven dresses, so 9 names none of them; the game is expected to write 1 back.
    GM()->isPlaying = 9;
    GM()->LoadAddressbleLevel(static_cast<int>(LEVEL_NAME::LVL_CUT_DRESS));
    RunSeconds(2.0);
    ASSERT_NE(Manager(), nullptr);
    EXPECT_EQ(GM()->isPlaying, 1);
    EXPECT_EQ(Manager()->cutDressLevelNow->levelSTT, 1);
    // Back on the list: the last row shows dress 7 alone.
    ASSERT_TRUE(Driver().Click("CutDressCanvas/UICutDress/BtnBack"));
    RunSeconds(0.5);
    EXPECT_EQ(Events("corvid_level_lose").size(), 1u);  // the quit
    // Rows hold two pages, so row 3 covers indexes 6 and 7. It has to be scrolled into view
    // because Page() finds active pages only.
    Manager()->scrollerControllerCustom->myScroller->JumpToDataIndex(3);
    RunFrames(3);
    cd::ItemChooseLevel* last = Page(6);
    ASSERT_NE(last, nullptr);
    auto* row = static_cast<Pelican::AnimalCellViewCustom*>(
        last->transform()->parent()->gameObject()->GetComponent<Pelican::AnimalCellViewCustom>());
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(row->itemLevel2->gameObject()->activeSelf());
    // A spawn index past the table changes nothing.
    Manager()->SpawnLevel(7);
    // Seven dresses take indexes 0 to 6, which makes 7 the lowest index to be refused; the refusal
    // is seen through the error log.
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "no level 7"));
}

}  // namespace
