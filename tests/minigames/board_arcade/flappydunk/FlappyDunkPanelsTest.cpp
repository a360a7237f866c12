/*
 * Checks what surrounds the flying-ball course: the lose, menu and win panels, the glow on rings,
 * the heart that trails the ball and the ball's fire. Two tests work on static functions alone,
 * and the rest open the minigame first. Panels are shown by code and closed by clicks, with the
 * course's blockInput flag followed throughout. The effects are driven by setting scoreReward or
 * moving the ball, then running time and reading which objects, particles and sounds are active.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/game/GameManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "minigames/board_arcade/flappydunk/BallController.h"
#include "minigames/board_arcade/flappydunk/GameController.h"
#include "minigames/board_arcade/flappydunk/GameManager.h"
#include "minigames/board_arcade/flappydunk/HeartFlyController.h"
#include "minigames/board_arcade/flappydunk/LosePopup.h"
#include "minigames/board_arcade/flappydunk/MenuPopup.h"
#include "minigames/board_arcade/flappydunk/ParticalBall.h"
#include "minigames/board_arcade/flappydunk/ParticalRing.h"
#include "minigames/board_arcade/flappydunk/RingController.h"
#include "minigames/board_arcade/flappydunk/WinPopup.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SceneFind.h"
#include "tests/support/game/MasterSceneFixture.h"

namespace fd = FlappyDunk::SamoLD;

namespace {

// Tiers replace each other rather than add up: 3 to 4 light the first effect, 5 to 9 the second
// and 10 to 19 the third. From 20 on all are lit.
TEST(FlappyDunkRingGlow, EachRewardTierShowsItsOwnEffectAndTwentyShowsThemAll) {
    struct Case {
        int reward;
        std::vector<bool> shown;
    };
    const Case cases[] = {
        {1, {false, false, false}}, {2, {false, false, false}}, {3, {true, false, false}},
        {4, {true, false, false}},  {5, {false, true, false}},  {9, {false, true, false}},
        {10, {false, false, true}}, {19, {false, false, true}}, {20, {true, true, true}},
    };
    for (const Case& c : cases) EXPECT_EQ(fd::ParticalRing::Shown(c.reward, 3), c.shown) << c.reward;
    // The second argument sets the length of the result, so a ring with four effects gets four
    // entries.
    EXPECT_EQ(fd::ParticalRing::Shown(25, 4), (std::vector<bool>{true, true, true, true}));
}

TEST(FlappyDunkBallColour, TheBallWarmsFromWhiteToDarkRedWithTheReward) {
    struct Case {
        int reward;
        float r, g, b;
    };
    // The colour is capped at 10, so 30 gives the same dark red.
    for (Case c : {Case{1, 1, 1, 1}, Case{2, 1, 0.8f, 0.44f}, Case{5, 1, 0.5f, 0}, Case{7, 1, 0.1f, 0},
                   Case{10, 0.5f, 0, 0}, Case{30, 0.5f, 0, 0}}) {
        engine::Color color = fd::BallController::ColorForReward(c.reward);
        EXPECT_NEAR(color.r, c.r, 1e-4f) << c.reward;
        EXPECT_NEAR(color.g, c.g, 1e-4f) << c.reward;
        EXPECT_NEAR(color.b, c.b, 1e-4f) << c.reward;
    }
}

class FlappyDunkPanelsTest : public testsupport::MasterSceneTest {
protected:
    // Leaves the game at its start popup; a test that needs a started run clicks the start button
    // itself.
    void Open() {
        StartApp();
        GM()->LoadAddressbleLevel(static_cast<int>(LEVEL_NAME::LVL_FLAPPY_DUNK));
        RunSeconds(2.0);
        course = fd::GameController::instance.get();
        gm = fd::GameManager::instance.get();
        ASSERT_NE(course, nullptr);
        ASSERT_NE(gm, nullptr);
    }
    // The name is relative to the game's canvas. Hidden objects are searched too, since a panel is
    // hidden until shown, and null comes back if there is no such object.
    template <typename T>
    T* Panel(const std::string& name) {
        engine::SceneObject* o = testsupport::FindIncludingHidden(E(), "FlappyDunkCanvas/" + name);
        return o ? o->GetComponent<T>() : nullptr;
    }
    fd::GameController* course = nullptr;
    fd::GameManager* gm = nullptr;
};

TEST_F(FlappyDunkPanelsTest, TheGamesOwnLosePanelShowsTheScoreAndItsRetryStartsAFreshCourse) {
    Open();
    engine::UiDriver driver(E());
    ASSERT_TRUE(driver.Click("FlappyDunkCanvas/StartPopup/BtnStart"));
    RunSeconds(0.3);
    auto* lose = Panel<fd::LosePopup>("LosePopup");
    ASSERT_NE(lose, nullptr);
    EXPECT_FALSE(driver.IsVisible("FlappyDunkCanvas/LosePopup")) << "the high-score screen ends a run";

    // The end of a run is set up by hand, with a score that is easy to tell from the 0 expected
    // after the retry.
    course->score = 7;
    gm->isLose = true;
    lose->Show();
    EXPECT_TRUE(course->blockInput);
    EXPECT_TRUE(driver.IsVisible("FlappyDunkCanvas/LosePopup/Panel"));
    EXPECT_EQ(lose->textScore->text(), "7");

    // Created after the panel is shown, so the capture begins right before the click.
    testsupport::LogCapture log;
    ASSERT_TRUE(driver.Click("FlappyDunkCanvas/LosePopup/Panel/BtnTryAgain"));
    EXPECT_TRUE(log.Contains("Retrying! 🔄"));
    EXPECT_FALSE(driver.IsVisible("FlappyDunkCanvas/LosePopup"));
    EXPECT_FALSE(course->blockInput);
    // The retry must clear the lost flag as well as the score, or the fresh course would start out
    // already lost.
    EXPECT_FALSE(gm->isLose);
    EXPECT_EQ(course->score, 0);
    EXPECT_EQ(course->textScore->text(), "0");
    // The ball waits at the start for the next tap.
    EXPECT_NEAR(course->ballController->transform()->position().x, course->originPosBall.x, 1e-4f);
    // A kinematic body is not moved by gravity, so the ball stays where it was put.
    EXPECT_EQ(course->ballRB->bodyType(), engine::RigidbodyType2D::Kinematic);
}

TEST_F(FlappyDunkPanelsTest, TheMenuAndWinPanelsOnlyShowAndHideBlockingTapsMeanwhile) {
    Open();
    engine::UiDriver driver(E());
    for (const char* name : {"MenuPopup", "WinPopup"}) {
        // The two panels have different types, so both are cast to their common base for the ?: to
        // have one type. A null pointer stays null through the cast and is caught by the assertion
        // below.
        fd::PopupBase* panel = std::string(name) == "MenuPopup"
                                   ? static_cast<fd::PopupBase*>(Panel<fd::MenuPopup>(name))
                                   : static_cast<fd::PopupBase*>(Panel<fd::WinPopup>(name));
        ASSERT_NE(panel, nullptr) << name;
        const std::string path = std::string("FlappyDunkCanvas/") + name;
        EXPECT_FALSE(driver.IsVisible(path)) << name;
        panel->Show();
        EXPECT_TRUE(driver.IsVisible(path + "/Panel")) << name;
        // Taps must not reach the ball while a panel is open, and closing has to give them back.
        EXPECT_TRUE(course->blockInput) << name;
        ASSERT_TRUE(driver.Click(path + "/Panel/BtnClose")) << name;
        EXPECT_FALSE(driver.IsVisible(path)) << name;
        EXPECT_FALSE(course->blockInput) << name;
    }
}

TEST_F(FlappyDunkPanelsTest, ARingGlowsByTheComboRewardOfTheRun) {
    Open();
    fd::RingController* ring = nullptr;
    for (auto& piece : course->spawnedObjects)
        if (piece && piece->activeInHierarchy())
            if ((ring = piece->GetComponentInChildren<fd::RingController>())) break;
    ASSERT_NE(ring, nullptr);
    auto* glow = ring->gameObject()->GetComponent<fd::ParticalRing>();
    ASSERT_NE(glow, nullptr);
    // The loop below asks Shown for three entries and indexes both lists with the same i, so the
    // ring must have exactly three effects.
    ASSERT_EQ(glow->particalFX.size(), 3u);
    // One reward is taken from each tier: none, first, second, third and all. The effects are
    // compared after one frame, in which the ring picks up the new reward.
    for (int reward : {1, 3, 6, 12, 20}) {
        course->scoreReward = reward;
        RunFrames(1);
        std::vector<bool> want = fd::ParticalRing::Shown(reward, 3);
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(glow->particalFX[i]->activeSelf(), want[i]) << reward << " effect " << i;
    }
}

TEST_F(FlappyDunkPanelsTest, TheTrailingHeartEasesToItsPlaceBehindAndAboveTheBall) {
    Open();
    engine::SceneObject* heart = nullptr;
    // The true argument includes inactive objects, which is needed because the heart starts
    // hidden. If there were several, the last one would be used.
    for (auto* h : E().FindObjectsOfType<fd::HeartFlyController>(true)) heart = h->gameObject();
    ASSERT_NE(heart, nullptr);
    EXPECT_FALSE(heart->activeSelf()) << "it waits hidden";
    auto* follow = heart->GetComponent<fd::HeartFlyController>();
    EXPECT_FLOAT_EQ(follow->smoothTime, 0.3f);
    heart->SetActive(true);
    engine::Transform* ball = course->ballController->transform();
    ball->setPosition(ball->position() + engine::Vector3{6, 2, 0});
    // The heart's place is 2 units behind and 1 above the ball. It is worked out once, so the ball
    // has to stay still for the rest of the test.
    const engine::Vector3 goal = ball->position() + engine::Vector3{-2, 1, 0};
    const float before = (heart->transform()->position() - goal).magnitude();
    // Run for as long as smoothTime: by then more than half the distance must be covered, but the
    // heart must not have arrived.
    RunSeconds(0.3);
    const float midway = (heart->transform()->position() - goal).magnitude();
    EXPECT_LT(midway, before * 0.5f) << "a smooth approach, not a jump";
    EXPECT_GT(midway, 0.05f);
    RunSeconds(2.0);
    EXPECT_NEAR(heart->transform()->position().x, goal.x, 0.02f);
    EXPECT_NEAR(heart->transform()->position().y, goal.y, 0.02f);
}

TEST_F(FlappyDunkPanelsTest, TheBallsFireBurnsLongerWithTheRewardAndBoomsBeforeItsLoop) {
    Open();
    fd::BallController* ball = course->ballController.get();
    ASSERT_NE(ball, nullptr);
    fd::ParticalBall* fire = ball->particalBall.get();
    ASSERT_NE(fire, nullptr);
    ASSERT_TRUE(fire->fireSound) << "the fire has its loop";
    struct Case {
        int reward;
        float lifetime;
    };
    // The lifetime steps up at 3, 5, 10 and 20 and stays level between, so 9 still gives 0.5 and
    // 19 still gives 1.
    for (Case c : {Case{1, 0}, Case{2, 0}, Case{3, 0.2f}, Case{4, 0.2f}, Case{5, 0.5f}, Case{9, 0.5f},
                   Case{10, 1}, Case{19, 1}, Case{20, 2}}) {
        EXPECT_FLOAT_EQ(fd::BallController::FireLifetimeForReward(c.reward), c.lifetime) << c.reward;
    }
    engine::AudioSystem& audio = E().System<engine::AudioSystem>();
    int booms = audio.CountStarts("FireBoom");
    // A reward of 12 lies in the 10 to 19 step, hence the particle lifetime of 1 expected below.
    // UpdateFXCombo is called directly, so no ring has to be passed.
    course->scoreReward = 12;
    ball->UpdateFXCombo();
    ASSERT_TRUE(fire->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(fire->myParticles[0]->startLifetime, 1.0f);
    EXPECT_EQ(audio.CountStarts("FireBoom"), booms + 1);
    RunSeconds(1.9);
    EXPECT_FALSE(fire->fireSound->isPlaying()) << "the loop waits 2 s after the boom";
    // 1.9 s and 0.2 s make 2.1 s, so the two checks sit just before and just after the 2 s wait.
    RunSeconds(0.2);
    EXPECT_TRUE(fire->fireSound->isPlaying());
    // Below 3 the lifetime is 0, and the fire must be switched off together with its loop, within
    // the call and without a frame being run.
    course->scoreReward = 2;
    ball->UpdateFXCombo();
    EXPECT_FALSE(fire->gameObject()->activeSelf());
    EXPECT_FALSE(fire->fireSound->isPlaying());
}

}  // namespace
