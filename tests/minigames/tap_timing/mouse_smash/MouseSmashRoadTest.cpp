/*
 * Plays the mouse smash game from the first launch through a won tutorial, a lost second level and
 * an app restart. Helpers read the manager and the stored level afresh on each call, so they keep
 * working after a replay has rebuilt the scene. The test relies on that order: the win raises the
 * stored level, the replay opens it with bots, and the restart shows that it was kept.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/ui/UIChooseSkinAll.h"
#include "core/ui/UIGameWin.h"
#include "core/ui/UILoseNormal.h"
#include "engine/core/Engine.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "minigames/tap_timing/core/Player.h"
#include "minigames/tap_timing/mouse_smash/MouseSmashSceneBuilder.h"
#include "minigames/tap_timing/mouse_smash/MouseSmasherManager.h"
#include "tests/minigames/tap_timing/TapTimingRoadFixture.h"

namespace {

using namespace MiniGame::HorseRacing;
using SmashState = MiniGame::HorseRacing::GameState;

class MouseSmashRoadTest : public testsupport::TapTimingRoadTest {
protected:
    std::string CanvasName() const override { return "MouseSmashCanvas"; }
    MouseSmasherManager* M() { return MouseSmasherManager::Instance(); }
    int StoredLevel() { return E().prefs().GetInt(MouseSmashSceneBuilder::kLevelKey, 0); }
    // Seconds the mouse under the player's hammer has been up, or -1 when none is.
    double MouseUp() {
        // isOnRing tells whether a mouse is up, and timeGetHitBox holds the game time at which it
        // came up. The -1 keeps "no mouse" apart from a mouse that appeared this very frame, which
        // gives 0.
        Player* p = M()->playerHorse.get();
        if (!p->isOnRing) return -1;
        return E().time().time - p->timeGetHitBox;
    }
    // Taps once per mouse, 0.15 s after it came up: judged 0.3 s later, inside the nice window.
    void SmashEveryMouse(double maxSeconds) {
        bool tapped = false;
        // Each pass counts as one frame of 1/60 s, so maxSeconds bounds the loop even if the game
        // never leaves Playing.
        for (double t = 0; t < maxSeconds && M()->gameState == SmashState::Playing; t += 1.0 / 60.0) {
            double up = MouseUp();
            // Only a moment with no mouse up arms the next tap, which keeps one mouse from being
            // tapped twice. A tap at 0.15 s is judged at about 0.45 s.
            if (up < 0) tapped = false;
            if (up >= 0.15 && !tapped) {
                tapped = true;
                Tap();
            } else {
                RunFrames(1);
            }
        }
    }
};

TEST_F(MouseSmashRoadTest, TheTutorialIsWonByNiceSmashesThenTheBotsBeatAnIdlePlayerAndTheLevelIsKept) {
    StartApp();
    Open(LEVEL_NAME::LVL_MOUSE_SMASH);
    ASSERT_NE(M(), nullptr);
    EXPECT_EQ(M()->LevelNow(), 0);
    EXPECT_EQ(Find("LobbyUI/TxtLevel")->GetComponent<engine::Text>()->text(), "LEVEL 1");
    ASSERT_EQ(M()->characters.size(), 1u);  // the tutorial is played alone
    EXPECT_EQ(M()->cannon.size(), 1u);
    EXPECT_FALSE(M()->playerHorse->isShowTutorial);

    ASSERT_TRUE(Click("LobbyUI/BtnTapToPlay"));
    RunSeconds(1.1);
    ASSERT_EQ(M()->gameState, SmashState::Playing);
    ASSERT_EQ(Events("corvid_level_start").size(), 1u);
    EXPECT_EQ(Events("corvid_level_start")[0]["params"]["level"], 1);
    ASSERT_TRUE(RunUntil([this] { return Active("FocusTut/TutText"); }, 3.0));
    ASSERT_TRUE(Click("FocusTut/Focus/BtnTut"));
    EXPECT_EQ(E().time().timeScale, 1.0f);

    // 0.4 s after the first mouse came up the panel stops time; the tap there smashes it as a nice hit.
    ASSERT_TRUE(RunUntil([this] { return Active("TutorialPanel"); }, 6.0));
    EXPECT_EQ(E().time().timeScale, 0.0f);
    // The hammer needs 0.3 s to land, so a tap here is judged at about 0.7 s, the late end of the
    // nice window.
    EXPECT_NEAR(MouseUp(), 0.4, 0.02);
    ASSERT_TRUE(Click("TutorialPanel"));
    EXPECT_EQ(E().time().timeScale, 1.0f);
    EXPECT_EQ(M()->playerHorse->score, 0);  // the hammer is still coming down
    // Slightly longer than the 0.3 s swing, so the hit has been judged by the time the score is
    // read.
    RunSeconds(0.35);
    EXPECT_EQ(M()->playerHorse->score, 3);
    EXPECT_EQ(M()->playerHorse->scoreText->text(), "3");

    SmashEveryMouse(40);
    ASSERT_EQ(M()->gameState, SmashState::End);
    EXPECT_TRUE(Active("FinishText"));
    // The tutorial smash gave 3, so reaching 9 takes at least two more nice smashes of 3 points
    // each.
    EXPECT_GE(M()->playerHorse->score, 9);
    // An early or late smash scores 1, so a single one among nice hits would leave a remainder.
    EXPECT_EQ(M()->playerHorse->score % 3, 0);  // every smash was nice
    EXPECT_EQ(StoredLevel(), 1);
    RunSeconds(3.1);
    ASSERT_TRUE(M()->winUI->IsShow());
    ASSERT_EQ(Events("corvid_level_win").size(), 1u);
    EXPECT_EQ(Events("corvid_level_win")[0]["params"]["level"], 1);

    // Level 1: the chooser first, then all four racers; an idle player loses to the bots.
    RunSeconds(1.0);
    ASSERT_TRUE(ClickOn(M()->winUI->btnReplay->gameObject()));
    RunSeconds(2.5);
    ASSERT_NE(M(), nullptr);
    EXPECT_EQ(M()->LevelNow(), 1);
    EXPECT_EQ(M()->characters.size(), 4u);
    auto* chooser = E().FindObjectOfType<UIChooseSkinAll>();
    ASSERT_NE(chooser, nullptr);
    // Noted before the click, as the offered number is needed later: cast to AnimalRider, it gives
    // the expected names of both the player's model and the portrait sprite.
    int offered = chooser->numThemeTwo;
    EXPECT_GE(offered, 8);
    // The second skin must be free, so that the click picks it directly and the lobby can follow.
    ASSERT_TRUE(chooser->isFreeBtnTwo);
    ASSERT_TRUE(ClickOn(chooser->btnSkinTwo->gameObject()));
    RunSeconds(0.6);
    EXPECT_TRUE(Active("LobbyUI"));
    ASSERT_TRUE(M()->playerHorse->currentAnimalModel);
    EXPECT_EQ(M()->playerHorse->currentAnimalModel->name(),
              AnimalRiders::Name(static_cast<AnimalRider>(offered)));
    // Its portrait goes to the player's place on the score board.
    ASSERT_TRUE(M()->playerHorse->characterIcon && M()->playerHorse->characterIcon->sprite());
    EXPECT_EQ(M()->playerHorse->characterIcon->sprite()->name,
              "Animal_" + AnimalRiders::Name(static_cast<AnimalRider>(offered)));

    ASSERT_TRUE(Click("LobbyUI/BtnTapToPlay"));
    ASSERT_TRUE(RunUntil([this] { return M()->gameState == SmashState::End; }, 40));
    // No tap is made in this round, so the player must end on zero while the bots score.
    EXPECT_EQ(M()->playerHorse->score, 0);
    RunSeconds(3.1);
    ASSERT_TRUE(M()->loseUI->gameObject()->activeInHierarchy());
    ExpectLostToBot(2);
    // The loss leaves the stored level at 1, where the tutorial win had put it.
    EXPECT_EQ(StoredLevel(), 1);
    ASSERT_TRUE(ClickOn(M()->loseUI->btnNoThanks->gameObject()));
    RunSeconds(2.0);
    // Leaving must unload the game, so a single scene remains.
    EXPECT_EQ(E().scenes().sceneCount(), 1);

    // After the restart the level can only come from storage. The stored 1 counts from zero, so
    // the lobby shows "LEVEL 2".
    RestartApp();
    StartApp();
    EXPECT_EQ(StoredLevel(), 1);
    Open(LEVEL_NAME::LVL_MOUSE_SMASH);
    EXPECT_EQ(Find("LobbyUI/TxtLevel")->GetComponent<engine::Text>()->text(), "LEVEL 2");
}

}  // namespace
