/*
 * Drives the chicken platformer through its user interface and checks its spring event, its shops
 * and the chicken's own movement. A test sets the clock where the date matters, before StartApp,
 * so that the game already opens inside or outside the event. It then enters from the hub tile
 * with Open and acts partly by clicking scene paths, partly by calling handlers on objects reached
 * through Game(). Results are read back from the static data managers, the preference store, the
 * popup text and the recorded backend events.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data/PlayerDataManager.h"
#include "core/data/ScreamChickenDataManager.h"
#include "core/game/GameManager.h"
#include "core/ui/UiController.h"
#include "core/ui/UiPopupNoti.h"
#include "core/ui/UiRevive.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "minigames/scream_chicken/common/MiniShop.h"
#include "minigames/scream_chicken/platformer/LevelMap.h"
#include "minigames/scream_chicken/platformer/LiveOps.h"
#include "minigames/scream_chicken/platformer/PlatformLevelManager.h"
#include "minigames/scream_chicken/platformer/PlayerBuff.h"
#include "minigames/scream_chicken/platformer/PlayerController.h"
#include "minigames/scream_chicken/platformer/PlayerMovement.h"
#include "minigames/scream_chicken/platformer/PopupLiveOps.h"
#include "minigames/scream_chicken/platformer/QuilloBrain.h"
#include "minigames/scream_chicken/platformer/UIChooseControl.h"
#include "minigames/scream_chicken/platformer/UiShopSkin.h"
#include "tests/support/game/HubRoadFixture.h"

namespace {

namespace he = Quillo::Minigame::HoriEndless;
namespace lo = Quillo::Minigame::LiveOps;
using Data = he::ScreamChickenDataManager;
using LiveData = lo::LiveOpsDataManager;

constexpr const char* kChooser = "ScreamChickenCanvas/Screens/UIChooseControl";
constexpr const char* kPopup = "ScreamChickenCanvas/Screens/PopupLiveOps/Panel";
constexpr const char* kSkinChooser = "ScreamChickenCanvas/Screens/UiChooseSkin";

class ScreamChickenEventTest : public testsupport::HubRoadTest {
protected:
    he::PlatformLevelManager* Game() { return he::PlatformLevelManager::Instance(); }

    void Open(engine::UiDriver& driver) {
        ASSERT_TRUE(ClickHubTile(driver, LEVEL_NAME::LVL_SCREAM_CHICKEN));
        RunSeconds(2.0);
        ASSERT_NE(Game(), nullptr);
    }

    // Holds one press until the level ends. The limit is counted in frames at 60 a second, so 20.0
    // allows 1200 of them. Running out of frames is not reported here, so the caller has to check
    // isEndgame itself.
    void HoldUntilEnd(double maxSeconds) {
        engine::Input& input = *engine::Input::Current();
        input.InjectMouseDown(0, {540, 700});
        for (int i = 0; i < static_cast<int>(maxSeconds * 60) && !Game()->isEndgame; ++i) RunFrames(1);
        input.InjectMouseUp(0, {540, 700});
        RunFrames(2);
    }

    // Gives an empty string while no popup object exists, so a comparison with an expected message
    // fails instead of dereferencing null.
    std::string LastPopupText() { return Ui()->uiPopupNoti ? Ui()->uiPopupNoti->LastText() : std::string(); }

    std::vector<nlohmann::json> Named(const std::string& name) {
        std::vector<nlohmann::json> out;
        for (auto& e : BackendEvents())
            if (e.value("name", "") == name) out.push_back(e);
        return out;
    }
};

// One continuous chain. The win at level index 0 opens index 1 and completes the first mission,
// the mission's eggs pay for the booster, and the egg left over shows the refusal. A step moved or
// removed changes the numbers expected after it.
TEST_F(ScreamChickenEventTest, AnEventLevelWinUnlocksTheNextCountsItsTasksAndLeavesTheNormalLevelAlone) {
    E().clock().SetNow(engine::DateTime(2026, 12, 28, 10, 0));
    StartApp();
    engine::UiDriver driver(E());
    Open(driver);
    ASSERT_TRUE(driver.IsVisible(std::string(kChooser) + "/ButtonLiveOps"));
    // The end is midnight at the start of 30 January 2027, 32 days and 14 hours after the time set
    // above. The seconds spent opening the game bring that just under 14 hours, and the rest is
    // cut off, which gives 13.
    EXPECT_EQ(driver.Find(std::string(kChooser) + "/ButtonLiveOps/TxtTimeLeft")
                  ->GetComponent<engine::Text>()
                  ->text(),
              "32d13h");
    ASSERT_TRUE(driver.Click(std::string(kChooser) + "/ButtonLiveOps/BtnEvent"));
    RunFrames(2);
    ASSERT_TRUE(driver.IsVisible(kPopup));
    const std::string levels = std::string(kPopup) + "/ContentLevelPlay/Levels/Viewport/Content/";
    EXPECT_TRUE(driver.IsVisible(levels + "Level0/BtnPlay"));
    EXPECT_TRUE(driver.IsVisible(levels + "Level1/Lock"));

    he::UIChooseControl* chooser = Game()->uiChooseControl.get();
    ASSERT_TRUE(driver.Click(std::string(kPopup) + "/ContentLevelPlay/BtnTap"));
    EXPECT_EQ(he::QuilloBrain::Instance()->TypeControl, he::SC_TypeLevel::TAP);
    ASSERT_TRUE(driver.Click(levels + "Level0/BtnPlay"));
    RunSeconds(1.0);
    EXPECT_FALSE(driver.IsVisible(kPopup));
    EXPECT_FALSE(chooser->IsShow());
    ASSERT_NE(Game()->GetLevelMap(), nullptr);
    EXPECT_EQ(Game()->GetLevelMap()->gameObject()->name(), "MapEvent0");
    EXPECT_EQ(Game()->txtLevel->text(), "LEVEL 1");
    ASSERT_TRUE(driver.IsVisible(std::string(kSkinChooser) + "/Panel/BtnClose"))
        << "event levels offer skins";
    ASSERT_TRUE(driver.Click(std::string(kSkinChooser) + "/Panel/BtnClose"));
    RunFrames(2);

    HoldUntilEnd(20.0);
    ASSERT_TRUE(Game()->isEndgame);
    EXPECT_FALSE(Game()->uiRevive->IsShow());
    RunSeconds(2.5);
    EXPECT_TRUE(LiveData::IsEventLevelWon("spring_hunt", 0));
    EXPECT_TRUE(LiveData::IsLiveOpsLevelUnlocked("spring_hunt", 1));
    EXPECT_TRUE(LiveData::IsTaskDone("sc_spring_event_win_1"));
    EXPECT_EQ(LiveData::GetTaskProgress("sc_spring_any_win_5"), 1);
    EXPECT_EQ(LiveData::GetTaskProgress("sc_spring_win_2"), 0) << "a normal-win task ignores event wins";
    // The normal progress counters, tap and voice, must stay at 0, otherwise playing the event
    // would push the player forward in the main levels.
    EXPECT_EQ(E().prefs().GetInt("_SCREAM_CHICKEN_DISPLAYLEVEL", 0), 0);
    EXPECT_EQ(E().prefs().GetInt("_SCREAM_CHICKEN_VOICE_DISPLAYLEVEL", 0), 0);
    auto wins = Named("corvid_level_win");
    ASSERT_EQ(wins.size(), 1u);
    EXPECT_EQ(wins[0]["params"].value("level", 0), 1);

    // The replay comes back to the chooser with the event popup open again.
    ASSERT_TRUE(driver.Click("ScreamChickenCanvas/Screens/UIGameWin/BtnReplay"));
    RunSeconds(2.5);
    ASSERT_NE(Game(), nullptr);
    ASSERT_TRUE(driver.IsVisible(kPopup));
    EXPECT_TRUE(he::QuilloBrain::Instance()->isPlayingLiveOpsChicken);

    // Missions: a plain claim, then the rewards: the booster lands in the stock; too little currency says so.
    lo::Ui::PopupLiveOps* popup = Game()->GetPopupLiveOps();
    ASSERT_TRUE(driver.Click(std::string(kPopup) + "/TabMISSIONS/Btn"));
    // The contents are ordered as levels, missions and rewards at indices 0, 1 and 2. static_cast
    // checks nothing at run time, so a change in that order has to be followed here and in the
    // other two casts.
    auto* missions = static_cast<lo::Ui::ContentMission*>(popup->contents[1].get());
    lo::Ui::ItemLiveOpsTask* first = missions->items[0].get();
    ASSERT_EQ(first->task->idTask, "sc_spring_event_win_1") << "claimable tasks come first";
    first->OnClickClaim();
    // The claim brings the balance to 4 eggs. The booster then takes 3 and leaves 1, which is too
    // little for the avatar.
    EXPECT_EQ(LiveData::GetCurrencyAmount("egg"), 4);
    EXPECT_TRUE(LiveData::IsTaskRewardReceived("sc_spring_event_win_1"));

    ASSERT_TRUE(driver.Click(std::string(kPopup) + "/TabREWARDS/Btn"));
    auto* rewards = static_cast<lo::Ui::ContentRewards*>(popup->contents[2].get());
    lo::Ui::ItemLiveOpsReward* booster = nullptr;
    lo::Ui::ItemLiveOpsReward* avatar = nullptr;
    for (auto& item : rewards->items) {
        if (item->infoReward->id == "booster_helicap") booster = item.get();
        if (item->infoReward->id == "avatar_3") avatar = item.get();
    }
    ASSERT_TRUE(booster && avatar);
    int helicaps = Pelican::PlayerDataManager::Instance()->GetNumberBoosterHelicap();
    booster->OnClickClaim();
    EXPECT_EQ(LiveData::GetCurrencyAmount("egg"), 1);
    EXPECT_EQ(Pelican::PlayerDataManager::Instance()->GetNumberBoosterHelicap(), helicaps + 1);
    EXPECT_EQ(rewards->items.back()->infoReward->id, "booster_helicap") << "exchanged rewards go last";
    avatar->OnClickClaim();
    EXPECT_EQ(LastPopupText(), "NOT ENOUGH EGG!");
    EXPECT_EQ(LiveData::GetCurrencyAmount("egg"), 1);
    EXPECT_FALSE(LiveData::IsLiveOpsRewardReceived("spring_hunt", "avatar_3"));

    // A locked level starts only once its video has paid.
    ASSERT_TRUE(driver.Click(std::string(kPopup) + "/TabLEVELS/Btn"));
    auto* content = static_cast<lo::Ui::ContentLevelPlay*>(popup->contents[0].get());
    ASSERT_FALSE(LiveData::IsLiveOpsLevelUnlocked("spring_hunt", 2));
    ASSERT_TRUE(LiveData::IsLiveOpsLevelUnlocked("spring_hunt", 1));
    RunFrames(2);
    // Levels 0 and 1 open: the run ends at 1, rounded up to 2, so the list scrolls to 0.8.
    ASSERT_NE(content->scrollbar.get(), nullptr);
    EXPECT_NEAR(content->scrollbar->verticalNormalizedPosition(), 0.8f, 0.02f);
    // Cleared so that the flag can show when the level really starts: one frame after the click it
    // is still false, and after the video has paid it is true.
    he::QuilloBrain::Instance()->isPlayingLiveOpsChicken = false;
    content->items[2]->OnClickPlay();
    RunFrames(1);
    EXPECT_FALSE(he::QuilloBrain::Instance()->isPlayingLiveOpsChicken);
    // Waits at most 900 frames, 15 seconds at 60 a second, and stops as soon as the level is
    // unlocked. The assertion after the loop tells a paid video from a timeout.
    for (int i = 0; i < 900 && !LiveData::IsLiveOpsLevelUnlocked("spring_hunt", 2); ++i) RunFrames(1);
    ASSERT_TRUE(LiveData::IsLiveOpsLevelUnlocked("spring_hunt", 2));
    RunSeconds(1.0);
    EXPECT_TRUE(he::QuilloBrain::Instance()->isPlayingLiveOpsChicken);
    EXPECT_EQ(Game()->GetPopupLiveOps()->SelectLevelIndex(), 2);
    EXPECT_EQ(Game()->txtLevel->text(), "LEVEL 3");

    // A done task claimed by video first pays twice its reward and leaves both buttons hidden.
    LiveData::SetTaskDone("sc_spring_win_2");
    popup->Refresh();
    lo::Ui::ItemLiveOpsTask* twice = nullptr;
    for (auto& item : missions->items)
        if (item->task->idTask == "sc_spring_win_2") twice = item.get();
    ASSERT_NE(twice, nullptr);
    // Currency and amount are taken from the task itself, so the check holds for whatever reward
    // it carries: with an amount of 3 the balance has to rise by 6.
    const std::string currency = twice->task->reward.typeCurrency->id;
    const int before = LiveData::GetCurrencyAmount(currency);
    twice->OnClickClaimVideo();
    for (int i = 0; i < 900 && !LiveData::IsTaskRewardVideoReceived("sc_spring_win_2"); ++i) RunFrames(1);
    ASSERT_TRUE(LiveData::IsTaskRewardVideoReceived("sc_spring_win_2"));
    EXPECT_EQ(LiveData::GetCurrencyAmount(currency), before + 2 * twice->task->reward.amount);
    // Refreshed, the list hands the fully claimed task to its last item.
    missions->Refresh();
    // An item is a slot that a refresh can give another task, so the pointer found earlier is
    // replaced by the last slot.
    twice = missions->items.back().get();
    ASSERT_EQ(twice->task->idTask, "sc_spring_win_2");
    EXPECT_FALSE(twice->buttonClaim->gameObject()->activeSelf());
    EXPECT_FALSE(twice->buttonClaimVideo->gameObject()->activeSelf());
}

TEST_F(ScreamChickenEventTest, TheScheduleAndTheTaskCountsFollowTheirRules) {
    E().clock().SetNow(engine::DateTime(2026, 12, 1, 0, 0));
    StartApp();
    engine::UiDriver driver(E());
    Open(driver);
    lo::LiveOpsController* live = Game()->GetLiveOpsController();
    ASSERT_NE(live->DataLiveOps(), nullptr);
    // A reference, not a copy: the start date and length written below are what live uses when it
    // is asked again whether the event is on.
    lo::D_LiveOps& data = *live->DataLiveOps();
    EXPECT_TRUE(live->IsEventHappening()) << "the start itself is inside";
    E().clock().SetNow(engine::DateTime(2027, 1, 30, 0, 0));
    EXPECT_FALSE(live->IsEventHappening()) << "the end itself is outside";
    // From midnight on 30 January to 05:30 on 2 February is 3 days, 5 hours and 30 minutes; the
    // minutes are dropped.
    E().clock().SetNow(engine::DateTime(2027, 2, 2, 5, 30));
    EXPECT_EQ(data.GetTimeLeft(), "3d5h") << "after the end the time since it, without a sign";

    // A start that forms no calendar day keeps the event's own day; the hour stays an offset.
    lo::CustomDate bad{30, 31, 2, 2026};
    EXPECT_FALSE(bad.IsValidDay());
    data.startDate = bad;
    lo::CustomDate used = data.StartDate();
    EXPECT_EQ(used.month, 2);
    EXPECT_EQ(used.day, 31) << "without a remote value the asset's day is all there is";
    // The hour may go past 23. Thirty hours counted from midnight on 1 December are one day and
    // six hours, which gives 2 December 06:00.
    data.startDate = {30, 1, 12, 2026};
    EXPECT_EQ(data.StartDate().GetDateTime(), engine::DateTime(2026, 12, 2, 6, 0));
    // The clock is put exactly on the start, a moment that is normally inside. With a length of
    // zero the start is also the end, and the end is excluded.
    data.dayLast = 0;
    E().clock().SetNow(engine::DateTime(2026, 12, 2, 6, 0));
    EXPECT_FALSE(live->IsEventHappening()) << "no days, no event";

    // One trigger moves every open matching task once; done tasks stay.
    lo::LiveOpsTaskManager* tasks = live->TaskManager();
    // A tag made here, not one held by the tasks, so the counts below move because tags are
    // matched by name.
    lo::D_Tag sameName{"Tag_WinLevel"};
    tasks->CompleteTag({&sameName});
    EXPECT_EQ(LiveData::GetTaskProgress("sc_spring_win_2"), 1);
    EXPECT_EQ(LiveData::GetTaskProgress("sc_spring_any_win_5"), 1);
    // With the first call this makes three triggers. The task that needs 2 stops at 2, the other
    // one reaches 3.
    tasks->CompleteTag({&sameName});
    tasks->CompleteTag({&sameName});
    EXPECT_TRUE(LiveData::IsTaskDone("sc_spring_win_2"));
    EXPECT_EQ(LiveData::GetTaskProgress("sc_spring_win_2"), 2) << "never past its count";
    EXPECT_EQ(LiveData::GetTaskProgress("sc_spring_any_win_5"), 3);
    tasks->CompleteTag({});
    EXPECT_EQ(LiveData::GetTaskProgress("sc_spring_any_win_5"), 3);
    // The finished task has not been claimed yet, hence true, while without eggs no reward is
    // affordable. At 3 eggs the booster is within reach, and once it is received nothing else in
    // the list can be had for that sum.
    EXPECT_TRUE(tasks->IsAnyTaskAbleToClaim());
    EXPECT_FALSE(live->IsAbleToExchangeReward());
    LiveData::SetCurrencyAmount("egg", 3);
    EXPECT_TRUE(live->IsAbleToExchangeReward());
    LiveData::SetLiveOpsRewardReceived("spring_hunt", "booster_helicap");
    EXPECT_FALSE(live->IsAbleToExchangeReward()) << "an exchanged reward never counts";
}

TEST_F(ScreamChickenEventTest, ShopsSpendStarsAndItemsAndTheEventSkinWaitsForTheEvent) {
    E().clock().SetNow(engine::DateTime(2027, 6, 1, 0, 0));
    StartApp();
    engine::UiDriver driver(E());
    Open(driver);
    Pelican::PlayerDataManager::Instance()->AddStar(50, false);
    // The shop's cells are made when it is first shown, one per catalogue entry.
    EXPECT_TRUE(Game()->uiShopSkin->items.empty());
    ASSERT_TRUE(driver.Click(std::string(kChooser) + "/BtnStore"));
    RunFrames(2);
    ASSERT_TRUE(driver.IsVisible("ScreamChickenCanvas/Screens/UiShopSkin/BtnBack"));
    EXPECT_EQ(Game()->uiShopSkin->items.size(), Game()->uiShopSkin->data->arrItems.size());
    // Item 2 is DUCK for 50 stars, item 5 PARROT_1 for 80.
    ASSERT_TRUE(driver.Click("ScreamChickenCanvas/Screens/UiShopSkin/Grid/Item5/Btn"));
    // The refusal is tried first: the purchase after it needs all 50 stars, so it would fail if
    // the refused one had taken some.
    EXPECT_EQ(LastPopupText(), "NOT ENOUGH STAMPS!!!");
    EXPECT_FALSE(Data::GetSkinUnlocked(he::TypeSkin::PARROT_1));
    ASSERT_TRUE(driver.Click("ScreamChickenCanvas/Screens/UiShopSkin/Grid/Item2/Btn"));
    EXPECT_TRUE(Data::GetSkinUnlocked(he::TypeSkin::DUCK));
    EXPECT_EQ(Data::GetEquipSkin(), he::TypeSkin::DUCK);
    EXPECT_EQ(Pelican::PlayerDataManager::Instance()->GetStar(), 0);
    EXPECT_EQ(Pelican::PlayerDataManager::Instance()->GetTotalStampSpend(), 50);
    bool spent = false;
    for (auto& e : Named("spend")) spent = spent || e["params"].value("position", "") == "unlock_avater";
    EXPECT_TRUE(spent);
    ASSERT_TRUE(driver.Click("ScreamChickenCanvas/Screens/UiShopSkin/BtnBack"));
    RunFrames(2);

    // The mini shop: three pumpkins buy the zombie; the event skin only opens the event while it runs.
    he::MiniShop* mini = Game()->uiChooseControl->miniShop.get();
    Data::SetSpecialItemAmount(he::TypeSpecialItem::PUMPKIN, 3);
    // The shop acts on the entry at currentIndex. The test sets it directly, and Refresh brings
    // the shop in line before the button handler is called.
    mini->currentIndex = 1;
    mini->Refresh();
    mini->OnClickBtnBehaviour(he::TypeButtonBehavior::PURCHASE);
    EXPECT_EQ(Data::GetSpecialItemAmount(he::TypeSpecialItem::PUMPKIN), 0);
    EXPECT_EQ(Data::GetEquipSkin(), he::TypeSkin::ZOOMBIE);
    mini->currentIndex = 5;
    mini->OnClickBtnBehaviour(he::TypeButtonBehavior::LIVE_OPS);
    EXPECT_EQ(LastPopupText(), "NOT IN EVENT TIME!");
    EXPECT_FALSE(driver.IsVisible(kPopup));
    EXPECT_FALSE(driver.IsVisible(std::string(kChooser) + "/ButtonLiveOps"))
        << "no event button after the end";
}

TEST_F(ScreamChickenEventTest, TheChickenStartsAQuarterFastHalvesAnEarlyReleaseAndTheBubbleTakesOneHit) {
    StartApp();
    engine::UiDriver driver(E());
    Open(driver);
    ASSERT_TRUE(driver.Click(std::string(kChooser) + "/BtnTap"));
    RunSeconds(1.0);
    he::PlayerController* player = Game()->Player();
    he::PlayerMovement* move = player->Movement();
    engine::Input& input = *engine::Input::Current();
    input.InjectMouseDown(0, {540, 700});
    RunFrames(1);
    EXPECT_NEAR(move->movementDirection, 0.25f, 0.02f) << "a new press starts at a quarter";
    RunFrames(3);
    float rising = move->rb->velocity().y;
    ASSERT_GT(rising, 5.0f) << "held on the ground, it jumps";
    // For example, a rise of 10 has to drop below 6 within one frame. Halving gives 5, and the
    // margin avoids testing an exact value.
    input.InjectMouseUp(0, {540, 700});
    RunFrames(1);
    EXPECT_LT(move->rb->velocity().y, rising * 0.6f) << "an early release halves the rise";
    RunSeconds(1.5);

    // The helicap: a jump launches at 1.5 times the force.
    player->GetPlayerBuffer()->Activate(he::TypeBuff::HELICAP);
    EXPECT_FLOAT_EQ(move->jumpForceMultiplier, 1.5f);
    EXPECT_FALSE(driver.IsVisible("ScreamChickenCanvas/UiIngame/BoosterHolder/BtnHelicap"));
    // Set by hand so the jump does not depend on the chicken standing on the ground. The speed is
    // read with no frame in between, before gravity can act: 1.5 times a force of 10 gives 15.
    move->canJump = true;
    move->Jump();
    EXPECT_FLOAT_EQ(move->rb->velocity().y, 15.0f);
    RunSeconds(1.5);

    // The bubble: the first deadly hit pops it, the second ends the level.
    player->GetPlayerBuffer()->Activate(he::TypeBuff::BUBBLE_SHIELD);
    // The shield does not make the chicken invulnerable; it is used up inside OnCollideDeadlyTrap.
    // The two hits follow without a frame between them, so popping the bubble gives no time of
    // grace.
    EXPECT_TRUE(player->IsVulnerable());
    player->OnCollideDeadlyTrap();
    EXPECT_FALSE(Game()->isEndgame);
    EXPECT_FALSE(player->GetPlayerBuffer()->IsActive(he::TypeBuff::BUBBLE_SHIELD));
    player->OnCollideDeadlyTrap();
    EXPECT_TRUE(Game()->isEndgame);
    EXPECT_TRUE(player->IsDead);
}

}  // namespace
