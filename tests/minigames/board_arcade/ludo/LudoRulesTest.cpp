/*
 * Checks the Ludo rules at three depths: the step arithmetic as a plain function, single rules on
 * a loaded scene, and a whole game between computer seats. The single-rule tests load the level,
 * then write seats, positions, rolls or finished counts straight into the game manager before
 * calling the method under test. Colours are indexes shared by the seat, dice, route and arrow
 * lists: 0 green, 1 red, 2 blue, 3 yellow. Moves and turn changes take game time, so their results
 * are read after running some.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/game/GameManager.h"
#include "core/ui/UIGameWin.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiDriver.h"
#include "minigames/board_arcade/ludo/GameManager.h"
#include "minigames/board_arcade/ludo/LudoSceneBuilder.h"
#include "minigames/board_arcade/ludo/PathPoint.h"
#include "minigames/board_arcade/ludo/PlayerPice.h"
#include "minigames/board_arcade/ludo/RolingDice.h"
#include "minigames/board_arcade/ludo/UIManager.h"
#include "services/analytics/SDKManager.h"
#include "tests/support/game/MasterSceneFixture.h"

namespace ld = Ludo::SamoLD;

namespace {

TEST(LudoRules, TheMoveTestNeedsACountAndRoomUpToTheGoal) {
    struct Case {
        int steps, already, length;
        bool moves;
    };
    // A move may end exactly on the goal but not pass it: 52 + 5 = 57 fits a route of 57, 52 + 6 =
    // 58 does not. A count of zero is no move, and from 57 nothing fits.
    const Case cases[] = {
        {0, 1, 57, false}, {6, 1, 57, true}, {5, 52, 57, true}, {6, 52, 57, false}, {1, 57, 57, false}};
    for (const Case& c : cases)
        EXPECT_EQ(ld::PlayerPice::CanMove(c.steps, c.already, c.length), c.moves)
            << c.steps << " from " << c.already;
    // Each colour's route: 51 track cells, 5 of its own, then its goal.
    EXPECT_EQ(static_cast<int>(ld::LudoSceneBuilder::Track().size()), ld::LudoSceneBuilder::kTrackLength);
}

class LudoRulesSceneTest : public testsupport::MasterSceneTest {
protected:
    void Open() {
        StartApp();
        GM()->LoadAddressbleLevel(static_cast<int>(LEVEL_NAME::LVL_LUDO));
        RunSeconds(2.0);
        gm = ld::GameManager::instance.get();
        ui = ld::UIManager::Instance.get();
        ASSERT_NE(gm, nullptr);
        ASSERT_NE(ui, nullptr);
    }
    // Puts a piece of the colour on its route index (already = index + 1).
    ld::PlayerPice* Place(int color, int piece, int routeIndex) {
        // Writes the state of a piece standing there, without walking it or applying the strike
        // rule. The colour's out counter goes up too, so that a later strike has something to take
        // off. Use it once for each piece, or that counter runs ahead of the pieces on the board.
        ld::PlayerPice* p = gm->PiecesOf(color)[static_cast<size_t>(piece)].get();
        ld::PathPoint* at = gm->RouteOf(color)[static_cast<size_t>(routeIndex)].get();
        p->isReady = true;
        p->numberOfStepsAllreadyMove = routeIndex + 1;
        p->currentPathPoint = at;
        p->priviousPathPoint = at;
        p->transform()->setPosition(at->transform()->position());
        at->AddPlayer(p);
        ++gm->OutCount(color);
        return p;
    }
    ld::GameManager* gm = nullptr;
    ld::UIManager* ui = nullptr;
};

TEST_F(LudoRulesSceneTest, APieceThatCannotUseTheRollIsNeverMovedAndTheTurnPasses) {
    Open();
    gm->playerTypes = {ld::PlayerType::Computer, ld::PlayerType::Player, ld::PlayerType::Null,
                       ld::PlayerType::Null};
    gm->totalBotCanPlay = 1;
    gm->totalPlayerCanPlay = 1;
    ui->StartGame();
    // Cancels pending timed calls, so that none of them plays for the computer seat while the test
    // sets up its own roll.
    gm->CancelInvoke();
    RunFrames(1);
    // Green (a computer) has one piece three steps short of its goal and rolls a 5.
    ld::PlayerPice* piece = Place(0, 0, 53);
    ld::RolingDice* green = gm->rolingDiceList[0].get();
    gm->rolingDice = green;
    gm->numberOfStepsToMove = 5;
    green->numberGot = 5;
    green->OutPlayers();
    EXPECT_FALSE(green->PlayerCanMove());
    // The same for a person with that one piece out.
    gm->playerTypes[0] = ld::PlayerType::Player;
    EXPECT_FALSE(green->PlayerCanMove());
    gm->playerTypes[0] = ld::PlayerType::Computer;
    // A count that fits is taken.
    gm->numberOfStepsToMove = 3;
    EXPECT_TRUE(green->PlayerCanMove());
    EXPECT_EQ(green->currentPlayerPice.get(), piece);

    // Played through: the roll of 5 moves nothing and the turn passes to red half a second later.
    gm->numberOfStepsToMove = 5;
    gm->blockInput = false;
    green->StartCoroutine(green->AutoMovePice());
    // 0.7 s covers the half-second pause before the turn changes hands. The step count must still
    // be 54, and dice and arrow must both point to red.
    RunSeconds(0.7);
    EXPECT_EQ(piece->numberOfStepsAllreadyMove, 54);
    EXPECT_EQ(gm->rolingDice.get(), gm->rolingDiceList[1].get());
    EXPECT_TRUE(gm->arrowYourTurn[1]->activeSelf());
    EXPECT_FALSE(gm->arrowYourTurn[0]->activeSelf());
}

TEST_F(LudoRulesSceneTest, AnArrivalOnAPlainPointStrikesAOneColourGroupButNeverASafePoint) {
    Open();
    gm->playerTypes = {ld::PlayerType::Player, ld::PlayerType::Player, ld::PlayerType::Null,
                       ld::PlayerType::Null};
    ui->StartGame();
    RunFrames(1);
    // Red's route index 3 is the track cell green reaches at index 16.
    ld::PlayerPice* redA = Place(1, 0, 3);
    ld::PlayerPice* redB = Place(1, 1, 3);
    ld::PathPoint* point = gm->RouteOf(1)[3].get();
    ASSERT_EQ(point, gm->RouteOf(0)[16].get());
    // From index 14 a roll of 2 ends on index 16, where both reds stand, with 17 steps counted.
    ld::PlayerPice* green = Place(0, 0, 14);
    green->transform()->setPosition(gm->RouteOf(0)[14]->transform()->position());
    gm->rolingDice = gm->rolingDiceList[0];
    gm->numberOfStepsToMove = 2;
    gm->canPlayerMove = false;
    auto& audio = E().System<engine::AudioSystem>();
    int falls = audio.CountStarts("Falling");
    green->MovePlayer(gm->RouteOf(0));
    RunSeconds(3.0);
    EXPECT_EQ(green->numberOfStepsAllreadyMove, 17);
    EXPECT_EQ(audio.CountStarts("Falling"), falls + 1);  // the strike's own sound, once for the group
    for (ld::PlayerPice* red : {redA, redB}) {
        EXPECT_FALSE(red->isReady);
        EXPECT_EQ(red->numberOfStepsAllreadyMove, 0);
    }
    // Place raised this to 2; the strike takes both pieces off again.
    EXPECT_EQ(gm->redOutPlayer, 0);
    // Each struck piece lands on its own base spot.
    EXPECT_EQ(redA->transform()->position(), gm->board->BasePoint[4]->transform()->position());
    EXPECT_EQ(redB->transform()->position(), gm->board->BasePoint[5]->transform()->position());
    // A strike gives another roll: the turn stays with green.
    EXPECT_EQ(gm->rolingDice.get(), gm->rolingDiceList[0].get());

    // On a safe point (the star at green's route index 8) the two colours share.
    ld::PathPoint* star = gm->RouteOf(0)[8].get();
    ASSERT_TRUE(gm->board->IsSafe(star));
    // Red's start lies 13 cells further along a loop of 52, so its index 47 is green's 47 + 13 -
    // 52 = 8, the star.
    ld::PlayerPice* redC = Place(1, 2, 47);
    ASSERT_EQ(gm->RouteOf(1)[47].get(), star);
    EXPECT_TRUE(star->AddPlayerPice(gm->PiecesOf(0)[1].get()));
    EXPECT_TRUE(redC->isReady);
    EXPECT_EQ(star->playerPicesList.size(), 2u);

    // A plain point that holds two colours is never struck either.
    ld::PathPoint* plain = gm->RouteOf(0)[20].get();
    ASSERT_FALSE(gm->board->IsSafe(plain));
    ld::PlayerPice* redD = Place(1, 3, 7);
    ASSERT_EQ(gm->RouteOf(1)[7].get(), plain);
    // AddPlayer just puts the blue piece on the point, while AddPlayerPice applies the arrival
    // rule. This way red and blue can stand together before green comes.
    plain->AddPlayer(gm->PiecesOf(2)[0].get());
    EXPECT_TRUE(plain->AddPlayerPice(gm->PiecesOf(0)[2].get()));
    EXPECT_TRUE(redD->isReady);
    EXPECT_EQ(plain->playerPicesList.size(), 3u);
    EXPECT_EQ(audio.CountStarts("Falling"), falls + 1);
}

TEST_F(LudoRulesSceneTest, AfterTwoSixesTheNextRollIsAtMostFive) {
    Open();
    gm->playerTypes = {ld::PlayerType::Player, ld::PlayerType::Player, ld::PlayerType::Null,
                       ld::PlayerType::Null};
    ui->StartGame();
    RunFrames(1);
    ld::RolingDice* green = gm->rolingDiceList[0].get();
    // Forty rolls give the bound weight: a fair die without the limit would show no six in that
    // many about once in 1,500 runs. A roll can change the pieces, the turn and the count of
    // sixes, so each round sets them again.
    for (int i = 0; i < 40; ++i) {
        gm->ResetAllPlayerPices();
        gm->rolingDice = green;
        gm->totalSix = 2;
        gm->blockInput = false;
        green->MouseRole();
        RunSeconds(1.1);
        EXPECT_GE(green->numberGot, 1);
        EXPECT_LE(green->numberGot, 5) << i;
    }
}

TEST_F(LudoRulesSceneTest, TurnsSkipEmptySeatsAndFinishedColours) {
    Open();
    gm->playerTypes = {ld::PlayerType::Player, ld::PlayerType::Null, ld::PlayerType::Computer,
                       ld::PlayerType::Computer};
    // Seat 1 is empty, so the search from 0 lands on 2; with blue finished it goes on to 3, and
    // from 3 it wraps round to 0.
    EXPECT_EQ(gm->GetNextValidPlayer(0), 2);
    gm->blueCompletePlayer = 4;
    EXPECT_EQ(gm->GetNextValidPlayer(0), 3);
    EXPECT_EQ(gm->GetNextValidPlayer(3), 0);
    // With these two set, 3 and 0 are finished and 1 is empty, so the search from 2 comes full
    // circle.
    gm->yellowCompletePlayer = 4;
    gm->greenCompletePlayer = 4;
    // Nobody left: the turn stays.
    EXPECT_EQ(gm->GetNextValidPlayer(2), 2);
}

TEST_F(LudoRulesSceneTest, ASeededGameOfFourComputersPlaysItselfToTheFullRankingAndTheWinScreen) {
    Open();
    // Fixes the random sequence the game draws on, so that a run can be repeated.
    E().random().Seed(2024);
    engine::UiDriver driver(E());
    ASSERT_TRUE(driver.Click("LudoCanvas/MenuPanel/Panel/SeatGreen"));  // person -> computer
    RunFrames(1);
    ASSERT_TRUE(driver.Click("LudoCanvas/MenuPanel/Panel/BtnStart"));
    bool won = false;
    // The bound of 6000 game seconds ends the test if play stalls; otherwise the loop stops at the
    // first second that finds the win screen up.
    for (int s = 0; s < 6000 && !won; ++s) {
        RunSeconds(1.0);
        won = gm->winUI && gm->winUI->IsShow();
    }
    ASSERT_TRUE(won);
    EXPECT_EQ(gm->rankComplete, 4);
    int finished =
        gm->greenCompletePlayer + gm->redCompletePlayer + gm->blueCompletePlayer + gm->yellowCompletePlayer;
    // Three colours home; the fourth ranks last at once (and may still finish before the win screen).
    EXPECT_GE(finished, 12);
    EXPECT_TRUE(driver.IsVisible("LudoCanvas/WinPopup/Panel/Rank4"));
}

TEST_F(LudoRulesSceneTest, TheManagersOwnQuitGoesStraightThroughTheLevelLogAndStopsThePlayClock) {
    Open();
    ui->StartGame();
    RunSeconds(1.0);
    Pelican::SDKManager* sdk = Pelican::SDKManager::Instance();
    ASSERT_NE(sdk, nullptr);
    // The clock has to have run first, or the later check that it stands still would prove
    // nothing.
    ASSERT_GT(sdk->TimePlay, 0.5);
    gm->QuitLevelEvent();
    auto quits = Quits();
    ASSERT_EQ(quits.size(), 1u);
    EXPECT_EQ(quits[0]["params"].value("level", 0), 1);
    EXPECT_FALSE(quits[0]["params"].contains("option_1")) << "the facade's own extras are not added";
    double clock = sdk->TimePlay;
    RunSeconds(1.0);
    EXPECT_DOUBLE_EQ(sdk->TimePlay, clock) << "the play clock stops";
    gm->QuitLevelEvent();
    EXPECT_EQ(Quits().size(), 1u) << "once";
}

}  // namespace
