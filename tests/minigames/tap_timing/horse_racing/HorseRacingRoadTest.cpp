#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/game/GameManager.h"
#include "core/ui/UIGameWin.h"
#include "engine/core/Engine.h"
#include "engine/scene/Transform.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "minigames/tap_timing/core/CharacterBot.h"
#include "minigames/tap_timing/core/GamePlayText.h"
#include "minigames/tap_timing/core/Player.h"
#include "minigames/tap_timing/horse_racing/EndingDestination.h"
#include "minigames/tap_timing/horse_racing/HorseRacingManager.h"
#include "minigames/tap_timing/horse_racing/HorseRacingSceneBuilder.h"
#include "tests/minigames/tap_timing/TapTimingRoadFixture.h"

namespace {

using namespace MiniGame::HorseRacing;
using RaceState = MiniGame::HorseRacing::GameState;

class HorseRacingRoadTest : public testsupport::TapTimingRoadTest {
protected:
    std::string CanvasName() const override { return "HorseRacingCanvas"; }
    HorseRacingManager* M() { return HorseRacingManager::Instance(); }
    int StoredLevel() { return E().prefs().GetInt(HorseRacingSceneBuilder::kLevelKey, 0); }
};

TEST_F(HorseRacingRoadTest, TheTutorialRaceIsWonAloneThenTheBotsBeatAnIdlePlayerAndTheLevelIsKept) {
    StartApp();
    Open(LEVEL_NAME::LVL_HORSE_RACING);
    ASSERT_NE(M(), nullptr);
    EXPECT_EQ(M()->LevelNow(), 0);
    EXPECT_EQ(Find("LobbyUI/TxtLevel")->GetComponent<engine::Text>()->text(), "LEVEL 1");
    // The tutorial race has the player alone.
    ASSERT_EQ(M()->characters.size(), 1u);
    EXPECT_FALSE(M()->playerHorse->isShowTutorial);
    EXPECT_FALSE(Active("ChoosThemeUI") && M()->LevelNow() > 0);

    ASSERT_TRUE(Click("LobbyUI/BtnTapToPlay"));
    EXPECT_TRUE(Active("StartText"));
    RunSeconds(1.1);
    ASSERT_EQ(M()->gameState, RaceState::Playing);
    EXPECT_FALSE(Active("LobbyUI"));
    ASSERT_EQ(Events("corvid_level_start").size(), 1u);
    EXPECT_EQ(Events("corvid_level_start")[0]["params"]["level"], 1);

    // The focus overlay pauses the start until its button is pressed; the button comes with the overlay.
    EXPECT_TRUE(Active("FocusTut"));
    EXPECT_FALSE(Active("FocusTut/Focus/BtnTut"));
    ASSERT_TRUE(RunUntil([this] { return Active("FocusTut/TutText"); }, 3.0));
    EXPECT_TRUE(Active("FocusTut/Focus/BtnTut"));
    EXPECT_EQ(E().time().timeScale, 0.0f);
    ASSERT_TRUE(Click("FocusTut/Focus/BtnTut"));
    EXPECT_EQ(E().time().timeScale, 1.0f);

    // At the first nice moment the tutorial panel stops time; the tap there is a nice hit.
    ASSERT_TRUE(RunUntil([this] { return Active("TutorialPanel"); }, 5.0));
    EXPECT_EQ(E().time().timeScale, 0.0f);
    EXPECT_TRUE(M()->playerHorse->isShowTutorial);
    EXPECT_LE(std::fabs(TargetDistance()), M()->playerHorse->niceHitRadius);
    ASSERT_TRUE(Click("TutorialPanel"));
    EXPECT_FALSE(Active("TutorialPanel"));
    EXPECT_EQ(E().time().timeScale, 1.0f);
    EXPECT_EQ(M()->playerHorse->score, 3);
    EXPECT_EQ(M()->playerHorse->movingSpeed, M()->playerHorse->boostedMovingSpeed);

    // The player alone across the finish wins; the win screen follows 2 s later.
    TapWithin(0.3f, 40.0);
    ASSERT_EQ(M()->gameState, RaceState::End);
    EXPECT_GT(M()->playerHorse->score, 3);
    EXPECT_EQ(StoredLevel(), 1);
    EXPECT_FALSE(Active("Screens/UIGameWin"));
    RunSeconds(2.1);
    EXPECT_TRUE(Active("Screens/UIGameWin"));
    ASSERT_EQ(Events("corvid_level_win").size(), 1u);
    EXPECT_EQ(Events("corvid_level_win")[0]["params"]["level"], 1);
    EXPECT_EQ(Events("corvid_level_win")[0]["params"]["mode_play"], "lvl_horse_racing");

    // Replay opens level 2: three racers, and the animal chooser before the lobby.
    ASSERT_TRUE(Click("Screens/UIGameWin/BtnReplay"));
    RunSeconds(2.5);
    ASSERT_NE(M(), nullptr);
    EXPECT_EQ(M()->LevelNow(), 1);
    EXPECT_EQ(M()->characters.size(), 3u);
    EXPECT_FALSE(M()->characters.back()->gameObject()->name() == "Bot3");
    ASSERT_TRUE(Active("UIChooseSkinAll"));
    EXPECT_FALSE(Active("LobbyUI"));
    ASSERT_TRUE(SkipChooser());
    ASSERT_TRUE(Active("LobbyUI"));
    // The tutorial panel is level 0's: asked for on another level it stays shut and time runs on.
    M()->ShowTut(true);
    EXPECT_FALSE(Active("TutorialPanel"));
    EXPECT_EQ(E().time().timeScale, 1.0f);
    EXPECT_FALSE(M()->isShowTut);
    ASSERT_TRUE(Click("LobbyUI/BtnTapToPlay"));
    RunSeconds(1.1);
    ASSERT_EQ(M()->gameState, RaceState::Playing);

    // An idle player is beaten: the bots' nice taps carry them across first. Each "+ n" rises beside its own
    // racer's word: in its place in the word's holder, never on another racer's.
    int sharedChecks = 0;
    auto plusBesideItsWord = [&] {
        std::vector<engine::Vector3> shown;
        for (auto& c : M()->characters) {
            GamePlayText* word = c->gamePlayText.get();
            if (!word || !word->scoreText || word->scoreText->gameplayText->text().empty()) continue;
            engine::Transform* plus = word->scoreText->transform();
            EXPECT_NEAR(plus->localPosition().x, word->scoreText->basePosition.x, 0.01f);
            EXPECT_LE(std::fabs(plus->localPosition().y - word->scoreText->basePosition.y),
                      7.0f);  // out-back overshoots
            for (const engine::Vector3& other : shown)
                EXPECT_GT(std::fabs(plus->position().x - other.x), 1.0f);
            shown.push_back(plus->position());
        }
        if (shown.size() >= 2) ++sharedChecks;
    };
    ASSERT_TRUE(RunUntil(
        [&] {
            plusBesideItsWord();
            return M()->gameState == RaceState::End;
        },
        40.0));
    EXPECT_GT(sharedChecks, 0) << "two racers' points never showed at once";
    auto* finish = M()->finish->GetComponent<EndingDestination>();
    ASSERT_EQ(finish->charactersPassing.size(), 3u);
    EXPECT_NE(finish->charactersPassing.front(), 0);
    RunSeconds(5.1);
    EXPECT_TRUE(Active("Screens/UILoseNormal"));
    ExpectLostToBot(2);
    EXPECT_EQ(StoredLevel(), 1);

    // The button leaves the scene it sits in: only its effect is checked.
    ASSERT_NO_FATAL_FAILURE(LeaveByNoThanksAndRestart());
    EXPECT_EQ(StoredLevel(), 1);
    Open(LEVEL_NAME::LVL_HORSE_RACING);
    EXPECT_EQ(M()->LevelNow(), 1);
}

TEST_F(HorseRacingRoadTest, LevelFourRacesEveryLaneAndLeavingMidRaceReportsAQuit) {
    StartApp();
    E().prefs().SetInt(HorseRacingSceneBuilder::kLevelKey, 3);
    Open(LEVEL_NAME::LVL_HORSE_RACING);
    ASSERT_EQ(M()->characters.size(), 4u);
    // No bot of the horse race is a master, whatever the level.
    for (size_t i = 1; i < M()->characters.size(); ++i)
        EXPECT_FALSE(dynamic_cast<CharacterBot*>(M()->characters[i].get())->isMaster);
    ASSERT_TRUE(SkipChooser());
    // The snowy theme from the lobby's question.
    ASSERT_TRUE(Click("LobbyUI/ChoosThemeUI/BtnYes"));
    EXPECT_TRUE(M()->themes[1]->activeSelf());
    EXPECT_FALSE(M()->themes[0]->activeSelf());
    EXPECT_TRUE(M()->snowStorm->activeSelf());
    ASSERT_TRUE(Click("LobbyUI/BtnTapToPlay"));
    RunSeconds(3.0);
    ASSERT_EQ(M()->gameState, RaceState::Playing);
    for (auto& c : M()->characters) EXPECT_GT(c->transform()->position().z, 10.0f);
    HomeFromBar();
    auto quits = Events("corvid_level_lose");
    ASSERT_EQ(quits.size(), 1u);
    EXPECT_EQ(quits[0]["params"]["level"], 4);
    EXPECT_EQ(quits[0]["params"]["reason"], "quit");
}

TEST_F(HorseRacingRoadTest, LeavingWhileTheTutorialHoldsTimeStillLetsTimeRunAgain) {
    StartApp();
    Open(LEVEL_NAME::LVL_HORSE_RACING);
    ASSERT_TRUE(Click("LobbyUI/BtnTapToPlay"));
    ASSERT_TRUE(RunUntil([this] { return Active("FocusTut/TutText"); }, 4.0));
    ASSERT_EQ(E().time().timeScale, 0.0f);
    HomeFromBar();
    EXPECT_EQ(E().time().timeScale, 1.0f);
    EXPECT_EQ(Events("corvid_level_lose").size(), 1u);
}

}  // namespace
