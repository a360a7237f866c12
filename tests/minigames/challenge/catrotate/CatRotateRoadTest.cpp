/*
 * Plays the rhythm dance from the hub tile and from the challenge sequence, checking the tutorial
 * pause, the judgement of taps, the hearts, the level progress and the end screens. The tests tap
 * through the pointer and read the results from the controller, the stored preferences and the
 * reported events. Waits for a note poll the head of the controller's note list, so taps are timed
 * by a note's position rather than by the clock. A tap starts the dance; the tests that play on
 * past level 0 close the skin chooser first.
 */
#include <gtest/gtest.h>

#include "core/ui/UIChooseSkinAll.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "minigames/challenge/catrotate/CatRotateController.h"
#include "minigames/challenge/catrotate/PointTap.h"
#include "minigames/challenge/catrotate/TapTapCat.h"
#include "minigames/challenge/catrotate/UICatRotate.h"
#include "tests/minigames/challenge/ChallengeTileTest.h"

namespace {

using Challenge::CatRotate::CatRotateController;
using Challenge::CatRotate::PointTap;
using Challenge::CatRotate::TapTapCat;

TEST(CatRotateLaneTest, LevelsSetTheDifficultyAndTheDifficultyTheSpawnIntervals) {
    // The row is indexed by level. Difficulty does not simply rise with it: level 8 expects 3, yet
    // level 9 falls back to 1.
    const int difficulty[] = {0, 1, 1, 2, 1, 2, 1, 2, 3, 1, 2};  // levels 0..10
    for (int level = 0; level <= 10; ++level)
        EXPECT_EQ(TapTapCat::DifficultyOf(level), difficulty[level]) << level;
    // Both sides of a limit are covered: at difficulty 1, 0.5 still gives 1.6 seconds while 0.51
    // gives 1.2. Difficulty 5 checks that values above 3 work too.
    struct Case {
        int difficulty;
        float v, seconds;
    } cases[] = {{0, 0.9f, 1.6f},  {1, 0.5f, 1.6f}, {1, 0.51f, 1.2f}, {2, 0.3f, 1.0f}, {2, 0.6f, 1.2f},
                 {2, 0.61f, 1.6f}, {3, 0.5f, 1.0f}, {3, 0.7f, 1.4f},  {5, 0.1f, 1.0f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(TapTapCat::SpawnInterval(c.difficulty, c.v), c.seconds) << c.difficulty << " " << c.v;
}

class CatRotateRoadTest : public testsupport::ChallengeTileTest {
protected:
    CatRotateController* C() { return Find<CatRotateController>(); }
    // Null while the list is empty, so a polling condition must test for it before reading a
    // position.
    PointTap* Front() {
        auto& list = C()->tapTapCat->ListPointsTap;
        return list.empty() ? nullptr : list.front().get();
    }
    // Taps when the oldest note is within [from, to) of the ring, on the way in.
    void TapNoteAt(float from, float to) {
        // Positions are only looked at between frames, so the window must be wider than a note's
        // step in one frame. On a timeout the assertion leaves just this helper: no tap is made
        // and the calling test runs on.
        ASSERT_TRUE(RunUntil(
            [&] {
                PointTap* n = Front();
                if (!n) return false;
                float x = n->transform()->localPosition().x;
                return x >= from && x < to;
            },
            8.0));
        TapWorld();
    }
    int Hearts() { return C()->uICatRotate->numHeartNow; }
};

TEST_F(CatRotateRoadTest, FirstPlayPausesForTheTutorialThenScoresPerfectAndGreatAndFiveMissesLose) {
    StartApp();
    ClickTile("catrotate", "Cat Rhythm");
    CatRotateController* c = C();
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->objTut->activeInHierarchy());
    EXPECT_FALSE(Active("UIChooseSkinAll"));  // no chooser before the first win
    EXPECT_FALSE(c->doScaleBegin[0].IsPlaying());
    EXPECT_FALSE(c->dotweenReset[0].IsPlaying());
    TapWorld();
    EXPECT_TRUE(c->isBeginDance);
    EXPECT_FALSE(c->objTut->activeInHierarchy());
    // The floor pulses and the DJ nods while the dance runs.
    EXPECT_TRUE(c->doScaleBegin[0].IsPlaying());
    EXPECT_TRUE(c->dotweenReset[0].IsPlaying());
    // Taps before the pause do nothing.
    RunSeconds(1.0);
    TapWorld();
    EXPECT_EQ(c->numScoreNow, 0);
    // The two waits put this 2.6 seconds after the starting tap, by when the tutorial has set the
    // time scale to 0.
    RunSeconds(1.6);
    EXPECT_EQ(E().time().timeScale, 0.0f);
    EXPECT_TRUE(c->objTut->activeInHierarchy());
    // Frames keep running during the pause, so an unchanged numTime shows that the dance clock
    // itself stands still.
    float frozen = c->numTime;
    RunSeconds(1.0);
    EXPECT_EQ(c->numTime, frozen);
    // The next tap resumes and is judged like any other.
    TapWorld();
    EXPECT_EQ(E().time().timeScale, 1.0f);
    EXPECT_FALSE(c->objTut->activeInHierarchy());

    TapNoteAt(-0.05f, 0.05f);
    // The combo counts the tap being judged, so the first perfect pays 1 * 5 + 5.
    EXPECT_EQ(c->numScoreNow, 10);  // first perfect
    TapNoteAt(0.2f, 0.4f);
    EXPECT_EQ(c->numScoreNow, 21);  // great at combo 2: 2 * 3 + 5
    EXPECT_EQ(c->numPerfectCombo, 2);
    // Every later note slides past: five hearts, then the loss.
    ASSERT_TRUE(RunUntil([&] { return c->isEndDance; }, 20.0));
    EXPECT_EQ(Hearts(), 0);
    // Misses reset the combo but take no points away, and the lost run still stores its 21 as the
    // high score.
    EXPECT_EQ(c->numPerfectCombo, 0);
    EXPECT_EQ(c->numScoreNow, 21);
    EXPECT_FALSE(c->doScaleBegin[0].IsPlaying());
    EXPECT_FALSE(c->dotweenReset[0].IsPlaying());
    RunSeconds(2.1);
    EXPECT_TRUE(Active("UILoseHighscore"));
    EXPECT_EQ(E().prefs().GetInt("Highscore_CatRotate", 0), 21);
    EXPECT_EQ(E().prefs().GetInt("level_cat_rotate", 0), 0);
    ExpectOneEvent("corvid_level_lose", 1, "catrotate");
    engine::UiDriver(E()).Click("ChallengeCanvas/UILoseHighscore/BtnNoThanks");
    RunSeconds(1.5);
    EXPECT_EQ(E().scenes().sceneCount(), 1);
}

TEST_F(CatRotateRoadTest, SurvivingTheDanceWinsRaisesTheLevelAndTheNextRunOffersTheSkinChooser) {
    StartApp();
    ClickTile("catrotate", "Cat Rhythm");
    CatRotateController* c = C();
    ASSERT_NE(c, nullptr);
    TapWorld();
    RunSeconds(2.6);
    TapWorld();  // out of the tutorial pause
    // Every note judged as it reaches the ring, until the time runs out.
    while (!c->isEndDance) {
        // A tap below 0.3 on the way in falls inside the 0.48 window, so it scores at least a
        // great. The end of the dance also ends the wait, and the flag is then read again so that
        // no tap follows it.
        bool found = RunUntil(
            [&] {
                PointTap* n = Front();
                return c->isEndDance || (n && n->transform()->localPosition().x < 0.3f);
            },
            30.0);
        ASSERT_TRUE(found);
        if (!c->isEndDance) TapWorld();
    }
    // A loss sets isEndDance as well; the hearts left over tell that this run was won.
    EXPECT_GT(Hearts(), 0);
    EXPECT_EQ(E().prefs().GetInt("level_cat_rotate", 0), 1);
    RunSeconds(1.9);
    EXPECT_FALSE(Active("UIGameWin"));
    RunSeconds(0.3);
    EXPECT_TRUE(Active("UIGameWin"));
    ExpectOneEvent("corvid_level_win", 1);
    EXPECT_EQ(E().prefs().GetInt("Highscore_CatRotate", 0), c->numScoreNow);
    HomeFrom("UIGameWin");

    RestartApp();
    StartApp();
    ClickTile("catrotate", "Cat Rhythm");
    // The restart replaced the app, so the controller has to be looked up again; the old pointer
    // belongs to the earlier scene.
    c = C();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->numLevelNow, 1);
    EXPECT_EQ(c->tapTapCat->numDifficulty, 1);
    EXPECT_FALSE(c->objTut->activeInHierarchy());
    EXPECT_TRUE(Active("UIChooseSkinAll"));
    EXPECT_EQ(c->txtHighscore->text(), "HIGHSCORE: " + std::to_string(c->numHighScore));
    EXPECT_GT(c->numHighScore, 0);
}

TEST_F(CatRotateRoadTest, LeavingDuringTheTutorialPauseGivesTheAppItsTimeBack) {
    StartApp();
    ClickTile("catrotate", "Cat Rhythm");
    TapWorld();
    RunSeconds(2.7);
    // Stops the test if the pause has not begun, since a time scale that was still 1 would let the
    // last check pass without proving anything.
    ASSERT_EQ(E().time().timeScale, 0.0f);
    HomeFromBar();
    EXPECT_EQ(E().time().timeScale, 1.0f);
}

TEST_F(CatRotateRoadTest, ChallengePlayIsTheSameDanceAndItsWinMovesTheSequenceOn) {
    StartApp();
    // Stored before the scene opens, so that the dance starts at level 3, which maps to difficulty
    // 2.
    E().prefs().SetInt("level_cat_rotate", 3);  // past the tutorial
    StartChallengeOf("catrotate");
    CatRotateController* c = C();
    ASSERT_NE(c, nullptr);
    int level = GM()->LevelDisplay;
    EXPECT_EQ(c->tapTapCat->numDifficulty, 2);
    engine::UiDriver(E()).Click("ChallengeCanvas/UIChooseSkinAll/BtnClose");
    RunSeconds(1.0);
    TapWorld();
    while (!c->isEndDance) {
        ASSERT_TRUE(RunUntil(
            [&] {
                PointTap* n = Front();
                return c->isEndDance || (n && n->transform()->localPosition().x < 0.3f);
            },
            30.0));
        if (!c->isEndDance) TapWorld();
    }
    RunSeconds(2.2);
    EXPECT_TRUE(Active("UIGameWin"));
    EXPECT_EQ(GM()->LevelDisplay, level + 1);
    EXPECT_EQ(E().prefs().GetInt("level_cat_rotate", 0), 4);
}

// A tap judges the oldest note by its distance from the ring: strictly inside 0.1 a perfect, strictly inside
// 0.48 a great, otherwise nothing.
TEST_F(CatRotateRoadTest, TheJudgementWindowsArePointOneForPerfectAndPointFourEightForGreat) {
    StartApp();
    E().prefs().SetInt("level_cat_rotate", 3);  // past the tutorial
    ClickTile("catrotate", "Cat Rhythm");
    CatRotateController* c = C();
    ASSERT_NE(c, nullptr);
    engine::UiDriver(E()).Click("ChallengeCanvas/UIChooseSkinAll/BtnClose");
    RunSeconds(1.0);
    TapWorld();
    enum class Verdict { Perfect, Great, None };
    // The None case stands last because its note stays at the head of the list, and a case after
    // it would first have to wait for that note to leave. The limits 0.1 and 0.48 themselves fall
    // to the outer verdict.
    struct Case {
        float x;
        Verdict verdict;
    } cases[] = {{0.05f, Verdict::Perfect}, {-0.09f, Verdict::Perfect}, {0.1f, Verdict::Great},
                 {-0.1f, Verdict::Great},   {0.15f, Verdict::Great},    {-0.3f, Verdict::Great},
                 {0.47f, Verdict::Great},   {0.48f, Verdict::None}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.x);
        // A note that has just come in, still far from the ring, is put at the distance under test.
        ASSERT_TRUE(RunUntil(
            [&] {
                PointTap* n = Front();
                return n && n->transform()->localPosition().x > 1.0f;
            },
            8.0));
        PointTap* note = Front();
        engine::Vector3 at = note->transform()->localPosition();
        note->transform()->setLocalPosition({k.x, at.y, at.z});
        // Taken anew for each case, as perfects and greats both raise the combo: a perfect adds 10
        // at combo 0 and 15 at combo 1, a great adds 14 at combo 2.
        int score = c->numScoreNow;
        int combo = c->numPerfectCombo;
        TapWorld();
        switch (k.verdict) {
            case Verdict::Perfect:
                EXPECT_EQ(c->numScoreNow, score + (combo + 1) * 5 + 5);
                break;
            case Verdict::Great:
                EXPECT_EQ(c->numScoreNow, score + (combo + 1) * 3 + 5);
                break;
            case Verdict::None:
                EXPECT_EQ(c->numScoreNow, score);
                EXPECT_EQ(Front(), note);  // still on its way
                break;
        }
    }
}

}  // namespace
