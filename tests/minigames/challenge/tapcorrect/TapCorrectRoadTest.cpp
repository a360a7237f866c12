/*
 * Plays the tap-timing minigames inside the running app and checks what each run leaves behind:
 * counts, end screens, saved win flags and logged events. Two plain tests first pin the hit
 * distance and the screen-width arithmetic. The scene tests then share one path: open a tile or a
 * challenge, find its manager, wait until the sweeping point is on or off its target, tap, and
 * step time to the expected result. The manager has to be found again after each new run, because
 * the position lambdas read it through a captured reference. The waits are matched to the games'
 * delays, so changing a delay means changing them too.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/kits/MissionCount.h"
#include "engine/storage/PreferenceStore.h"
#include "minigames/challenge/skeleton/TapSceneParts.h"
#include "minigames/challenge/tapcorrect/NailWood.h"
#include "minigames/challenge/tapcorrect/TapBomb.h"
#include "minigames/challenge/tapcorrect/TapCorrectBombManager.h"
#include "minigames/challenge/tapcorrect/TapCorrectManagerDrill.h"
#include "minigames/challenge/tapcorrect/TapCorrectPart.h"
#include "minigames/challenge/tapcorrect/TapCorrectStarManager.h"
#include "minigames/challenge/tapcorrect/TapPart.h"
#include "tests/minigames/challenge/ChallengeTileTest.h"

namespace {

using Challenge::TapSceneParts;
using Challenge::TapCorrect::TapBomb;
using Challenge::TapCorrect::TapCorrectBombManager;
using Challenge::TapCorrect::TapCorrectManagerDrill;
using Challenge::TapCorrect::TapCorrectPart;
using Challenge::TapCorrect::TapCorrectStarManager;

// Distance is measured in x and y together and the limit is inclusive. For (0.3, 0.41) it is the
// root of 0.09 + 0.1681, about 0.508, just past 0.5. In the last row x agrees, but a gap of 0.2 in
// y alone exceeds 0.1.
TEST(TapHitTest, CountsWithinTheToleranceInTheFlatPlaneOnly) {
    struct Case {
        engine::Vector3 sweeping, target;
        float tolerance;
        bool hit;
    } cases[] = {
        {{0.34f, 0, 0}, {0, 0, 0}, 0.34f, true},  // exactly at the tolerance
        {{0.35f, 0, 0}, {0, 0, 0}, 0.34f, false},
        {{0.3f, 0.4f, 0}, {0, 0, 0}, 0.5f, true},  // 3-4-5: on the circle
        {{0.3f, 0.41f, 0}, {0, 0, 0}, 0.5f, false},
        {{0.1f, 0, 0}, {0, 0, 40.0f}, 0.34f, true},  // depth never matters
        {{-2.0f, 5.0f, 0}, {-2.0f, 5.2f, 1.0f}, 0.1f, false},
    };
    // All rows fail at the same source line, so the message prints the inputs that tell them
    // apart.
    for (const Case& c : cases)
        EXPECT_EQ(TapSceneParts::IsHit(c.sweeping, c.target, c.tolerance), c.hit)
            << c.sweeping.x << "," << c.sweeping.y << " tolerance " << c.tolerance;
}

// The factor fits width / height measured against 1080 / 1920 = 0.5625, capped at 1. For 1080x2400
// the ratio is 0.45, and 0.45 / 0.5625 = 0.8. For 1920x1080 the quotient would be about 3.16, so
// the cap applies.
TEST(TapPartScreenTest, TallScreensNarrowTheToleranceWiderOnesKeepIt) {
    EXPECT_FLOAT_EQ(TapCorrectPart::ScreenFactor(1080, 1920), 1.0f);
    EXPECT_FLOAT_EQ(TapCorrectPart::ScreenFactor(1080, 2400), 0.8f);  // 20:9
    EXPECT_FLOAT_EQ(TapCorrectPart::ScreenFactor(1920, 1080), 1.0f);
}

class TapCorrectRoadTest : public testsupport::ChallengeTileTest {
protected:
    // Waits until the sweeping point comes close to the target and taps; or taps far from it.
    template <class GetSweep, class GetTarget>
    void TapAt(GetSweep sweep, GetTarget target, bool onTarget, float near) {
        // A failed ASSERT leaves only this helper, not the calling test: if the point does not get
        // there within the limit, the failure is recorded, no tap is made and the test goes on.
        ASSERT_TRUE(RunUntil(
            [&] {
                // Both positions are fetched anew at each check, so the wait follows moving or
                // replaced objects. Only x is compared. For a hit, near must lie inside the game's
                // own tolerance, or the tap may count as a miss; for a miss near is unused and
                // callers pass 0.
                float dx = std::fabs(sweep().x - target().x);
                return onTarget ? dx < near : dx > 1.5f;
            },
            6.0));
        TapWorld();
    }
    // Counts over the events gathered so far, so callers compare running totals: a total that
    // stays at 1 after another win means that win logged nothing for level 1.
    int WinEventsOfLevel1() {
        int n = 0;
        for (const auto& e : Events("corvid_level_win"))
            if (e["params"]["level"] == 1) ++n;
        return n;
    }
};

TEST_F(TapCorrectRoadTest, NailFreePlayCountsHitsAndLogsAWinOnLeavingThenAChallengeIsWonAndOneLost) {
    StartApp();
    ClickTile("tapnail", "Tap The Nail");
    auto* m = Find<TapCorrectStarManager>();
    ASSERT_NE(m, nullptr);
    EXPECT_FALSE(Active("MissionTime"));
    EXPECT_TRUE(Active("MissionCount"));
    EXPECT_FALSE(m->objFakeSelect->activeInHierarchy());
    // m is captured by reference, so these lambdas serve the later runs as well, provided m is
    // reassigned before the next TapAt.
    auto sweep = [&] { return m->pointMoveUp->transform()->position(); };
    auto target = [&] { return m->pointCheck->transform()->position(); };

    // A miss in free play only costs the strike; taps during the strike are ignored.
    TapAt(sweep, target, false, 0);
    TapWorld();
    RunSeconds(1.5);
    EXPECT_EQ(m->missionCount->numNow, 0);
    EXPECT_FALSE(m->isStopGame);
    // Two hits: two planks, two counts.
    for (int hit = 1; hit <= 2; ++hit) {
        TapAt(sweep, target, true, 0.2f);
        // Long enough for the strike and the change of plank; a tap made too early would be
        // ignored as part of the strike.
        RunSeconds(2.2);
        EXPECT_EQ(m->missionCount->numNow, hit);
        EXPECT_FALSE(m->isStopGame);
    }
    // Two hits were made but one plank exists, so a used plank is replaced and does not pile up.
    EXPECT_EQ(E().FindObjectsOfType<Challenge::TapCorrect::NailWood>().size(), 1u);
    auto starts = Events("corvid_level_start");
    ASSERT_FALSE(starts.empty());
    EXPECT_EQ(starts.back()["params"]["mode_play"], "tapnail");
    EXPECT_EQ(starts.back()["params"]["level"], 1);
    // Hits alone log no win. The total goes from 0 to 1 only when the run is left through the bar.
    EXPECT_EQ(WinEventsOfLevel1(), 0);
    HomeFromBar();
    EXPECT_EQ(WinEventsOfLevel1(), 1);

    // CHALLENGE: the mark shows before the first challenge win; a hit wins and raises the level.
    StartChallengeOf("tapnail");
    m = Find<TapCorrectStarManager>();
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(Active("MissionTime"));
    EXPECT_FALSE(Active("MissionCount"));
    EXPECT_TRUE(m->objFakeSelect->activeInHierarchy());
    // Read before the tap, since the win itself raises it.
    int level = GM()->LevelDisplay;
    TapAt(sweep, target, true, 0.2f);
    // Brackets the screen's arrival: still absent 2.6 s after the tap, present by 3.1 s.
    RunSeconds(2.6);  // the strike, the nail, then the win screen's delay
    EXPECT_FALSE(Active("UIGameWin"));
    RunSeconds(0.5);
    EXPECT_TRUE(Active("UIGameWin"));
    EXPECT_EQ(E().prefs().GetInt("WinLvlNail", 0), 1);
    EXPECT_EQ(GM()->LevelDisplay, level + 1);
    EXPECT_EQ(WinEventsOfLevel1(), 1);  // no win event in a challenge
    HomeFrom("UIGameWin");

    // After a restart the challenge shows no mark; a miss loses at once.
    RestartApp();
    StartApp();
    StartChallengeOf("tapnail");
    m = Find<TapCorrectStarManager>();
    ASSERT_NE(m, nullptr);
    EXPECT_FALSE(m->objFakeSelect->activeInHierarchy());
    TapAt(sweep, target, false, 0);
    RunSeconds(0.8);
    EXPECT_TRUE(Active("UIGameLose"));
    auto loses = Events("corvid_level_lose");
    // ASSERT, because the next line indexes the first element and must not run on an empty result.
    ASSERT_EQ(loses.size(), 1u);
    EXPECT_EQ(loses[0]["params"]["mode_play"], "tapnail");
    // The countdown running out later changes nothing.
    RunSeconds(16.0);
    EXPECT_EQ(Events("corvid_level_lose").size(), 1u);
}

TEST_F(TapCorrectRoadTest, DrillWinsWhenTheDrillingEndsLosesOnAMissAndFreePlayDrillsPlankAfterPlank) {
    StartApp();
    ClickTile("tapdrill", "Tap The Drill");
    auto* m = Find<TapCorrectManagerDrill>();
    ASSERT_NE(m, nullptr);
    auto sweep = [&] { return m->pointMoveUp->transform()->position(); };
    auto target = [&] { return m->pointCheck->transform()->position(); };
    // The starting height has to be taken before the tap, as a hit drives this point down.
    float nailBefore = m->pointNail->transform()->position().y;
    TapAt(sweep, target, true, 0.15f);
    // One second in, the nail is caught on its way down; the count is read only after 3 s in all,
    // when the drilling is over.
    RunSeconds(1.0);
    EXPECT_LT(m->pointNail->transform()->position().y, nailBefore - 0.3f);  // sinking
    RunSeconds(2.0);
    EXPECT_EQ(m->missionCount->numNow, 1);
    EXPECT_FALSE(m->isStopGame);
    // A miss costs nothing in free play.
    TapAt(sweep, target, false, 0);
    RunSeconds(1.2);
    EXPECT_EQ(m->missionCount->numNow, 1);
    EXPECT_FALSE(m->isStopGame);
    HomeFromBar();
    EXPECT_EQ(WinEventsOfLevel1(), 1);

    // CHALLENGE: the win comes the moment the drilling ends.
    StartChallengeOf("tapdrill");
    m = Find<TapCorrectManagerDrill>();
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->objFakeSelect->activeInHierarchy());
    TapAt(sweep, target, true, 0.15f);
    // Pins the end of the drilling between 1.7 s and 2.0 s after the tap. The manager's done flag
    // is checked first, and the win screen is given another 1.6 s.
    RunSeconds(1.7);
    EXPECT_FALSE(m->isGameDone);
    RunSeconds(0.3);
    EXPECT_TRUE(m->isGameDone);
    RunSeconds(1.6);
    EXPECT_TRUE(Active("UIGameWin"));
    EXPECT_EQ(E().prefs().GetInt("WinLvlDrill", 0), 1);
    HomeFrom("UIGameWin");

    RestartApp();
    StartApp();
    StartChallengeOf("tapdrill");
    m = Find<TapCorrectManagerDrill>();
    ASSERT_NE(m, nullptr);
    // The win saved in the run before survives the restart, so the mark is gone although the scene
    // is new.
    EXPECT_FALSE(m->objFakeSelect->activeInHierarchy());
    TapAt(sweep, target, false, 0);
    RunSeconds(0.6);
    EXPECT_TRUE(Active("UIGameLose"));
    ASSERT_EQ(Events("corvid_level_lose").size(), 1u);
    EXPECT_EQ(Events("corvid_level_lose")[0]["params"]["mode_play"], "tapdrill");
}

TEST_F(TapCorrectRoadTest, BombNeedsEveryFuseInTurnExplodesOnAMissOrTheClockAndFreePlayBringsANewBomb) {
    StartApp();
    ClickTile("tapbomb", "Defuse The Bomb");
    auto* m = Find<TapCorrectBombManager>();
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(Active("MissionTime"));  // free play shows the clock running down
    // numTapBomb is read at each call, so the same lambdas move on to the next fuse as soon as the
    // index does. They must not be called while the index has no fuse, so the test waits for the
    // new bomb before tapping again.
    auto fuse = [&] { return m->tapBombs[static_cast<size_t>(m->numTapBomb)].get(); };
    auto sweep = [&] { return fuse()->pointer->transform()->position(); };
    auto target = [&] { return fuse()->pointCheck->transform()->position(); };
    for (int i = 0; i < 3; ++i) {
        TapAt(sweep, target, true, 0.2f);
        // Checked straight after the tap: a hit turns its fuse on without a delay, and the next
        // TapAt can follow at once.
        EXPECT_TRUE(m->tapBombs[static_cast<size_t>(i)]->objTurnOn->activeInHierarchy());
    }
    EXPECT_TRUE(m->isStopGame);
    RunSeconds(1.0);
    // A new bomb: every fuse back, the first one sweeping.
    EXPECT_EQ(m->numTapBomb, 0);
    EXPECT_FALSE(m->tapBombs[0]->objTurnOn->activeInHierarchy());
    EXPECT_TRUE(m->tapBombs[0]->pointer->activeInHierarchy());
    // A miss explodes it, and another bomb comes; the clock running out ends nothing.
    TapAt(sweep, target, false, 0);
    // The bomb disappears with the missed tap itself; a second later one is showing again.
    EXPECT_FALSE(m->objBomb->activeInHierarchy());
    RunSeconds(1.0);
    EXPECT_TRUE(m->objBomb->activeInHierarchy());
    // Longer than the 15.5 s within which the challenge further down sees its clock explode the
    // bomb, so free play has passed its time limit here without a lose screen.
    RunSeconds(17.0);
    EXPECT_FALSE(m->isGameDone);
    EXPECT_FALSE(Active("UIGameLose"));
    EXPECT_FALSE(Active("UILoseNormal"));
    HomeFromBar();
    EXPECT_EQ(WinEventsOfLevel1(), 1);

    // CHALLENGE: all three fuses win.
    StartChallengeOf("tapbomb");
    m = Find<TapCorrectBombManager>();
    ASSERT_NE(m, nullptr);
    int level = GM()->LevelDisplay;
    for (int i = 0; i < 3; ++i) TapAt(sweep, target, true, 0.2f);
    RunSeconds(1.6);
    EXPECT_TRUE(Active("UIGameWin"));
    EXPECT_EQ(GM()->LevelDisplay, level + 1);
    HomeFrom("UIGameWin");

    // CHALLENGE: the clock runs out and the bomb explodes as on a miss; one lose screen, one event.
    RestartApp();
    StartApp();
    StartChallengeOf("tapbomb");
    m = Find<TapCorrectBombManager>();
    ASSERT_NE(m, nullptr);
    // The explosion falls within the first 15.5 s with no tap made, and the lose screen follows
    // within the next 1.5 s.
    RunSeconds(15.5);
    EXPECT_FALSE(m->objBomb->activeInHierarchy());
    RunSeconds(1.5);
    EXPECT_TRUE(Active("UIGameLose"));
    auto loses = Events("corvid_level_lose");
    ASSERT_EQ(loses.size(), 1u);
    EXPECT_EQ(loses[0]["params"]["mode_play"], "tapbomb");
}

TEST_F(TapCorrectRoadTest, FiveNailsInARowWinTheFirstMissLosesAndFewerStagesEndAfterTheLast) {
    StartApp();
    ClickTile("tappart", "Five Nails");
    auto* m = Find<TapCorrectPart>();
    ASSERT_NE(m, nullptr);
    EXPECT_FALSE(Active("MissionTime"));
    // Goes through tapPartNow at each call, because every stage brings its own sweeping point and
    // target.
    auto sweep = [&] { return m->tapPartNow->pointMoveUp->transform()->position(); };
    auto target = [&] { return m->tapPartNow->pointCheck->transform()->position(); };
    for (int stage = 0; stage < TapCorrectPart::kStages; ++stage) {
        // The lambdas dereference this pointer, so the test must stop here if the next stage has
        // not been set up.
        ASSERT_NE(m->tapPartNow.get(), nullptr);
        TapAt(sweep, target, true, 0.12f);
        TapWorld();  // during the strike: ignored
        RunSeconds(1.6);
        // numPartNow is the number of finished stages: 1 after the first hit, and equal to kStages
        // when the loop ends, which is when the game is done.
        EXPECT_EQ(m->numPartNow, stage + 1);
    }
    EXPECT_TRUE(m->isGameDone);
    RunSeconds(1.6);
    EXPECT_TRUE(Active("UIGameWin"));
    EXPECT_EQ(WinEventsOfLevel1(), 1);
    HomeFrom("UIGameWin");

    // The first miss: the free-play lose screen after 0.75 s, in either play type.
    StartChallengeOf("tappart");
    m = Find<TapCorrectPart>();
    ASSERT_NE(m, nullptr);
    TapAt(sweep, target, false, 0);
    // Brackets the lose screen between 1.2 s and 1.7 s after the tap: the strike comes first, then
    // the delay.
    RunSeconds(1.2);
    EXPECT_FALSE(Active("UILoseNormal"));
    RunSeconds(0.5);
    EXPECT_TRUE(Active("UILoseNormal"));
    ExpectOneEvent("corvid_level_lose", 1);
    EXPECT_TRUE(engine::UiDriver(E()).Click("Canvas/UIInGameChallenge/BtnHome"));
    RunSeconds(1.5);
    EXPECT_EQ(E().scenes().sceneCount(), 1);

    // A scene with two stage templates ends after the second hit; a challenge win moves the sequence on.
    StartChallengeOf("tappart");
    m = Find<TapCorrectPart>();
    ASSERT_NE(m, nullptr);
    // Must be set before the hits, so that the second one is already the last and the run ends
    // without reaching kStages.
    m->tapPartCount = 2;
    int level = GM()->LevelDisplay;
    for (int stage = 0; stage < 2; ++stage) {
        TapAt(sweep, target, true, 0.12f);
        RunSeconds(1.6);
    }
    EXPECT_TRUE(m->isGameDone);
    RunSeconds(1.6);
    EXPECT_TRUE(Active("UIGameWin"));
    EXPECT_EQ(GM()->LevelDisplay, level + 1);
    // One win from the free-play run at the top and one from this challenge: unlike the nail game,
    // this one logs a win in a challenge too.
    EXPECT_EQ(WinEventsOfLevel1(), 2);
}

TEST_F(TapCorrectRoadTest, TheNeedleSceneBringsEachNewNeedleUpFromBelow) {
    StartApp();
    ClickTile("tapneedle", "Thread The Needle");
    auto* m = Find<TapCorrectStarManager>();
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(m->isNeedle);
    auto sweep = [&] { return m->pointMoveUp->transform()->position(); };
    auto target = [&] { return m->pointCheck->transform()->position(); };
    // Kept as an address to compare with later. Its height is stored separately, so the old needle
    // need not be read again after it has been replaced.
    auto* first = m->nailWoodNow.get();
    float restY = first->transform()->position().y;
    TapAt(sweep, target, true, 0.2f);
    // At 1.45 s the new needle is still more than 1 unit below the resting height; at 2.25 s it
    // has taken over as nailWoodNow and stands within 0.001 of it.
    RunSeconds(1.45);  // the strike and the pause after the hit: the new needle is on its way up
    ASSERT_NE(m->nailWoodNew.get(), nullptr);
    EXPECT_LT(m->nailWoodNew->transform()->position().y, restY - 1.0f);
    RunSeconds(0.8);
    EXPECT_EQ(m->missionCount->numNow, 1);
    EXPECT_NE(m->nailWoodNow.get(), first);
    EXPECT_NEAR(m->nailWoodNow->transform()->position().y, restY, 1e-3f);
    EXPECT_FALSE(m->nailWoodNow->pointNail->activeSelf());
    HomeFromBar();
    EXPECT_EQ(WinEventsOfLevel1(), 1);

    StartChallengeOf("tapneedle");
    m = Find<TapCorrectStarManager>();
    ASSERT_NE(m, nullptr);
    TapAt(sweep, target, false, 0);
    RunSeconds(0.8);
    EXPECT_TRUE(Active("UIGameLose"));
    EXPECT_EQ(Events("corvid_level_lose").size(), 1u);
}

TEST_F(TapCorrectRoadTest, TheNeedleIsThreadedToAChallengeWinAndTheNextRunShowsNoMark) {
    StartApp();
    StartChallengeOf("tapneedle");
    auto* m = Find<TapCorrectStarManager>();
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(m->isNeedle);
    EXPECT_TRUE(Active("MissionTime"));
    EXPECT_TRUE(m->objFakeSelect->activeInHierarchy());  // the mark, until the first challenge win
    auto sweep = [&] { return m->pointMoveUp->transform()->position(); };
    auto target = [&] { return m->pointCheck->transform()->position(); };
    int level = GM()->LevelDisplay;
    TapAt(sweep, target, true, 0.2f);
    // Polls for the screen for up to 4 s, so the exact length of the strike and the delays does
    // not matter here.
    ASSERT_TRUE(RunUntil([this] { return Active("UIGameWin"); }, 4.0));
    EXPECT_FALSE(Active("UIGameLose"));
    EXPECT_EQ(GM()->LevelDisplay, level + 1);
    EXPECT_TRUE(Events("corvid_level_lose").empty());
    HomeFrom("UIGameWin");

    // The win is kept: the next run's challenge of the needle starts without the mark.
    RestartApp();
    StartApp();
    StartChallengeOf("tapneedle");
    m = Find<TapCorrectStarManager>();
    ASSERT_NE(m, nullptr);
    EXPECT_FALSE(m->objFakeSelect->activeInHierarchy());
}

}  // namespace
