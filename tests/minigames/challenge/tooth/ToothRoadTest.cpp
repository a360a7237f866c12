/*
 * Plays the tooth-pressing minigame through the app: pressing all the good teeth wins, and
 * pressing the one bad tooth snaps the mouth shut. A table test pins where the tutorial hand
 * stands; the scene tests follow a tutorial play, a later free play, two challenges and a change
 * of animal. The helpers turn a tooth index into a screen tap and read numRandom to avoid the bad
 * tooth. Saved values link the runs: TutTooth marks the tutorial as won and NumTooth holds the
 * next bad tooth, so tests set them after the app starts but before the game opens.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/game/GameManager.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/CanvasGroup.h"
#include "minigames/challenge/tooth/AnimalChange.h"
#include "minigames/challenge/tooth/AnimalTooth.h"
#include "minigames/challenge/tooth/ToothAll.h"
#include "tests/minigames/challenge/ChallengeTileTest.h"

namespace {

using Challenge::Tooth::AnimalTooth;

// The mirror of a tooth is count - 1 - bad: for 6 teeth with 2 bad it is 3, for 5 with 4 bad it is
// 0. When that is the bad tooth itself the hand moves one on, so 5 with 2 bad gives 3. A single
// tooth has no neighbour and the hand stays on 0.
TEST(ToothHandTest, TheHandStandsOnTheMirrorToothOrTheNextGoodOneInTheMiddleOfAnOddRow) {
    struct Case {
        int count, bad, hand;
    } cases[] = {
        {5, 1, 3}, {5, 2, 3},  // the middle of five: the mirror is the bad tooth itself
        {5, 4, 0}, {6, 2, 3}, {6, 5, 0}, {3, 1, 2}, {1, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AnimalTooth::TutTooth(c.count, c.bad), c.hand) << c.count << " teeth, bad " << c.bad;
}

class ToothRoadTest : public testsupport::ChallengeTileTest {
protected:
    // Looked up at each call, so the helpers work on the game now open and not on one closed
    // earlier.
    AnimalTooth* T() { return Find<AnimalTooth>(); }
    engine::Vector2 ScreenOf(int tooth) {
        // Uses the tooth's present position, so a tooth that has sunk is tapped where it now
        // stands.
        engine::Vector3 p = T()->mainCamera->WorldToScreenPoint(
            T()->toothAll->spriteTooths[static_cast<size_t>(tooth)]->transform()->position());
        return {p.x, p.y};
    }
    void PressTooth(int tooth) {
        TapWorld(ScreenOf(tooth));
        // Gives the game a frame to act on the tap before the caller reads the result.
        RunFrames(1);
    }
    // Every good tooth but one: the win waits for the last.
    void PressGoodTeeth(int leave) {
        // Walks from the highest index down, skipping the bad tooth and the first leave good ones.
        // With 6 teeth, 2 bad and leave 1, it spares 5 and presses 4, 3, 1 and 0.
        AnimalTooth* t = T();
        int left = leave;
        for (int i = t->toothAll->Count() - 1; i >= 0; --i) {
            if (i == t->numRandom) continue;
            if (left > 0) {
                --left;
                continue;
            }
            PressTooth(i);
        }
    }
    // Presses the lowest good tooth that still has its collider, which is how an unpressed tooth
    // is told from a pressed one. With none left it does nothing.
    void PressLastGood() {
        AnimalTooth* t = T();
        for (int i = 0; i < t->toothAll->Count(); ++i)
            if (i != t->numRandom && t->toothAll->box2D[static_cast<size_t>(i)]) {
                PressTooth(i);
                return;
            }
    }
};

TEST_F(ToothRoadTest, TheTutorialPlayIsWonByTheGoodTeethThenASnapStartsANewTryWithTheSameBadTooth) {
    StartApp();
    // Has to come before the tile is clicked, as the game takes its bad tooth from this value when
    // it opens.
    E().prefs().SetInt("NumTooth", 2);
    ClickTile("tooth", "Animal Tooth");
    AnimalTooth* t = T();
    ASSERT_NE(t, nullptr);
    EXPECT_FALSE(Active("MissionTime"));
    EXPECT_FALSE(Active("UIChooseSkinAll"));
    EXPECT_EQ(t->numRandom, 2);
    ASSERT_TRUE(t->objTut->activeInHierarchy());
    // Six teeth with 2 bad put the hand on the mirror tooth, 6 - 1 - 2 = 3.
    EXPECT_NEAR(t->objTut->transform()->position().x, t->toothAll->spriteTooths[3]->transform()->position().x,
                0.01f);

    // A pressed tooth sinks and cannot count twice; the hint text fades out over half a second.
    float y = t->toothAll->spriteTooths[0]->transform()->position().y;
    EXPECT_TRUE(Active("ObjTextTut"));
    PressTooth(0);
    RunSeconds(0.25);
    EXPECT_TRUE(Active("ObjTextTut"));
    EXPECT_GT(t->doFadeTut->alpha(), 0.0f);
    EXPECT_LT(t->doFadeTut->alpha(), 0.5f);
    RunSeconds(0.35);
    EXPECT_FALSE(Active("ObjTextTut"));
    PressTooth(0);
    EXPECT_EQ(t->numCount, 1);
    EXPECT_NEAR(t->toothAll->spriteTooths[0]->transform()->position().y, y - 0.42f, 0.01f);
    EXPECT_FALSE(t->objTut->activeInHierarchy());
    PressGoodTeeth(1);
    // Tooth 0 was already counted and its repeated press adds nothing, so 4, 3 and 1 bring the
    // count from 1 to 4. Tooth 5 is left.
    EXPECT_EQ(t->numCount, 4);
    // Longer than the 1.6 s the win screen is given below, so its absence shows that no win is
    // pending.
    RunSeconds(2.0);
    EXPECT_FALSE(Active("UIGameWin"));
    PressLastGood();
    // The win and the next bad tooth are kept at once, before the win screen.
    EXPECT_FALSE(Active("UIGameWin"));
    EXPECT_EQ(E().prefs().GetInt("TutTooth", 0), 1);
    RunSeconds(1.6);
    EXPECT_TRUE(Active("UIGameWin"));
    // The next bad tooth is drawn at random, so only its range, 0 to 5, can be checked.
    int next = E().prefs().GetInt("NumTooth", -1);
    EXPECT_GE(next, 0);
    EXPECT_LT(next, 6);
    auto starts = Events("corvid_level_start");
    ASSERT_FALSE(starts.empty());
    EXPECT_EQ(starts.back()["params"]["mode_play"], "tooth");
    EXPECT_EQ(starts.back()["params"]["level"], 1);
    ExpectOneEvent("corvid_level_win", 1);
    HomeFrom("UIGameWin");

    // After the first win the chooser opens, and the bad tooth no longer shows.
    E().prefs().SetInt("NumTooth", 4);
    ClickTile("tooth", "Animal Tooth");
    t = T();
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(Active("UIChooseSkinAll"));
    EXPECT_FALSE(t->objTut->activeInHierarchy());
    PressTooth(1);
    EXPECT_EQ(t->numCount, 0);  // the chooser is in the way
    engine::UiDriver(E()).Click("ChallengeCanvas/UIChooseSkinAll/BtnClose");
    RunSeconds(0.5);
    EXPECT_FALSE(Active("UIChooseSkinAll"));
    EXPECT_EQ(t->toothAll->spriteTooths[4]->sprite, t->toothAll->spriteTooths[0]->sprite);
    // A good tooth goes first so that the count is 1 when the snap comes; the 0 read afterwards
    // then proves a real reset.
    PressTooth(1);
    PressTooth(4);
    EXPECT_FALSE(t->toothAll->gameObject()->activeInHierarchy());
    EXPECT_TRUE(t->animalChange->objAnimalClose->activeInHierarchy());
    EXPECT_TRUE(t->fxCrack->isPlaying());  // the snap's splinters
    RunSeconds(1.2);
    EXPECT_TRUE(t->toothAll->gameObject()->activeInHierarchy());
    EXPECT_EQ(t->numRandom, 4);
    EXPECT_EQ(t->numCount, 0);
    // A snap keeps the saved bad tooth; only a win draws another.
    EXPECT_EQ(E().prefs().GetInt("NumTooth", -1), 4);
    EXPECT_FALSE(Active("UILoseNormal"));
    HomeFromBar();

    RestartApp();
    StartApp();
    ClickTile("tooth", "Animal Tooth");
    EXPECT_TRUE(Active("UIChooseSkinAll"));
    EXPECT_EQ(E().prefs().GetInt("TutTooth", 0), 1);
}

TEST_F(ToothRoadTest, AChallengeIsWonByAllGoodTeethALaterTimeOutChangesNothingAndASnapLoses) {
    StartApp();
    // Marks the tutorial as already won, so the challenge starts as an ordinary play.
    E().prefs().SetInt("TutTooth", 1);
    StartChallengeOf("tooth");
    AnimalTooth* t = T();
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(Active("MissionTime"));
    // In CHALLENGE the bad tooth shows its decay.
    EXPECT_NE(t->toothAll->spriteTooths[static_cast<size_t>(t->numRandom)]->sprite,
              t->toothAll->spriteTooths[static_cast<size_t>((t->numRandom + 1) % 6)]->sprite);
    int level = GM()->LevelDisplay;
    PressGoodTeeth(0);
    RunSeconds(1.6);
    EXPECT_TRUE(Active("UIGameWin"));
    EXPECT_EQ(GM()->LevelDisplay, level + 1);
    // Lets the challenge's countdown run out behind the win screen, where it must neither open the
    // lose screen nor log a loss.
    RunSeconds(10.0);
    EXPECT_FALSE(Active("UIGameLose"));
    EXPECT_TRUE(Events("corvid_level_lose").empty());
    EXPECT_TRUE(Events("corvid_level_win").empty());
    HomeFrom("UIGameWin");

    StartChallengeOf("tooth");
    t = T();
    ASSERT_NE(t, nullptr);
    PressTooth(t->numRandom);
    EXPECT_TRUE(t->animalChange->objAnimalClose->activeInHierarchy());
    RunSeconds(1.2);
    EXPECT_TRUE(Active("UIGameLose"));
    auto loses = Events("corvid_level_lose");
    ASSERT_EQ(loses.size(), 1u);
    EXPECT_EQ(loses[0]["params"]["mode_play"], "tooth");
}

TEST_F(ToothRoadTest, TheCoreHorizontalChoiceBringsItsAnimalWithAFreshRowOfTeeth) {
    StartApp();
    ClickTile("tooth", "Animal Tooth");
    AnimalTooth* t = T();
    ASSERT_NE(t, nullptr);
    // Any good tooth will do: 0, or 1 when 0 is the bad one. The count of 1 gives the change of
    // animal something to clear.
    PressTooth(t->numRandom == 0 ? 1 : 0);
    ASSERT_EQ(t->numCount, 1);
    for (int choice : {2, 5}) {  // 5 wraps round the four animals to the second
        // ChangeChooseAnimal takes no argument and picks up the choice from this shared field, so
        // the field must be set first. Choice 5 becomes 5 % 4 = 1, the second animal.
        GM()->numChooseHorizontal = choice;
        t->ChangeChooseAnimal();
        RunFrames(2);
        const char* want = choice == 2 ? "Animal_Shark" : "Animal_Hippo";
        ASSERT_NE(t->animalChange.get(), nullptr);
        EXPECT_EQ(t->animalChange->gameObject()->name(), want);
        EXPECT_TRUE(t->animalChange->objAnimalOpen->activeInHierarchy()) << want;
        EXPECT_EQ(t->numCount, 0) << "a fresh row: nothing pressed yet";
        int found = 0;
        // Counts only animals active in the scene, so one that is merely hidden does not fail the
        // check.
        for (auto* a : E().FindObjectsOfType<Challenge::Tooth::AnimalChange>())
            found += a->gameObject()->activeInHierarchy();
        EXPECT_EQ(found, 1) << "one animal on screen";
    }
}

}  // namespace
