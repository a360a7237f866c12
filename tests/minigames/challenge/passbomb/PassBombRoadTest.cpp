/*
 * Plays the bomb-passing minigame through the running app, once from its own tile and once as a
 * challenge, and checks who is blown, which screen opens and what is reported. Taps go in as
 * screen clicks, while the state is read straight from the level controller. Chance decides how
 * the bomb travels, so the tests wait on conditions with a time limit and shorten the clock by
 * hand once the wanted holder has the bomb. The scene has to be opened before the controller is
 * used.
 */
#include <gtest/gtest.h>

#include "core/kits/MissionTime.h"
#include "core/ui/UIInGameChallenge.h"
#include "engine/storage/PreferenceStore.h"
#include "minigames/challenge/passbomb/BasePlayer.h"
#include "minigames/challenge/passbomb/LevelBombController.h"
#include "tests/minigames/challenge/ChallengeRoadFixture.h"

namespace {

using Challenge::PassBomb::LevelBombController;

class PassBombRoadTest : public challengetest::ChallengeRoadTest {
protected:
    LevelBombController* C() { return LevelBombController::Ins; }
    void Open(const std::function<void()>& open) {
        ASSERT_NO_FATAL_FAILURE(OpenScene(open, "Minigame_bomb"));
        ASSERT_NE(C(), nullptr);
    }
    void Tap() { engine::UiDriver(E()).ClickAt({540, 1200}); }
    // Passes the bomb on with taps whenever the player may, until the bomb is in a computer's hand with
    // little time left; then lets the clock run out there.
    void PassUntilTheEnd() {
        // The condition also acts: each check taps if the player may pass, so the bomb keeps
        // moving while the clock falls below 3 seconds.
        ASSERT_TRUE(RunUntil(
            [this] {
                if (C()->player->canGiveBomb) Tap();
                return C()->missionTime->numTimeNow < 3.0f;
            },
            25.0));
        ASSERT_TRUE(RunUntil(
            [this] {
                if (C()->player->canGiveBomb) Tap();
                auto* holder = C()->Holder();
                // A missing holder counts as not yet, and canGiveBomb makes sure the computer has
                // reached the point where it could pass.
                return holder && !holder->IsPlayer && holder->canGiveBomb;
            },
            5.0));
        // Cutting the clock to 0.01 s ends the round within the next frames, before this holder
        // can hand the bomb back.
        C()->missionTime->numTimeNow = 0.01f;
        RunFrames(3);
    }
};

TEST_F(PassBombRoadTest, FromItsTileTapsPassTheBombOnAndTheClockEndsWithAComputerPlayerBlown) {
    StartApp();
    Open([this] { ClickTile("bomb", "Pass The Bomb"); });
    float clock = C()->missionTime->numTime;
    EXPECT_GE(clock, 15.0f);
    EXPECT_LE(clock, 19.0f);
    // The cast drops any fraction, so only whole seconds pass: 17.0 stays equal, 17.5 would become
    // 17 and fail.
    EXPECT_EQ(clock, static_cast<float>(static_cast<int>(clock)));
    int holders = 0;
    for (auto& p : C()->listPlayer) holders += p->HoldsBomb() ? 1 : 0;
    EXPECT_EQ(holders, 1);
    // The bomb goes round the ring in order.
    ASSERT_TRUE(RunUntil([this] { return C()->player->canGiveBomb; }, 15.0));
    EXPECT_TRUE(Active("HandTut"));
    Tap();
    RunSeconds(0.5);
    EXPECT_FALSE(C()->player->HoldsBomb());
    EXPECT_EQ(C()->Holder(), C()->listPlayer[1].get());
    EXPECT_FALSE(Active("HandTut"));

    PassUntilTheEnd();
    EXPECT_EQ(C()->currentState, LevelBombController::GameState::END_GAME);
    EXPECT_FALSE(C()->player->isDie);
    int dead = 0;
    for (auto& p : C()->listPlayer) dead += p->isDie ? 1 : 0;
    // With the player alive, a count of one means exactly one computer player was blown.
    EXPECT_EQ(dead, 1);
    EXPECT_EQ(E().prefs().GetInt("TutBomb", 0), 1);  // saved at the win, before the win screen
    EXPECT_EQ(Starts("PB_Blast"), 1);
    EXPECT_GE(Starts("PB_Take"), 2);
    RunSeconds(1.2);
    EXPECT_TRUE(Active("UIGameWin"));
    EXPECT_TRUE(Active("MissionTime"));
    auto wins = Events("corvid_level_win");
    ASSERT_EQ(wins.size(), 1u);
    EXPECT_EQ(wins[0]["params"]["mode_play"], "bomb");
    Click("UIGameWin/BtnHome");
    RunSeconds(1.5);

    // Holding on to it when the clock runs out: the player is blown.
    Open([this] { ClickTile("bomb", "Pass The Bomb"); });
    EXPECT_FALSE(C()->isTut);
    ASSERT_TRUE(RunUntil([this] { return C()->player->canGiveBomb; }, 15.0));
    C()->missionTime->numTimeNow = 0.01f;
    RunFrames(3);
    EXPECT_TRUE(C()->player->isDie);
    RunSeconds(1.2);
    EXPECT_TRUE(Active("UILoseNormal"));
    ExpectOneEvent("corvid_level_lose", 1);

    RestartApp();
    StartApp();
    Open([this] { ClickTile("bomb", "Pass The Bomb"); });
    EXPECT_FALSE(C()->isTut);
}

TEST_F(PassBombRoadTest, AChallengeWinKeepsTheChallengeBarUnderTheWinScreen) {
    StartApp();
    Open([this] { PlayChallengeAt("bomb"); });
    EXPECT_EQ(GM()->typeLevelPlay, TypeLevelPlay::CHALLENGE);
    // Read before the round, since the win raises it by one.
    int display = GM()->LevelDisplay;
    PassUntilTheEnd();
    RunSeconds(1.2);
    EXPECT_TRUE(Active("UIGameWin"));
    EXPECT_TRUE(Ui()->uiInGameChallenge->IsShow());
    EXPECT_EQ(GM()->LevelDisplay, display + 1);
    EXPECT_TRUE(Events("corvid_level_win").empty());
}

}  // namespace
