#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game/GameManager.h"
#include "core/kits/MissionCount.h"
#include "core/kits/MissionTime.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "minigames/challenge/press/Conveyor.h"
#include "minigames/challenge/press/HydralicManager.h"
#include "minigames/challenge/press/HydralicMove.h"
#include "minigames/challenge/press/ItemBroken.h"
#include "minigames/challenge/press/UiController.h"
#include "tests/minigames/challenge/ChallengeTileTest.h"

namespace {

using Challenge::Hydra::HydralicManager;
using Challenge::Hydra::ItemBroken;

class HydraRoadTest : public testsupport::ChallengeTileTest {
protected:
    HydralicManager* M() { return Find<HydralicManager>(); }
    int Count() { return M()->missionCount->numNow; }
    int Broken() {
        int n = 0;
        for (auto& item : M()->listItemBreaks)
            if (item && item->_isBroken) ++n;
        return n;
    }
    // The next whole object that the press meets if it slams now: the head reaches the belt in at most a
    // quarter second, while the belt carries the object on.
    ItemBroken* UnderPress() {
        HydralicManager* m = M();
        float lead = (m->isTransferX4 ? m->data.SpeedX4 : m->data.SpeedNormal) * 0.25f;
        for (auto& item : m->listItemBreaks) {
            float x = item->transform()->position().x;
            if (!item->_isBroken && x > lead - 0.8f && x < lead + 0.8f) return item.get();
        }
        return nullptr;
    }
    // Waits for the head high enough to take a tap with a whole object coming under it, then taps the play
    // area; true once that object broke.
    bool SlamOnNext(double maxSeconds = 8.0) {
        auto* head = M()->hydralicMove.get();
        if (!RunUntil([this, head] { return head->TakesTap() && !head->isTapDown && UnderPress(); },
                      maxSeconds))
            return false;
        engine::Ref<ItemBroken> target = UnderPress();
        TapWorld({540, 900});
        return RunUntil([target] { return target && target->_isBroken; }, 1.0);
    }
    void ClickPath(const std::string& path) {
        EXPECT_TRUE(engine::UiDriver(E()).Click("ChallengeCanvas/" + path)) << path;
    }
};

TEST_F(HydraRoadTest, FreePlayBreaksWhatThePressMeetsOnceAndKeepsItemsUnlockedByVideo) {
    StartApp();
    ClickTile("hydra", "Hydraulic Press");
    HydralicManager* m = M();
    ASSERT_NE(m, nullptr);
    EXPECT_FALSE(Active("MissionTime"));
    EXPECT_TRUE(Active("HandTutorial"));
    EXPECT_EQ(m->listIdItemSqawn, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(static_cast<int>(m->listItemBreaks.size()), m->MaxItemSpawn);
    auto starts = Events("corvid_level_start");
    ASSERT_FALSE(starts.empty());
    EXPECT_EQ(starts.back()["params"]["mode_play"], "hydra");

    // A tap slams the head down at once; the object it meets breaks and counts, and only once.
    ASSERT_TRUE(SlamOnNext());
    int afterSlam = Count();
    EXPECT_GE(afterSlam, 1);
    EXPECT_EQ(afterSlam, Broken());
    // The hit that broke it sounds as a breaking hit, once however many broke.
    EXPECT_TRUE(RunUntil([this] { return Starts("Hydra_HitDone") == 1; }, 2.0));
    RunSeconds(5.5);
    EXPECT_FALSE(Active("HandTutorial"));
    EXPECT_EQ(E().prefs().GetInt("TutHydra", 0), 1);
    // Objects that left the belt are replaced: the count is what broke, never more.
    int counted = Count();
    RunSeconds(6.0);
    EXPECT_GE(Count(), counted);
    EXPECT_EQ(static_cast<int>(m->listItemBreaks.size()), m->MaxItemSpawn);

    // A tap while the head is low is not taken.
    ASSERT_TRUE(RunUntil([m] { return m->hydralicMove->isMoveUp && !m->hydralicMove->TakesTap(); }, 6.0));
    TapWorld({540, 900});
    EXPECT_FALSE(m->hydralicMove->isTapDown);

    // The belt booster, bought by video: four times the speed for its time, then the button again.
    ClickPath("BtnTransferX4");
    ASSERT_TRUE(RunUntil([m] { return m->isTransferX4; }, 5.0));
    EXPECT_FALSE(m->uiController->btnTransferX4->interactable());
    EXPECT_TRUE(Active("BtnTransferX4/TxtTime"));
    EXPECT_FLOAT_EQ(m->conveyor->Speed(), m->data.SpeedX4 / m->conveyor->ratio);
    ASSERT_TRUE(RunUntil([m] { return !m->isTransferX4; }, m->data.TimeBonus + 1.0));
    EXPECT_TRUE(m->uiController->btnTransferX4->interactable());
    EXPECT_FALSE(Active("BtnTransferX4/TxtTime"));
    EXPECT_FLOAT_EQ(m->conveyor->Speed(), m->data.SpeedNormal / m->conveyor->ratio);

    // The press booster speeds the cycle up.
    ClickPath("BtnHydraX4");
    ASSERT_TRUE(RunUntil([m] { return m->isHydraX4; }, 5.0));
    EXPECT_FLOAT_EQ(m->hydralicMove->speedMove, m->hydralicMove->speedBonus);

    // The row: the first item stays; a free one leaves and comes back at the end; a locked one asks for a
    // video and then rides the belt too.
    ClickPath("ItemPanel/Row/UiItem0/BtnItem");
    ClickPath("ItemPanel/Row/UiItem1/BtnItem");
    EXPECT_FALSE(Active("ItemPanel/Row/UiItem1/Tick"));
    ClickPath("ItemPanel/Row/UiItem1/BtnItem");
    EXPECT_EQ(m->listIdItemSqawn, (std::vector<int>{0, 2, 3, 1}));
    EXPECT_TRUE(Active("ItemPanel/Row/UiItem5/Video"));
    ClickPath("ItemPanel/Row/UiItem5/BtnItem");
    ASSERT_TRUE(RunUntil([this] { return E().prefs().GetInt("unlockItemHydra5", 0) == 1; }, 5.0));
    EXPECT_EQ(m->listIdItemSqawn, (std::vector<int>{0, 2, 3, 1, 5}));
    EXPECT_FALSE(Active("ItemPanel/Row/UiItem5/Video"));
    EXPECT_TRUE(Active("ItemPanel/Row/UiItem5/Tick"));

    // The level flow's start operation is not this game's: a logged error, no throw.
    std::vector<std::string> errors;
    auto previous = engine::Log::SetCapture([&errors](engine::LogLevel level, const std::string& text) {
        if (level == engine::LogLevel::Error) errors.push_back(text);
    });
    EXPECT_NO_THROW(m->StartLevel());
    engine::Log::SetCapture(previous);
    EXPECT_EQ(errors.size(), 1u);

    // Leaving free play reports the level won.
    HomeFromBar();
    ExpectOneEvent("corvid_level_win", 1, "hydra");

    RestartApp();
    StartApp();
    ClickTile("hydra", "Hydraulic Press");
    ASSERT_NE(M(), nullptr);
    EXPECT_FALSE(Active("HandTutorial"));
    EXPECT_FALSE(Active("ItemPanel/Row/UiItem5/Video"));
    EXPECT_FALSE(Active("ItemPanel/Row/UiItem5/Tick"));  // unlocked, not chosen
    EXPECT_TRUE(Active("ItemPanel/Row/UiItem6/Video"));
}

TEST_F(HydraRoadTest, AChallengeIsJudgedWhenItsCountdownEnds) {
    StartApp();
    StartChallengeOf("hydra");
    HydralicManager* m = M();
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(Active("MissionTime"));
    int target = m->missionCount->numMission;
    EXPECT_GE(target, 5);
    EXPECT_LT(target, 9);
    EXPECT_EQ(m->missionCount->txtMission->text(), "/ " + std::to_string(target));
    // The target met early: play goes on to the end of the countdown, then the win screen 1.5 s later.
    ClickPath("BtnTransferX4");
    ASSERT_TRUE(RunUntil([m] { return m->isTransferX4; }, 5.0));
    ClickPath("BtnHydraX4");
    ASSERT_TRUE(RunUntil([m] { return m->isHydraX4; }, 5.0));
    while (Count() < target && m->missionTime->GetTimeRemaining() > 1.0f) ASSERT_TRUE(SlamOnNext());
    ASSERT_GE(Count(), target);
    EXPECT_TRUE(m->isWin);
    EXPECT_FALSE(Active("UIGameWin"));
    int level = GM()->LevelDisplay;
    ASSERT_TRUE(RunUntil([m] { return m->missionTime->GetTimeRemaining() < 0.0f; }, 30.0));
    RunFrames(2);
    EXPECT_EQ(m->CurrentGameState, Challenge::Hydra::GameState::IN_GAME);
    RunSeconds(1.6);
    EXPECT_EQ(m->CurrentGameState, Challenge::Hydra::GameState::END_GAME);
    EXPECT_TRUE(Active("UIGameWin"));
    EXPECT_FALSE(Active("UIGameLose"));
    EXPECT_EQ(GM()->LevelDisplay, level + 1);
    HomeFrom("UIGameWin");

    // Left to itself the press cannot reach the target: the lose screen comes at the time-out at once.
    StartChallengeOf("hydra");
    m = M();
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(RunUntil([m] { return m->missionTime->GetTimeRemaining() < 0.0f; }, 30.0));
    RunFrames(2);
    EXPECT_LT(Count(), m->missionCount->numMission);
    EXPECT_TRUE(Active("UIGameLose"));
    EXPECT_EQ(m->CurrentGameState, Challenge::Hydra::GameState::END_GAME);
    EXPECT_FLOAT_EQ(m->conveyor->Speed(), 0.0f);
    auto loses = Events("corvid_level_lose");
    ASSERT_EQ(loses.size(), 1u);
    EXPECT_EQ(loses[0]["params"]["mode_play"], "hydra");
}

}  // namespace
