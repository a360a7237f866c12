/*
 * Checks that a purchase, a win or a claim in the chicken game keeps its store writes together.
 * Each scenario gives ExpectAllOrNothing a label, a step that prepares the game, the step under
 * test, and the store keys that belong together. Both steps return false when the game is not in
 * the state they need. They share no local pointers: the second step looks everything up again
 * through Game().
 */
#include <gtest/gtest.h>

#include <string>

#include "core/LevelName.h"
#include "core/data/PlayerDataManager.h"
#include "core/data/ScreamChickenDataManager.h"
#include "core/game/GameManager.h"
#include "engine/core/Clock.h"
#include "engine/core/DateTime.h"
#include "engine/core/Engine.h"
#include "engine/ui/UiDriver.h"
#include "minigames/scream_chicken/common/MiniShop.h"
#include "minigames/scream_chicken/platformer/LiveOps.h"
#include "minigames/scream_chicken/platformer/PlatformLevelManager.h"
#include "minigames/scream_chicken/platformer/PopupLiveOps.h"
#include "minigames/scream_chicken/platformer/UIChooseControl.h"
#include "tests/support/game/AllOrNothingFixture.h"

namespace {

namespace he = Quillo::Minigame::HoriEndless;
namespace lo = Quillo::Minigame::LiveOps;
using Data = he::ScreamChickenDataManager;
using LiveData = lo::LiveOpsDataManager;

constexpr const char* kChooser = "ScreamChickenCanvas/Screens/UIChooseControl";
constexpr const char* kPopup = "ScreamChickenCanvas/Screens/PopupLiveOps/Panel";

// The chicken game's purchases and wins, killed after each store write they make.
class ScreamChickenKillTest : public testsupport::AllOrNothingTest {
protected:
    he::PlatformLevelManager* Game() { return he::PlatformLevelManager::Instance(); }
    // Made anew for each use from the current E(), so no driver is carried over from one step to
    // the next.
    engine::UiDriver D() { return engine::UiDriver(E()); }
    // Opens the game from its hub tile while the spring event runs.
    bool Open() {
        E().clock().SetNow(engine::DateTime(2026, 12, 28, 10, 0));
        engine::UiDriver driver(E());
        if (!ClickHubTile(driver, LEVEL_NAME::LVL_SCREAM_CHICKEN)) return false;
        RunSeconds(2.0);
        return Game() != nullptr;
    }
    // The result of the click is kept while two frames run, so the caller gets both the answer and
    // a screen that has reacted to the tap.
    bool Tap(const std::string& path) {
        bool tapped = D().Click(path);
        RunFrames(2);
        return tapped;
    }
    lo::Ui::PopupLiveOps* OpenEventPopup() {
        if (!Tap(std::string(kChooser) + "/ButtonLiveOps/BtnEvent")) return nullptr;
        return Game()->GetPopupLiveOps();
    }
    // Ends the level as won without playing it. The 2.5 seconds belong to the step, so that writes
    // made some time after the end are covered as well.
    bool Win() {
        if (!Game()) return false;
        Game()->Endgame(LevelResult::Win);
        RunSeconds(2.5);
        return true;
    }
};

TEST_F(ScreamChickenKillTest, ASkinBoughtWithStarsIsPaidAndOwnedTogether) {
    ExpectAllOrNothing(
        {"skin shop",
         [this] {
             if (!Open()) return false;
             // Exactly the price of the DUCK skin. It is set while preparing, so this write is not
             // part of the purchase under test.
             Store()->SetStar(50);
             return Tap(std::string(kChooser) + "/BtnStore");
         },
         [this] { return Tap("ScreamChickenCanvas/Screens/UiShopSkin/Grid/Item2/Btn"); },  // DUCK
         {"_STAR_AMOUNT", "TotalStampSpend", "DATA_SKIN_UNLOCK_DUCK", "DATA_CURRENT_SKIN_EQUIPPED_"}});
}

TEST_F(ScreamChickenKillTest, AMiniShopSkinTakesItsPumpkinsTogether) {
    ExpectAllOrNothing(
        {"mini shop",
         [this] {
             if (!Open()) return false;
             Data::SetSpecialItemAmount(he::TypeSpecialItem::PUMPKIN, 3);
             he::MiniShop* mini = Game()->uiChooseControl->miniShop.get();
             mini->currentIndex = 1;
             mini->Refresh();
             return true;
         },
         [this] {
             // The shop is looked up again and still stands on index 1, the ZOOMBIE skin, which
             // costs the three pumpkins given before.
             Game()->uiChooseControl->miniShop->OnClickBtnBehaviour(he::TypeButtonBehavior::PURCHASE);
             RunFrames(2);
             return true;
         },
         {"DATA_SPECIAL_ITEM_AMOUNT_PUMPKIN", "DATA_SKIN_UNLOCK_ZOOMBIE", "DATA_CURRENT_SKIN_EQUIPPED_"}});
}

TEST_F(ScreamChickenKillTest, AnEventWinKeepsItsLevelAndItsTaskCountsTogether) {
    const std::string levels = std::string(kPopup) + "/ContentLevelPlay/Levels/Viewport/Content/";
    // The win of event level 0 has to be stored as a whole: the level won, the next one unlocked,
    // the event task done with its progress, and the any-win task moved. A part alone would leave
    // a won level without its follow-up.
    ExpectAllOrNothing({"event win",
                        [&] {
                            if (!Open() || !OpenEventPopup()) return false;
                            if (!Tap(std::string(kPopup) + "/ContentLevelPlay/BtnTap")) return false;
                            bool played = Tap(levels + "Level0/BtnPlay");
                            RunSeconds(1.0);
                            return played && Tap("ScreamChickenCanvas/Screens/UiChooseSkin/Panel/BtnClose");
                        },
                        [this] { return Win(); },
                        {"LiveOps_Level_Won_spring_hunt_0", "LiveOps_spring_hunt_Level_1_unlocked",
                         "Task_sc_spring_event_win_1_Done", "Task_sc_spring_event_win_1_Current_Progress",
                         "Task_sc_spring_any_win_5_Current_Progress"}});
}

// Open puts the clock inside the event, so a normal win moves tasks too. Here the normal-win task
// counts, and the event-win task is not among the keys.
TEST_F(ScreamChickenKillTest, ANormalWinKeepsItsLevelAndItsTaskCountsTogether) {
    ExpectAllOrNothing({"normal win",
                        [this] {
                            if (!Open() || !Tap(std::string(kChooser) + "/BtnTap")) return false;
                            RunSeconds(1.0);
                            return true;
                        },
                        [this] { return Win(); },
                        {he::PlatformLevelManager::kTapLevelKey, "Task_sc_spring_win_2_Current_Progress",
                         "Task_sc_spring_any_win_5_Current_Progress"}});
}

TEST_F(ScreamChickenKillTest, EventRewardsAndTaskRewardsAreClaimedInOneStep) {
    ExpectAllOrNothing({"event reward",
                        [this] {
                            if (!Open() || !OpenEventPopup()) return false;
                            LiveData::SetCurrencyAmount("egg", 7);
                            return Tap(std::string(kPopup) + "/TabREWARDS/Btn");
                        },
                        [this] {
                            auto* rewards = static_cast<lo::Ui::ContentRewards*>(
                                Game()->GetPopupLiveOps()->contents[2].get());
                            for (auto& item : rewards->items) {
                                if (item->infoReward->id != "booster_helicap") continue;
                                // A claim can reorder the list being walked, because exchanged
                                // rewards go last, so the loop is left right after it.
                                item->OnClickClaim();
                                RunFrames(2);
                                return true;
                            }
                            // Without the booster in the list nothing was claimed, and false says
                            // so instead of letting the step count as done.
                            return false;
                        },
                        {"Live_Ops_Currency_egg", "LiveOps_spring_hunt_booster_helicap_Reward_Received",
                         "NumberBoosterHelicap"}});
    ExpectAllOrNothing({"task reward",
                        [this] {
                            if (!Open() || !OpenEventPopup()) return false;
                            // Progress and done mark are both written by hand, the state that one
                            // event win would leave behind.
                            LiveData::SetTaskProgress("sc_spring_event_win_1", 1);
                            LiveData::SetTaskDone("sc_spring_event_win_1");
                            return Tap(std::string(kPopup) + "/TabMISSIONS/Btn");
                        },
                        [this] {
                            auto* missions = static_cast<lo::Ui::ContentMission*>(
                                Game()->GetPopupLiveOps()->contents[1].get());
                            for (auto& item : missions->items) {
                                if (item->task->idTask != "sc_spring_event_win_1") continue;
                                item->OnClickClaim();
                                RunFrames(2);
                                return true;
                            }
                            return false;
                        },
                        {"Live_Ops_Currency_egg", "Task_sc_spring_event_win_1_Reward_Received"}});
}

}  // namespace
