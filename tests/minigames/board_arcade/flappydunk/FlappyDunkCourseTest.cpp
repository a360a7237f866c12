/*
 * Checks the flying-ball course: its tables for piece choice, colour and fire, and then the
 * running game's spawning, scoring, protection, saws and locks. The table tests call static
 * functions and need no app. The others call Open and then set sensor flags, counters or rewards
 * by hand, so that no ball has to be flown. A frame is run after such a change so the game can
 * react to it, and the outcome is read from the course, the manager and the shown texts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "core/game/GameManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "minigames/board_arcade/flappydunk/BallController.h"
#include "minigames/board_arcade/flappydunk/GameController.h"
#include "minigames/board_arcade/flappydunk/GameManager.h"
#include "minigames/board_arcade/flappydunk/Lock.h"
#include "minigames/board_arcade/flappydunk/ObjectPool.h"
#include "minigames/board_arcade/flappydunk/RingController.h"
#include "minigames/board_arcade/flappydunk/RingSensors.h"
#include "minigames/board_arcade/flappydunk/RotateObj.h"
#include "tests/support/game/MasterSceneFixture.h"

namespace fd = FlappyDunk::SamoLD;

namespace {

// A special piece comes up when the draw v lies strictly below the chance c; otherwise it is the
// plain piece 0. So v = 0.8 at c = 0.8 gives 0, while v = 0.77 gives 6, or 7 when a shield is
// already held.
TEST(FlappyDunkTables, PieceChoiceByDrawAndChance) {
    struct Case {
        float v, c;
        bool shield;
        int piece;
    };
    const Case cases[] = {
        {0.0f, 0.0f, false, 0},  {0.1f, 0.8f, false, 2},  {0.8f, 0.8f, false, 0},
        {0.3f, 0.8f, false, 3},  {0.6f, 0.8f, false, 4},  {0.7f, 0.8f, false, 5},
        {0.74f, 0.8f, false, 8}, {0.77f, 0.8f, false, 6}, {0.77f, 0.8f, true, 7},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fd::GameController::ChoosePiece(c.v, c.c, c.shield), c.piece) << c.v << " at " << c.c;
    // Rows: the first milestone is gentle, the tenth and beyond (and anything negative) the hardest.
    EXPECT_FLOAT_EQ(fd::GameController::MilestoneSettings(0).maxY, 3.0f);
    // No rotation in the first row is what lets the course test below expect untilted pieces, and
    // its height limit of 3 is the bound used there.
    EXPECT_FLOAT_EQ(fd::GameController::MilestoneSettings(0).maxRotation, 0.0f);
    EXPECT_FLOAT_EQ(fd::GameController::MilestoneSettings(9).chancePrefab, 0.5f);
    EXPECT_FLOAT_EQ(fd::GameController::MilestoneSettings(10).chancePrefab, 0.8f);
    // A negative milestone does not fall into the gentle first row but gets the full 90 degrees of
    // rotation.
    EXPECT_FLOAT_EQ(fd::GameController::MilestoneSettings(-1).maxRotation, 90.0f);
}

TEST(FlappyDunkTables, BallColourAndFireFollowTheReward) {
    struct Case {
        int reward;
        engine::Color color;
        float fire;
    };
    // The colour stops changing at 10 but the fire does not: 10 and 25 share the dark red, while
    // the lifetime goes from 1 to 2.
    const Case cases[] = {
        {1, {1, 1, 1, 1}, 0.0f},    {2, {1, 0.8f, 0.44f, 1}, 0.0f}, {3, {1, 0.67f, 0.26f, 1}, 0.2f},
        {5, {1, 0.5f, 0, 1}, 0.5f}, {10, {0.5f, 0, 0, 1}, 1.0f},    {25, {0.5f, 0, 0, 1}, 2.0f},
    };
    for (const Case& c : cases) {
        engine::Color got = fd::BallController::ColorForReward(c.reward);
        EXPECT_NEAR(got.r, c.color.r, 1e-4f) << c.reward;
        EXPECT_NEAR(got.g, c.color.g, 1e-4f) << c.reward;
        EXPECT_NEAR(got.b, c.color.b, 1e-4f) << c.reward;
        EXPECT_FLOAT_EQ(fd::BallController::FireLifetimeForReward(c.reward), c.fire) << c.reward;
    }
}

class FlappyDunkCourseTest : public testsupport::MasterSceneTest {
protected:
    // The singletons are read after the 2 s load. A failed ASSERT here ends Open but not the
    // calling test.
    void Open() {
        StartApp();
        GM()->LoadAddressbleLevel(static_cast<int>(LEVEL_NAME::LVL_FLAPPY_DUNK));
        RunSeconds(2.0);
        course = fd::GameController::instance.get();
        gm = fd::GameManager::instance.get();
        ASSERT_NE(course, nullptr);
        ASSERT_NE(gm, nullptr);
    }
    // The first ring of the front piece.
    fd::RingController* FrontRing() {
        // Passes over entries that are gone, inactive or without a ring, so the answer is the
        // first live ring in list order, or null if there is none.
        for (auto& piece : course->spawnedObjects)
            if (piece && piece->activeInHierarchy())
                if (auto* ring = piece->GetComponentInChildren<fd::RingController>()) return ring;
        return nullptr;
    }
    // One more piece after the last one.
    void Spawn() {
        // A position already used spawns nothing, so the new x is taken one spacing past the last
        // piece. The tests call this to have a fresh ring after one has been passed.
        course->SpawnObject(course->lastSpawnedObject->transform()->position().x + course->spawnOffsetX);
    }
    std::string Combo() { return course->textCombo->text(); }

    fd::GameController* course = nullptr;
    fd::GameManager* gm = nullptr;
};

TEST_F(FlappyDunkCourseTest, TheFirstMilestoneIsPlainUntiltedPiecesThenAMilestonePieceOpensTheNext) {
    Open();
    course->ClearData();
    // The cleared pieces leave the list one a frame.
    RunFrames(4);
    float x0 = course->originPosCamera.x + fd::GameController::kSpawnAhead;
    // These 19 calls bring the list to 21, so two pieces are already there after ClearData. That
    // is why the loop starts at slot 2.
    for (int i = 2; i <= 20; ++i) course->SpawnObject(x0 + course->spawnOffsetX * static_cast<float>(i));
    ASSERT_EQ(course->spawnedObjects.size(), 21u);
    int i = 0;
    for (auto& ref : course->spawnedObjects) {
        engine::SceneObject* piece = ref.get();
        engine::Vector3 at = piece->transform()->position();
        float tilt = piece->transform()->eulerAngles().z;
        // Folds a full turn to zero before comparing: a tilt of 360 gives 720 mod 360 = 0.
        EXPECT_NEAR(std::fmod(tilt + 360.0f, 360.0f), 0.0f, 1e-3f) << i;
        if (i == 0) {
            EXPECT_FLOAT_EQ(at.y, 0.0f);
        }
        // Twenty plain pieces, 0 to 19, make up the first milestone, and the piece at index 20
        // closes it and raises milestoneLevel to 1.
        if (i < 20) {
            EXPECT_NE(piece->name().find("Ring_Plain"), std::string::npos) << i << " " << piece->name();
            EXPECT_LE(std::fabs(at.y), 3.0f) << i;
        } else {
            EXPECT_NE(piece->name().find("Ring_Milestone"), std::string::npos) << piece->name();
            EXPECT_EQ(course->milestoneLevel, 1);
        }
        ++i;
    }
    // A position already used spawns nothing.
    course->SpawnObject(x0 + course->spawnOffsetX * 5.0f);
    EXPECT_EQ(course->spawnedObjects.size(), 21u);
}

TEST_F(FlappyDunkCourseTest, CleanPassesRaiseTheComboARimTouchResetsItAndAShieldTakesAPassFromBelow) {
    Open();
    // A clean drop from above: reward 2, "GREAT" over X2.
    fd::RingController* ring = FrontRing();
    ASSERT_NE(ring, nullptr);
    // Setting the sensor flag stands in for the ball passing from above, and the next frame picks
    // it up.
    ring->checkUpCollider->checkUp = true;
    RunFrames(1);
    // The reward is raised before it is added, so the very first clean pass already scores 2 and
    // not 1.
    EXPECT_EQ(course->score, 2);
    EXPECT_EQ(Combo(), "GREAT\nX2");
    EXPECT_EQ(course->textScore->text(), "2");
    // The word pops in from nothing past full size in 0.5 s, then fades while it shrinks, and goes.
    engine::Transform* word = course->textCombo->transform();
    // The peak is sampled frame by frame, because the size at the end of the pop would not show
    // that the word went past full size.
    float biggest = 0.0f;
    for (int i = 0; i < 30; ++i) {
        biggest = std::max(biggest, word->localScale().x);
        RunFrames(1);
    }
    EXPECT_GT(biggest, 1.15f);
    RunSeconds(0.25);
    EXPECT_TRUE(course->textCombo->gameObject()->activeSelf());
    EXPECT_LT(course->textCombo->color.a, 0.8f);
    EXPECT_LT(word->localScale().x, 1.0f);
    RunSeconds(0.3);
    EXPECT_FALSE(course->textCombo->gameObject()->activeSelf());

    // A pass after a rim touch scores 1: "GOOD" over X1.
    Spawn();
    ring = FrontRing();
    ASSERT_NE(ring, nullptr);
    // Both flags are set before the same frame, so the rim touch must be taken into account when
    // the pass is scored. The reward falls back to 1 and the score goes from 2 to 3.
    ring->checkBeforeCollider->checkBefore = true;
    ring->checkUpCollider->checkUp = true;
    RunFrames(1);
    EXPECT_EQ(course->score, 3);
    EXPECT_EQ(course->scoreReward, 1);
    EXPECT_EQ(Combo(), "GOOD\nX1");

    // Through a ring from below with a shield: the shield goes, the run goes on behind a 2 s window in
    // which a second pass from below only removes the ring.
    gm->isShield = true;
    Spawn();
    ring = FrontRing();
    ASSERT_NE(ring, nullptr);
    ring->checkDownCollider->checkDown = true;
    RunFrames(1);
    EXPECT_FALSE(gm->isShield);
    // isCollide marks the window of protection that opens when the shield is spent.
    EXPECT_TRUE(gm->isCollide);
    EXPECT_FALSE(gm->isLose);
    Spawn();
    ring = FrontRing();
    ASSERT_NE(ring, nullptr);
    // The object is kept because the ring is expected to be switched off by the pass, and
    // FrontRing would no longer find it.
    engine::SceneObject* passed = ring->gameObject();
    ring->checkDownCollider->checkDown = true;
    RunFrames(1);
    EXPECT_FALSE(passed->activeSelf());
    EXPECT_FALSE(gm->isLose);
    // Just over the 2 s window, so the protection must have ended.
    RunSeconds(2.1);
    EXPECT_FALSE(gm->isCollide);

    // With no protection left, the next pass from below loses the run.
    Spawn();
    ring = FrontRing();
    ASSERT_NE(ring, nullptr);
    ring->checkDownCollider->checkDown = true;
    RunFrames(1);
    EXPECT_TRUE(gm->isLose);
}

// The bonus piece's two rings: a clean pass through the fever ring adds 5 to the reward, through the score
// ring it doubles the reward; the pass scores the new reward.
TEST_F(FlappyDunkCourseTest, AFeverRingAddsFiveToTheRewardAndAScoreRingDoublesIt) {
    Open();
    // Takes a bonus piece from the pool and returns its ring of the wanted kind, or null. The
    // piece is found by prefab name, so the order of the prefab list does not matter. It is placed
    // 40 units past the last piece, clear of the others.
    auto bonusRing = [this](bool fever) -> fd::RingController* {
        for (const auto& entry : course->objectPrefabs) {
            if (entry.objectPrefab->name != "Ring_Bonus") continue;
            engine::SceneObject* piece = course->objectPool->GetObjectFromPool(entry.objectPrefab);
            if (!piece) return nullptr;
            piece->transform()->SetParent(course->transform(), true);
            piece->transform()->setPosition(
                {course->lastSpawnedObject->transform()->position().x + 40, 0, 0});
            for (auto* ring : piece->GetComponentsInChildren<fd::RingController>())
                if (fever ? ring->isRingFever : ring->isRingScore) return ring;
        }
        return nullptr;
    };
    // Fever gives 1 + 5 = 6 and 4 + 5 = 9, and score gives 3 * 2 = 6 and 1 * 2 = 2. The usual step
    // up for a clean pass is not added on top.
    struct Case {
        bool fever;
        int rewardBefore, rewardAfter;
        const char* combo;
    } cases[] = {{true, 1, 6, "SUPER!\nX6"},
                 {false, 3, 6, "SUPER!\nX6"},
                 {true, 4, 9, "BRILLIANT!\nX9"},
                 {false, 1, 2, "GREAT\nX2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.combo);
        fd::RingController* ring = bonusRing(c.fever);
        ASSERT_NE(ring, nullptr);
        // Setting the reward by hand keeps the cases independent of each other, while the score
        // runs on and is compared by its increase.
        course->scoreReward = c.rewardBefore;
        int score = course->score;
        ring->checkUpCollider->checkUp = true;
        RunFrames(1);
        EXPECT_EQ(course->scoreReward, c.rewardAfter);
        EXPECT_EQ(course->score, score + c.rewardAfter);
        EXPECT_EQ(Combo(), c.combo);
        RunFrames(2);  // the piece goes back to the pool
    }
}

TEST_F(FlappyDunkCourseTest, ThreeHeartsMakeASpareLifeThatTakesTheNextHitAndLeavesNoHearts) {
    Open();
    // The hearts are turned into a life during the next frame, which also sets the count back to
    // 0.
    gm->heartNum = 3;
    RunFrames(1);
    EXPECT_TRUE(gm->isLife);
    EXPECT_EQ(gm->heartNum, 0);
    // The hit uses up the spare life instead of ending the run, and opens the same window of
    // protection as a spent shield.
    gm->TakeHit();
    EXPECT_FALSE(gm->isLife);
    EXPECT_FALSE(gm->isLose);
    EXPECT_TRUE(gm->isCollide);
    EXPECT_EQ(gm->heartCountText->text(), "0/3");
}

TEST_F(FlappyDunkCourseTest, ASawTurnsOnceASecondWithItsLoopSoundAndFallsSilentWhenPutAway) {
    Open();
    // Relies on the prefab at index 2 being one with a saw, so reordering the list breaks this
    // test.
    engine::SceneObject* piece = course->objectPool->GetObjectFromPool(course->objectPrefabs[2].objectPrefab);
    ASSERT_NE(piece, nullptr);
    auto* saw = piece->GetComponentInChildren<fd::RotateObj>();
    ASSERT_NE(saw, nullptr);
    ASSERT_TRUE(saw->sawSound);
    EXPECT_TRUE(saw->sawSound->isPlaying());
    RunSeconds(0.25);
    // A full turn a second is 90 degrees in 0.25 s. Clockwise is negative, so -90 reads as 270,
    // with 3 degrees allowed for frame timing.
    EXPECT_NEAR(saw->transform()->localEulerAngles().z, 270.0f, 3.0f) << "a quarter turn clockwise in 0.25 s";
    course->objectPool->ReturnObjectToPool(piece);
    EXPECT_FALSE(saw->sawSound->isPlaying());
}

TEST_F(FlappyDunkCourseTest, ALockOpensWithItsTwoSoundsFallsAwayAndIsWholeAgainWhenThePieceComesBack) {
    Open();
    engine::SceneObject* piece = course->objectPool->GetObjectFromPool(course->objectPrefabs[5].objectPrefab);
    ASSERT_NE(piece, nullptr);
    auto* lock = piece->GetComponentInChildren<fd::Lock>();
    ASSERT_NE(lock, nullptr);
    engine::AudioSystem& audio = E().System<engine::AudioSystem>();
    // Sound starts add up over the run, so the counts before the touch are the baseline.
    int items = audio.CountStarts("FlappyDunkGetItem");
    int chains = audio.CountStarts("BreakChain");
    // The handler is called directly with a null collider, so it must work without reading its
    // argument.
    lock->OnTriggerEnter2D(nullptr);
    EXPECT_EQ(audio.CountStarts("FlappyDunkGetItem"), items + 1);
    EXPECT_EQ(audio.CountStarts("BreakChain"), chains + 1);
    EXPECT_TRUE(lock->switchOn->activeSelf());
    EXPECT_FALSE(lock->switchOff->activeSelf());
    lock->OnTriggerEnter2D(nullptr);
    EXPECT_EQ(audio.CountStarts("BreakChain"), chains + 1) << "an open lock stays open";
    // Runs slightly past the opening time, so the falling lock has been switched off.
    RunSeconds(fd::Lock::kOpenTime + 0.05f);
    EXPECT_FALSE(lock->ringLock->activeSelf()) << "the lock has fallen away";
    course->objectPool->ReturnObjectToPool(piece);
    // Going through the pool must undo the opening. The lock is looked up again from the piece
    // handed out, which need not be assumed to be the same object.
    piece = course->objectPool->GetObjectFromPool(course->objectPrefabs[5].objectPrefab);
    lock = piece->GetComponentInChildren<fd::Lock>();
    EXPECT_TRUE(lock->ringLock->activeSelf());
    EXPECT_TRUE(lock->switchOff->activeSelf());
    EXPECT_FALSE(lock->switchOn->activeSelf());
}

}  // namespace
