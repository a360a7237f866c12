#include <gtest/gtest.h>

#include <algorithm>

#include "core/game/GameManager.h"
#include "core/kits/MissionTime.h"
#include "core/ui/UIGameLose.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "minigames/brainrot_voice/merge/FruitCircle.h"
#include "minigames/brainrot_voice/merge/FruitsManager.h"
#include "tests/minigames/brainrot_voice/merge/MergeTestKit.h"

namespace mb = Minigame::MergeBrainrot;

namespace {

// Challenge play: a random target between 50 and 69 against the countdown; no boosters, revive or saved
// board.
class MergeChallengeTest : public mergetest::MergeTest {
protected:
    void SetUp() override {
        MergeTest::SetUp();
        StartApp();
        // A saved normal game that challenge play must leave alone.
        E().prefs().SetInt("numFruits1", 3);
        E().prefs().SetInt("Score_Fruit", 42);
        E().prefs().SetInt("numReady", 2);
        // The lobby's CHALLENGE button, at the displayed level whose turn the fruit theme has.
        const auto& list = GM()->listChallenge;
        auto at = std::find(list.begin(), list.end(), static_cast<int>(LEVEL_NAME::LVL_MERGE_ANIMAL));
        ASSERT_NE(at, list.end());
        position = static_cast<int>(at - list.begin());
        GM()->LevelDisplay = position + 1;
        ASSERT_TRUE(engine::UiDriver(E()).Click("Canvas/UIChooseLevel/BtnChallenge"));
        RunSeconds(2.0);
        gm = mb::FruitsManager::Ins.get();
    }
    void ExpectNormalGameKept() {
        EXPECT_EQ(E().prefs().GetInt("numFruits1", 0), 3);
        EXPECT_EQ(E().prefs().GetInt("Score_Fruit", 0), 42);
        EXPECT_EQ(E().prefs().GetInt("numReady", 0), 2);
    }
    mb::FruitsManager* gm = nullptr;
    int position = 0;
};

TEST_F(MergeChallengeTest, ReachingTheTargetWinsOnceAndStopsTheCountdown) {
    ASSERT_NE(gm, nullptr);
    ASSERT_TRUE(gm->isChallenge);
    EXPECT_GE(gm->numTarget, 50);
    EXPECT_LE(gm->numTarget, 69);
    engine::UiDriver driver(E());
    EXPECT_TRUE(driver.IsVisible("MergeCanvas/Hud/UIModeNormal/TxtTarget"));
    EXPECT_FALSE(driver.IsVisible("MergeCanvas/BoosterBar"));
    EXPECT_EQ(gm->txtTarget->text(), std::to_string(gm->numTarget));

    DropUntil(
        driver, [&] { return gm->isDoneGame; }, 200);
    ASSERT_TRUE(gm->isDoneGame);
    ASSERT_GE(gm->scoreNow, gm->numTarget) << "the box overflowed before the target";
    RunSeconds(2.0);
    EXPECT_TRUE(driver.IsVisible("MergeCanvas/Screens/UIGameWin"));
    EXPECT_FALSE(driver.IsVisible("MergeCanvas/Hud/UIModeNormal"));
    float left = gm->missionTime->GetTimeRemaining();
    RunSeconds(100.0);
    EXPECT_FLOAT_EQ(gm->missionTime->GetTimeRemaining(), left);
    EXPECT_EQ(Count("corvid_level_win"), 1);
    EXPECT_EQ(Count("corvid_level_lose"), 0);
    ExpectNormalGameKept();
    // The win moves the challenge sequence on to the next game.
    EXPECT_EQ(E().prefs().GetInt("LevelDisplay", 0), position + 2);
}

TEST_F(MergeChallengeTest, ATimeOutIsALossByTimeAndKeepsTheSavedNormalGame) {
    ASSERT_NE(gm, nullptr);
    engine::UiDriver driver(E());
    DropAt(driver, -2.0f);
    RunSeconds(gm->missionTime->numTime + 2.0f);
    EXPECT_TRUE(gm->isDoneGame);
    EXPECT_TRUE(driver.IsVisible("MergeCanvas/Screens/UIGameLose"));
    EXPECT_FALSE(driver.IsVisible("MergeCanvas/Screens/UILoseHighscore"));
    auto loses = Events("corvid_level_lose");
    ASSERT_EQ(loses.size(), 1u);
    EXPECT_EQ(loses[0]["params"].value("reason", ""), "time_out") << loses[0].dump();
    EXPECT_EQ(Count("corvid_level_win"), 0);
    ExpectNormalGameKept();
    // Leaving a challenge writes nothing either.
    GM()->LoadHome();
    RunSeconds(1.5);
    ExpectNormalGameKept();
}

TEST_F(MergeChallengeTest, AnOverflowIsALossByStuckLevelAndTheCountdownStopsWithIt) {
    ASSERT_NE(gm, nullptr);
    engine::UiDriver driver(E());
    // Large targets are never reached by this column of drops: keep dropping in one place until it spills.
    gm->numTarget = 100000;
    // A landed piece counts its 2 s in the top zone afresh each time it enters: 1.5 s, out, 1 s ends nothing.
    DropAt(driver, 0.0f);
    RunSeconds(1.5);
    mb::FruitCircle* landed = nullptr;
    for (const auto& piece : gm->listFruits)
        if (piece && piece->fruitState == mb::FruitState::Collision) landed = piece.get();
    ASSERT_NE(landed, nullptr);
    landed->isTouchFinish = true;
    RunSeconds(1.5);
    landed->isTouchFinish = false;
    RunFrames(1);
    landed->isTouchFinish = true;
    RunSeconds(1.0);
    EXPECT_FALSE(gm->isDoneGame);
    landed->isTouchFinish = false;
    int drops = 0;
    for (; drops < 300 && !gm->isDoneGame; ++drops) {
        DropAt(driver, 0.0f);
        RunSeconds(0.5);
    }
    ASSERT_TRUE(gm->isDoneGame) << drops;
    RunSeconds(1.0);
    EXPECT_TRUE(driver.IsVisible("MergeCanvas/Screens/UIGameLose"));
    EXPECT_FALSE(driver.IsVisible("MergeCanvas/Screens/UiRevive"));
    RunSeconds(gm->missionTime->numTime + 2.0f);
    auto loses = Events("corvid_level_lose");
    ASSERT_EQ(loses.size(), 1u);
    EXPECT_EQ(loses[0]["params"].value("reason", ""), "stuck_level");
    EXPECT_EQ(Count("corvid_level_win"), 0);
    ExpectNormalGameKept();
}

}  // namespace
