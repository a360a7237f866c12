/*
 * Plays the toy drop against its countdown: a tap lets go of the moving toy, which counts only
 * when it falls through the gap. The fixture measures the toy against the ground before each tap,
 * so hits and misses come from positions and not from fixed times. Sounds, the count and the game
 * state are then compared.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/kits/MissionCount.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/PreferenceStore.h"
#include "minigames/challenge/droptoy/DropToyController.h"
#include "tests/minigames/challenge/ChallengeRoadFixture.h"

namespace {

using Challenge::DropToy::DropToyController;

class DropToyRoadTest : public challengetest::ChallengeRoadTest {
protected:
    DropToyController* C() { return DropToyController::Ins; }
    void Open(const std::function<void()>& open) {
        // Passes on a fatal failure from OpenScene, which would otherwise end only that helper and
        // let the next check run on a scene that did not open.
        ASSERT_NO_FATAL_FAILURE(OpenScene(open, "Minigame_droptoy"));
        ASSERT_NE(C(), nullptr);
    }
    void Tap() { engine::UiDriver(E()).ClickAt({540, 1000}); }
    // Signed distance from the hanging toy to the ground object, whose x marks the middle of the
    // gap.
    float Offset() {
        return C()->sprSpawnToy->transform()->position().x - C()->objGround->transform()->position().x;
    }
    // Drops the claw's toy once it is over the gap (or, with miss, once it is far from it).
    void DropWhen(bool overGap) {
        ASSERT_TRUE(RunUntil(
            [&] {
                // The toy must be showing before its position means anything. Distances between
                // 0.15 and 2.5 are passed over, since a drop there could go either way.
                bool ready = C()->sprSpawnToy->gameObject()->activeSelf();
                float d = std::fabs(Offset());
                return ready && (overGap ? d < 0.15f : d > 2.5f);
            },
            6.0));
        Tap();
    }
};

TEST_F(DropToyRoadTest, FromItsTileToysDroppedOverTheGapReachTheFirstTargetAndMissesNeverCount) {
    StartApp();
    Open([this] { ClickTile("droptoy", "Drop Toy"); });
    EXPECT_TRUE(Active("MissionTime"));
    EXPECT_EQ(C()->missionCount->numMission, 2);
    DropWhen(false);
    EXPECT_EQ(Starts("DT_Drop"), 1);
    RunSeconds(3.5);
    EXPECT_EQ(Starts("DT_Hit"), 1);
    EXPECT_EQ(Starts("DT_Exit"), 0);
    EXPECT_EQ(C()->missionCount->numNow, 0);
    EXPECT_EQ(C()->currentGameState, DropToyController::GameState::IN_GAME);
    // Kept to show that a counted drop moves the ground, which is why the next drop measures the
    // distance again.
    float groundX = C()->objGround->transform()->position().x;
    DropWhen(true);
    RunSeconds(2.0);
    EXPECT_EQ(C()->missionCount->numNow, 1);
    EXPECT_EQ(Starts("DT_Exit"), 1);
    EXPECT_NE(C()->objGround->transform()->position().x, groundX);
    DropWhen(true);
    RunSeconds(2.0);
    EXPECT_EQ(C()->currentGameState, DropToyController::GameState::END_GAME);
    EXPECT_EQ(E().prefs().GetInt("WinDropToy", 0), 1);  // saved at the win, before the win screen
    RunSeconds(1.5);
    EXPECT_TRUE(Active("UIGameWin"));
    ExpectOneEvent("corvid_level_win", 1, "droptoy");
    Click("UIGameWin/BtnHome");
    RunSeconds(1.5);

    // CHALLENGE from the lobby: nothing dropped, the countdown runs out and the game's lose screen shows.
    Open([this] { PlayChallengeAt("droptoy"); });
    EXPECT_EQ(GM()->typeLevelPlay, TypeLevelPlay::CHALLENGE);
    EXPECT_GE(C()->missionCount->numMission, 2);
    // The wait is longer than the countdown, and no tap is made, so time alone ends the game.
    RunSeconds(31.0);
    EXPECT_TRUE(Active("UIGameLose"));
    EXPECT_EQ(Events("corvid_level_lose").size(), 1u);

    RestartApp();
    StartApp();
    Open([this] { ClickTile("droptoy", "Drop Toy"); });
    EXPECT_EQ(C()->missionCount->numMax, 5);
}

TEST_F(DropToyRoadTest, AFreePlayTimeOutShowsTheNormalLoseScreenAndLogsTheLoss) {
    StartApp();
    Open([this] { ClickTile("droptoy", "Drop Toy"); });
    RunSeconds(32.0);
    EXPECT_TRUE(Active("UILoseNormal"));
    ExpectOneEvent("corvid_level_lose", 1);
}

}  // namespace
