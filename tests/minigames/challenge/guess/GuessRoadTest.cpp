#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "core/game/GameManager.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "minigames/challenge/guess/ButtonChooseColor.h"
#include "minigames/challenge/guess/ButtonChooseIcon.h"
#include "minigames/challenge/guess/GuessColorManager.h"
#include "minigames/challenge/guess/GuessIconManager.h"
#include "minigames/challenge/guess/UIGameplayGuessColor.h"
#include "minigames/challenge/guess/UIGameplayGuessIcon.h"
#include "tests/minigames/challenge/ChallengeTileTest.h"

namespace {

using Challenge::Guess::ButtonChooseColor;
using Challenge::Guess::GuessColorManager;
using Challenge::Guess::GuessIconManager;
using Challenge::Guess::UIGameplayGuessColor;
using Challenge::Guess::UIGameplayGuessIcon;

class GuessRoadTest : public testsupport::ChallengeTileTest {
protected:
    GuessColorManager* M() { return GuessColorManager::Ins.get(); }
    UIGameplayGuessColor* Board() { return M()->uIGameplayGuessColor.get(); }
    ButtonChooseColor* Button(int i) { return Board()->btnChooseColor[static_cast<size_t>(i)].get(); }
    int Odd() { return Board()->numButtonRandom; }
    int AnyOther() { return Odd() == 0 ? 1 : 0; }
    // Clicks the button's centre through the pointer.
    void Tap(ButtonChooseColor* button) {
        engine::Vector3 corners[4];
        button->gameObject()->GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
        engine::Vector2 p =
            engine::RectTransform::WorldToScreenPoint(nullptr, (corners[0] + corners[2]) * 0.5f);
        ASSERT_TRUE(engine::UiDriver(E()).ClickAt(p));
        RunFrames(2);
    }
    std::string Text() { return M()->txtText->text(); }
    // The board's two colours as seen on screen: the odd button's and the others'.
    std::pair<std::string, std::string> Colours() {
        auto key = [](engine::Color c) {
            return std::to_string(static_cast<int>(c.r * 100)) + "," +
                   std::to_string(static_cast<int>(c.g * 100)) + "," +
                   std::to_string(static_cast<int>(c.b * 100));
        };
        return {key(Button(Odd())->imgChooses->color), key(Button(AnyOther())->imgChooses->color)};
    }
};

TEST_F(GuessRoadTest, FreePlayCountsRightTapsOverFreshBoardsUntilAWrongTapEndsTheRunAsALevelOneWin) {
    StartApp();
    ClickTile("guesscolor", "Guess The Color");
    ASSERT_NE(M(), nullptr);
    EXPECT_EQ(Text(), "Choose the difference color");
    EXPECT_FALSE(Active("MissionTime"));
    EXPECT_TRUE(Active("ObjTextTut"));
    EXPECT_TRUE(Active("MissionCount/TxtNumNowNormal"));
    auto starts = Events("corvid_level_start");
    ASSERT_FALSE(starts.empty());
    EXPECT_EQ(starts.back()["params"]["mode_play"], "guesscolor");
    EXPECT_EQ(starts.back()["params"]["level"], 1);

    // Every board but the odd button shows one colour of a pair, the odd button its twin; eight boards in a
    // row use the eight pairs once each, in some order, before the bag refills.
    std::set<std::pair<std::string, std::string>> pairs;
    for (int i = 0; i < 12; ++i) {
        auto colours = Colours();
        EXPECT_NE(colours.first, colours.second);
        for (int b = 0; b < static_cast<int>(Board()->btnChooseColor.size()); ++b)
            if (b != Odd()) {
                EXPECT_EQ(Button(b)->imgChooses->color.r, Button(AnyOther())->imgChooses->color.r);
            }
        if (i < 8) {
            auto unordered =
                colours.first < colours.second ? colours : std::make_pair(colours.second, colours.first);
            EXPECT_TRUE(pairs.insert(unordered).second) << "board " << i << " repeats a pair";
        }
        Tap(Button(Odd()));
    }
    EXPECT_EQ(E().prefs().GetInt("NumberGamesPlayed", 0), 1);  // counted once, at the first loop
    EXPECT_EQ(engine::UiDriver(E())
                  .Find("ChallengeCanvas/MissionCount/TxtNumNowNormal")
                  ->GetComponent<engine::Text>()
                  ->text(),
              "12");
    EXPECT_TRUE(Events("corvid_level_win").empty());

    // A wrong tap: that button turns red, the normal lose screen shows at once and the run counts as level 1
    // won.
    ButtonChooseColor* wrong = Button(AnyOther());
    Tap(wrong);
    EXPECT_TRUE(Active("UILoseNormal"));
    EXPECT_EQ(wrong->imgChooses->color.r, 1.0f);
    EXPECT_EQ(wrong->imgChooses->color.g, 0.0f);
    auto wins = Events("corvid_level_win");
    ASSERT_EQ(wins.size(), 1u);
    EXPECT_EQ(wins[0]["params"]["level"], 1);
    EXPECT_EQ(wins[0]["params"]["mode_play"], "guesscolor");
    EXPECT_TRUE(Events("corvid_level_lose").empty());
    // The board under the screen takes no further result: a right tap by its handler changes nothing.
    M()->OnRight(Button(Odd()));
    EXPECT_EQ(engine::UiDriver(E())
                  .Find("ChallengeCanvas/MissionCount/TxtNumNowNormal")
                  ->GetComponent<engine::Text>()
                  ->text(),
              "12");
    HomeFromBar();
    EXPECT_EQ(Events("corvid_level_win").size(), 1u);  // leaving after the end adds nothing

    // After a restart the played-minigame count is kept and a fresh endless run starts; leaving it mid-run
    // counts as a finished level 1.
    RestartApp();
    StartApp();
    EXPECT_EQ(E().prefs().GetInt("NumberGamesPlayed", 0), 1);
    ClickTile("guesscolor", "Guess The Color");
    ASSERT_NE(M(), nullptr);
    EXPECT_FALSE(Active("UILoseNormal"));
    Tap(Button(Odd()));
    HomeFromBar();
    wins = Events("corvid_level_win");
    ASSERT_EQ(wins.size(), 2u);
    EXPECT_EQ(wins[1]["params"]["level"], 1);
}

TEST_F(GuessRoadTest, AChallengeIsWonByTheNeededRightTapsAndLostByAWrongTapOrTheCountdown) {
    StartApp();
    StartChallengeOf("guessicon");
    ASSERT_NE(dynamic_cast<GuessIconManager*>(M()), nullptr);
    EXPECT_TRUE(Active("MissionTime"));
    EXPECT_FALSE(Active("MissionCount"));
    EXPECT_FALSE(Active("ObjTextTut"));
    EXPECT_EQ(Text(), "CHOOSE THE DIFFERENCE COLOR: 10 TIMES");
    // The odd button shows the other picture of the pair.
    EXPECT_NE(Button(Odd())->imgChooses->sprite(), Button(AnyOther())->imgChooses->sprite());
    int level = GM()->LevelDisplay;
    for (int i = 0; i < 9; ++i) Tap(Button(Odd()));
    EXPECT_EQ(Text(), "CHOOSE THE DIFFERENCE COLOR: 1 TIMES");
    Tap(Button(Odd()));
    EXPECT_EQ(Text(), "CHOOSE THE DIFFERENCE COLOR: 0 TIMES");
    EXPECT_FALSE(Active("TxtText"));
    EXPECT_FALSE(Active("MissionTime"));
    RunSeconds(1.4);
    EXPECT_FALSE(Active("UIGameWin"));
    RunSeconds(0.2);
    EXPECT_TRUE(Active("UIGameWin"));
    EXPECT_EQ(GM()->LevelDisplay, level + 1);
    EXPECT_TRUE(Events("corvid_level_win").empty());
    // A wrong tap after the win only tints its button.
    M()->OnWrong(Button(AnyOther()));
    EXPECT_FALSE(Active("UIGameLose"));
    HomeFrom("UIGameWin");

    StartChallengeOf("guessicon");
    Tap(Button(Odd()));
    Tap(Button(AnyOther()));
    EXPECT_TRUE(Active("UIGameLose"));
    auto loses = Events("corvid_level_lose");
    ASSERT_EQ(loses.size(), 1u);
    EXPECT_EQ(loses[0]["params"]["mode_play"], "guessicon");
    EXPECT_TRUE(engine::UiDriver(E()).Click("Canvas/UIInGameChallenge/BtnHome"));
    RunSeconds(1.5);
    ASSERT_EQ(E().scenes().sceneCount(), 1);

    // The countdown runs out: one lose screen, one lose event.
    StartChallengeOf("guesscolor");
    Tap(Button(Odd()));
    RunSeconds(32.0);
    EXPECT_TRUE(Active("UIGameLose"));
    EXPECT_EQ(Events("corvid_level_lose").size(), 2u);
    EXPECT_TRUE(Events("corvid_level_win").empty());
}

TEST_F(GuessRoadTest, PairListsOfUnequalLengthUseTheShorterAndNoPairsLeaveOneLookingBoard) {
    StartApp();
    ClickTile("guesscolor", "Guess The Color");
    GuessColorManager* m = M();
    ASSERT_NE(m, nullptr);
    m->colorDifference.resize(3);
    m->listNumColor.clear();
    std::set<int> cycle;
    for (int i = 0; i < 3; ++i) cycle.insert(m->RandomPair());
    EXPECT_EQ(cycle, (std::set<int>{0, 1, 2}));
    EXPECT_LT(m->RandomPair(), 3);

    m->colorNormal.clear();
    m->listNumColor.clear();
    EXPECT_EQ(m->RandomPair(), -1);
    Tap(Button(Odd()));  // a new board without pairs: logged, and still a board to tap
    ASSERT_NE(Board(), nullptr);
    EXPECT_EQ(Board()->btnChooseColor.size(), 16u);
}

TEST_F(GuessRoadTest, TheIconGameFromItsHubTileCountsRightTapsAndEndsItsRunOnAWrongTap) {
    StartApp();
    ClickTile("guessicon", "Guess The Icon");
    ASSERT_NE(dynamic_cast<GuessIconManager*>(M()), nullptr);
    EXPECT_EQ(Text(), "Choose the difference icon");
    EXPECT_TRUE(Active("ObjTextTut"));
    EXPECT_FALSE(Active("MissionTime"));
    auto starts = Events("corvid_level_start");
    ASSERT_FALSE(starts.empty());
    EXPECT_EQ(starts.back()["params"]["mode_play"], "guessicon");
    // The odd button shows the other picture of its pair. Every board, the first and each one a right tap
    // brings, is an icon board of icon buttons that knows the icon game's manager.
    auto* icons = dynamic_cast<GuessIconManager*>(M());
    for (int i = 0; i < 3; ++i) {
        UIGameplayGuessIcon* board = icons->uIGameplayGuessIcon();
        ASSERT_NE(board, nullptr) << i;
        EXPECT_EQ(board->guessIconManager(), icons);
        EXPECT_EQ(board->btnChooseIcon().size(), board->btnChooseColor.size());
        EXPECT_EQ(board->btnChooseIcon().size(), 16u);
        EXPECT_NE(Button(Odd())->imgChooses->sprite(), Button(AnyOther())->imgChooses->sprite()) << i;
        Tap(Button(Odd()));
    }
    EXPECT_EQ(icons->uIGameplayGuessColor->gameObject()->name(), "UIGameplayGuessIcon");
    EXPECT_EQ(engine::UiDriver(E())
                  .Find("ChallengeCanvas/MissionCount/TxtNumNowNormal")
                  ->GetComponent<engine::Text>()
                  ->text(),
              "3");
    // A wrong tap ends the endless run on the normal lose screen, as a finished level 1.
    Tap(Button(AnyOther()));
    EXPECT_TRUE(Active("UILoseNormal"));
    ExpectOneEvent("corvid_level_win", 1, "guessicon");
    EXPECT_TRUE(Events("corvid_level_lose").empty());
    HomeFromBar();
    EXPECT_TRUE(Ui()->uiChooseLevel->IsShow());

    // The played-minigame count survives a restart; the game opens on a fresh run.
    RestartApp();
    StartApp();
    EXPECT_EQ(E().prefs().GetInt("NumberGamesPlayed", 0), 1);
    ClickTile("guessicon", "Guess The Icon");
    ASSERT_NE(M(), nullptr);
    EXPECT_FALSE(Active("UILoseNormal"));
    EXPECT_EQ(Text(), "Choose the difference icon");
}

TEST_F(GuessRoadTest, AColourChallengeIsWonByItsRightTapsAndMovesTheSequenceOn) {
    StartApp();
    StartChallengeOf("guesscolor");
    ASSERT_NE(M(), nullptr);
    EXPECT_EQ(dynamic_cast<GuessIconManager*>(M()), nullptr);
    EXPECT_TRUE(Active("MissionTime"));
    int level = GM()->LevelDisplay;
    for (int i = 0; i < 10; ++i) {
        EXPECT_FALSE(Active("UIGameWin")) << i;
        Tap(Button(Odd()));
    }
    EXPECT_EQ(Text(), "CHOOSE THE DIFFERENCE COLOR: 0 TIMES");
    EXPECT_FALSE(Active("MissionTime"));
    RunSeconds(1.6);
    EXPECT_TRUE(Active("UIGameWin"));
    EXPECT_FALSE(Active("UIGameLose"));
    EXPECT_EQ(GM()->LevelDisplay, level + 1);
    EXPECT_TRUE(Events("corvid_level_lose").empty());
    HomeFrom("UIGameWin");

    // The sequence's place is kept for the next run of the app.
    RestartApp();
    StartApp();
    EXPECT_EQ(GM()->LevelDisplay, level + 1);
}

}  // namespace
