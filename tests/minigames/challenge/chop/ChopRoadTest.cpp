#include <gtest/gtest.h>

#include <cmath>

#include "core/kits/MissionCount.h"
#include "engine/input/Input.h"
#include "engine/storage/PreferenceStore.h"
#include "minigames/challenge/chopscrew/ChopScrewManager.h"
#include "minigames/challenge/chopscrew/DadNails.h"
#include "minigames/challenge/chopwood/ChopWoodManager.h"
#include "tests/minigames/challenge/ChallengeTileTest.h"

namespace {

using Challenge::ChopScrew::ChopScrewManager;
using Challenge::ChopScrew::DadNails;
using Challenge::ChopWood::ChopWoodManager;

class ChopRoadTest : public testsupport::ChallengeTileTest {
protected:
    int WinEvents() { return static_cast<int>(Events("corvid_level_win").size()); }
    // Taps once the hammer is back, count times.
    void Blows(ChopWoodManager* m, int count) {
        for (int i = 0; i < count; ++i) {
            ASSERT_TRUE(RunUntil([&] { return !m->IsSwinging() && !m->isStopGame; }, 2.0));
            TapWorld();
        }
    }
    // The nail within the hammer's reach, or null.
    engine::SceneObject* NailInReach(ChopScrewManager* m, float reach = DadNails::kReach - 0.3f) {
        engine::Vector3 spot = m->pointCheckNails->transform()->localPosition();
        for (auto& nail : m->dadNails->pointNails) {
            engine::Vector3 p = nail->transform()->position();
            if (std::hypot(p.x - spot.x, p.y - spot.y) < reach) return nail.get();
        }
        return nullptr;
    }
    // Taps whenever a nail comes under the hammer, until count nails are struck or the plank has passed.
    void StrikeNails(ChopScrewManager* m, int count) {
        int struck = 0;
        for (int taps = 0; struck < count && !m->isGameDone && taps < 40; ++taps) {
            if (!RunUntil([&] { return !m->IsSwinging() && NailInReach(m); }, 3.0)) return;
            int before = m->missionCount->numNow;
            TapWorld();
            struck += m->missionCount->numNow - before;
        }
    }
};

TEST_F(ChopRoadTest, ChopWoodCountsBlowsAsTheyLandChangesThePlankAndWinsOrTimesOutAChallenge) {
    StartApp();
    ClickTile("chopwood", "Chop Wood");
    auto* m = Find<ChopWoodManager>();
    ASSERT_NE(m, nullptr);
    EXPECT_FALSE(Active("MissionTime"));
    // A second tap while the hammer swings is ignored; the blow counts when it lands.
    engine::UiDriver driver(E());
    engine::Input& in = engine::Input::Of(E());
    in.InjectPointerDown(driver.pointerId, {540, 1100});
    RunFrames(1);
    EXPECT_EQ(m->missionCount->numNow, 0);
    EXPECT_TRUE(m->IsSwinging());
    in.InjectPointerUp(driver.pointerId, {540, 1100});
    RunFrames(1);
    TapWorld();
    RunSeconds(0.5);
    EXPECT_EQ(m->missionCount->numNow, 1);
    float holder = m->pointDadReady->transform()->position().y;
    EXPECT_NEAR(holder, -0.0136f, 1e-4f);
    // The plank changes after every numMin blows; the sunk screw leaves with it.
    auto* firstPlank = m->nailWoodNow.get();
    Blows(m, m->missionCount->numMin - 1);
    RunSeconds(0.2);
    EXPECT_TRUE(m->isStopGame);
    RunSeconds(0.6);
    EXPECT_FALSE(m->isStopGame);
    EXPECT_NE(m->nailWoodNow.get(), firstPlank);
    EXPECT_NEAR(m->pointDadReady->transform()->localPosition().y, 0.0f, 1e-4f);
    EXPECT_EQ(m->pointScrew->transform()->parent(), m->pointDadReady->transform());
    EXPECT_EQ(m->missionCount->numNow, m->missionCount->numMin);
    EXPECT_EQ(WinEvents(), 0);
    HomeFromBar();
    EXPECT_EQ(WinEvents(), 1);

    // CHALLENGE: the target number of blows wins; the level goes up and stays after a restart.
    StartChallengeOf("chopwood");
    m = Find<ChopWoodManager>();
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(Active("MissionTime"));
    int target = m->missionCount->numMission;
    EXPECT_GE(target, m->missionCount->numMin);
    EXPECT_LT(target, m->missionCount->numMax);
    int level = GM()->LevelDisplay;
    Blows(m, target);
    RunSeconds(0.2);
    EXPECT_TRUE(m->isGameDone);
    RunSeconds(1.5);
    EXPECT_TRUE(Active("UIGameWin"));
    EXPECT_EQ(WinEvents(), 1);
    HomeFrom("UIGameWin");
    RestartApp();
    StartApp();
    EXPECT_EQ(GM()->LevelDisplay, level + 1);

    // CHALLENGE time-out: the countdown's own lose screen, one lose event.
    StartChallengeOf("chopwood");
    Blows(Find<ChopWoodManager>(), 2);
    RunSeconds(12.0);
    EXPECT_TRUE(Active("UIGameLose"));
    auto loses = Events("corvid_level_lose");
    ASSERT_EQ(loses.size(), 1u);
    EXPECT_EQ(loses[0]["params"]["mode_play"], "chopwood");
}

TEST_F(ChopRoadTest, ChopScrewStrikesTheNailUnderTheHammerOnceAndEndsAtTheTargetOrAtNineSeconds) {
    StartApp();
    ClickTile("chopscrew", "Chop Screw");
    auto* m = Find<ChopScrewManager>();
    ASSERT_NE(m, nullptr);
    int hidden = 0;
    engine::Transform* plank = m->dadNails->transform();
    for (int i = 0; i < plank->childCount(); ++i)
        if (plank->GetChild(i)->gameObject()->name().rfind("Nail", 0) == 0 &&
            !plank->GetChild(i)->gameObject()->activeSelf())
            ++hidden;
    EXPECT_EQ(hidden, 4);  // four random nails are always missing
    // A tap with no nail in reach costs nothing; a struck nail sinks out of reach and never counts again.
    ASSERT_TRUE(RunUntil([&] { return !NailInReach(m, DadNails::kReach + 0.2f); }, 2.0));
    TapWorld();
    RunSeconds(0.35);
    EXPECT_EQ(m->missionCount->numNow, 0);
    StrikeNails(m, 1);
    EXPECT_EQ(m->missionCount->numNow, 1);
    RunSeconds(0.35);
    TapWorld();
    RunSeconds(0.35);
    EXPECT_LE(m->missionCount->numNow, 2);
    StrikeNails(m, m->missionCount->numMission);
    EXPECT_TRUE(m->isGameDone);
    RunSeconds(1.6);
    EXPECT_TRUE(Active("UIGameWin"));
    ExpectOneEvent("corvid_level_win", 1, "chopscrew");
    // The nine-second check does nothing once the game has ended.
    RunSeconds(9.0);
    EXPECT_TRUE(Events("corvid_level_lose").empty());
    HomeFrom("UIGameWin");

    // Free play that never reaches the target loses at nine seconds with its own lose event.
    ClickTile("chopscrew", "Chop Screw");
    RunSeconds(6.6);
    EXPECT_FALSE(Active("UILoseNormal"));
    RunSeconds(1.0);
    EXPECT_TRUE(Active("UILoseNormal"));
    ExpectOneEvent("corvid_level_lose", 1);
    HomeFromBar();

    // CHALLENGE: the same nine seconds open the challenge lose screen; taps after the end do nothing.
    RestartApp();
    StartApp();
    StartChallengeOf("chopscrew");
    m = Find<ChopScrewManager>();
    ASSERT_NE(m, nullptr);
    RunSeconds(7.6);
    EXPECT_TRUE(Active("UIGameLose"));
    EXPECT_EQ(Events("corvid_level_lose").size(), 2u);
    int count = m->missionCount->numNow;
    ASSERT_TRUE(RunUntil([&] { return NailInReach(m) != nullptr; }, 3.0));
    TapWorld();
    EXPECT_EQ(m->missionCount->numNow, count);
}

}  // namespace
