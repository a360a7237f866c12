/*
 * Plays the beat jumping game through its buttons, panels and taps, then checks the beat counter
 * by itself. The first test carries one stored level number through a tutorial win, a lost race
 * against bots and a restart, so each stage depends on the one before it. The second starts past
 * the tutorial to look at taps made off the rings. The last needs no scene: it feeds positions to
 * an interval and counts the events that come out.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/kits/valdek/SimplePool.h"
#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "minigames/tap_timing/beat_jumping/BeatJumpingSceneBuilder.h"
#include "minigames/tap_timing/beat_jumping/BeatManager.h"
#include "minigames/tap_timing/beat_jumping/EndingJump.h"
#include "minigames/tap_timing/beat_jumping/JumpingQuabiGameManager.h"
#include "minigames/tap_timing/beat_jumping/ScoreText.h"
#include "minigames/tap_timing/core/CharacterBot.h"
#include "minigames/tap_timing/core/EventManager.h"
#include "minigames/tap_timing/core/Player.h"
#include "tests/minigames/tap_timing/TapTimingRoadFixture.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace MiniGame::HorseRacing;
using RaceState = MiniGame::HorseRacing::GameState;
using MiniGame::ValdekJO::PoolType;
using MiniGame::ValdekJO::SimplePool;

// The helpers look their objects up again at each call and keep no pointers, so a test can reopen
// the level between two calls.
class BeatJumpingRoadTest : public testsupport::TapTimingRoadTest {
protected:
    std::string CanvasName() const override { return "BeatJumpingCanvas"; }
    JumpingQuabiGameManager* M() { return JumpingQuabiGameManager::Instance(); }
    // A key that was never stored reads as 0, which is the level that opens the tutorial.
    int StoredLevel() { return E().prefs().GetInt(BeatJumpingSceneBuilder::kLevelKey, 0); }
    std::string ScoreShown(int i) {
        return Find("GameplayUI/ScoreBoard/Score" + std::to_string(i) + "/Text")
            ->GetComponent<engine::Text>()
            ->text();
    }
    int ActiveCoins(PoolType type) { return static_cast<int>(SimplePool::GetAllUnitIsActive(type).size()); }
};

TEST_F(BeatJumpingRoadTest, TheTutorialEndsWithThePlayerAloneAndALostRaceStillMovesTheLevelOn) {
    StartApp();
    Open(LEVEL_NAME::LVL_JUMPING_MYSTERY);
    ASSERT_NE(M(), nullptr);
    // With nothing stored the level opens with the player as its only racer, which is why one
    // finisher is enough to end the race further down.
    ASSERT_EQ(M()->characters.size(), 1u);
    EXPECT_FALSE(Active("GameplayUI"));
    ASSERT_TRUE(Click("LobbyUI/BtnTapToPlay"));
    RunSeconds(1.1);
    ASSERT_EQ(M()->gameState, RaceState::Playing);
    EXPECT_TRUE(Active("GameplayUI"));
    ASSERT_TRUE(RunUntil([this] { return Active("FocusTut/TutText"); }, 2.0));
    ASSERT_TRUE(Click("FocusTut/Focus/BtnTut"));

    // The first nice moment: the tap on the panel is a nice jump, the block bounces out a red coin.
    ASSERT_TRUE(RunUntil([this] { return Active("TutorialPanel"); }, 5.0));
    ASSERT_TRUE(Click("TutorialPanel"));
    // A nice jump is worth 3 points. The score, the label and the red coin are checked with no
    // frame run after the click, so the tap has to be judged within the click itself.
    EXPECT_EQ(M()->playerHorse->score, 3);
    EXPECT_EQ(ScoreShown(0), "3");
    EXPECT_TRUE(M()->playerHorse->isJumping);
    EXPECT_EQ(ActiveCoins(PoolType::CoinRed), 1);
    EXPECT_EQ(ActiveCoins(PoolType::Coin), 0);
    RunSeconds(0.7);
    EXPECT_EQ(ActiveCoins(PoolType::CoinRed), 0);  // risen and back in its pool

    // Across the finish alone: the race ends at once and is won.
    ASSERT_TRUE(RunUntil([this] { return M()->gameState == RaceState::End; }, 20.0));
    EXPECT_EQ(M()->finish->GetComponent<EndingJump>()->characterPassing, 1);
    EXPECT_EQ(StoredLevel(), 1);
    // The win screen does not come up with the end of the race, so the test waits before it looks.
    // The lost race below gets a longer wait of 5.1 seconds.
    RunSeconds(2.1);
    EXPECT_TRUE(Active("Screens/UIGameWin"));
    // Exactly one event is expected, so a win reported twice would fail here.
    ASSERT_EQ(Events("corvid_level_win").size(), 1u);
    EXPECT_EQ(Events("corvid_level_win")[0]["params"]["mode_play"], "lvl_jumping_mystery");

    // Level 2 races all four; an idle player scores nothing and loses, yet the level moves on.
    ASSERT_TRUE(Click("Screens/UIGameWin/BtnReplay"));
    RunSeconds(2.5);
    ASSERT_EQ(M()->characters.size(), 4u);
    ASSERT_TRUE(Active("UIChooseSkinAll"));
    ASSERT_TRUE(SkipChooser());
    ASSERT_TRUE(Click("LobbyUI/ChoosThemeUI/BtnYes"));
    EXPECT_TRUE(M()->snowStorm->activeSelf());
    ASSERT_TRUE(Click("LobbyUI/BtnTapToPlay"));
    // No tap is sent during this race, so the player's score has to stay 0 while the first bot
    // earns points on its own. The race ends with all four racers across.
    ASSERT_TRUE(RunUntil([this] { return M()->gameState == RaceState::End; }, 40.0));
    EXPECT_EQ(M()->finish->GetComponent<EndingJump>()->characterPassing, 4);
    EXPECT_EQ(M()->playerHorse->score, 0);
    EXPECT_GT(M()->characters[1]->score, 0);
    EXPECT_EQ(StoredLevel(), 2);
    RunSeconds(5.1);
    EXPECT_TRUE(Active("Screens/UILoseNormal"));
    ExpectLostToBot(2);

    // A fatal failure inside a helper returns only from that helper; this wrapper makes it stop
    // the test as well.
    ASSERT_NO_FATAL_FAILURE(LeaveByNoThanksAndRestart());
    // The lost race already moved the level from 1 to 2. Leaving and restarting must neither raise
    // it again nor lose it.
    EXPECT_EQ(StoredLevel(), 2);
    Open(LEVEL_NAME::LVL_JUMPING_MYSTERY);
    EXPECT_EQ(M()->LevelNow(), 2);
}

TEST_F(BeatJumpingRoadTest, JumpsOffTheRingsMissAndATapMidJumpIsNotRead) {
    StartApp();
    // Storing 1 before the level opens passes over the tutorial, so the skin chooser comes up and
    // has to be skipped first.
    E().prefs().SetInt(BeatJumpingSceneBuilder::kLevelKey, 1);
    Open(LEVEL_NAME::LVL_JUMPING_MYSTERY);
    ASSERT_TRUE(SkipChooser());
    ASSERT_TRUE(Click("LobbyUI/BtnTapToPlay"));
    RunSeconds(1.1);
    Player* p = M()->playerHorse.get();
    // The miss below depends on this: the tap must come while the player touches no ring.
    ASSERT_FALSE(p->isOnRing);
    Tap();
    EXPECT_EQ(Find(std::string("PlayerWord/Text"))->GetComponent<engine::Text>()->text(), "Miss!");
    EXPECT_TRUE(p->isJumping);
    // Taken right after the tap, so the check at the end measures how far this one jump carries
    // the player: more than 1.5 units within 0.4 seconds.
    const float z = p->transform()->position().z;
    Tap();  // mid-jump: not read
    EXPECT_EQ(p->score, 0);
    RunSeconds(0.4);
    EXPECT_FALSE(p->isJumping);
    EXPECT_GT(p->transform()->position().z, z + 1.5f);

    // The score label that scene data may feed sits hidden on the play screen and shows what it is given.
    engine::SceneObject* label = Find("GameplayUI/ScoreText");
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(label->activeSelf());
    label->SetActive(true);
    label->GetComponent<ScoreText>()->GainPoint(12);
    EXPECT_EQ(label->GetComponent<engine::Text>()->text(), "12");
}

TEST(BeatClockTest, OnePulsePerNewPulseIndexEvenWhenFramesSkipSome) {
    Intervals interval;
    interval._steps = 2.0f;
    // At 120 beats a minute a beat lasts 0.5 seconds, and two steps a beat make that 0.25.
    EXPECT_FLOAT_EQ(interval.GetIntervalLength(120.0f), 0.25f);
    int pulses = 0;
    // The listener holds a reference to the local counter, so it has to be removed before the test
    // returns.
    auto token = EventManager::OnPopWithBeat().Add([&pulses] { ++pulses; });
    // The whole part of each value is its pulse index. 0.4 and 0.9 stay in index 0 and raise
    // nothing, while the drop from 4.3 to 0.1 does raise a pulse, so a new index is one that
    // differs from the last, not one that is larger.
    for (float x : {0.0f, 0.4f, 0.9f, 1.0f, 1.7f, 4.2f, 4.3f, 0.1f}) interval.CheckForNewInterval(x);
    // 0, 1, 4 and the restart at 0: a skipped index raises one pulse, not several.
    EXPECT_EQ(pulses, 4);
    EventManager::OnPopWithBeat().Remove(token);
}

}  // namespace
