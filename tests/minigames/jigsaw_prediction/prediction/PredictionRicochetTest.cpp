/*
 * Checks the ricochet levels, where the player pulls back a ball and shoots it at a ring or square
 * of flags until one is left. The flag layout and the rebound are tested as plain calculations
 * with worked positions and angles. The other tests open a real level, aim through injected
 * pointer input and let the physics run. Pull turns world units into screen pixels, so its
 * distances hold only for the camera and screen size that Screen assumes. Tests that wait for the
 * ball to break flags do so frame by frame, with a limit, because the moment of a hit isn't fixed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/jigsaw_prediction/prediction/FlagManager.h"
#include "minigames/jigsaw_prediction/prediction/PlayerRicochet.h"
#include "minigames/jigsaw_prediction/prediction/PredictionLevels.h"
#include "tests/minigames/jigsaw_prediction/prediction/PredictionTestBase.h"

namespace {

namespace pr = prediction_test::pr;
using engine::Vector2;
using engine::Vector3;
using State = pr::PlayerRicochet::PlayerState;

constexpr float kRad = 3.14159265f / 180.0f;

// Rotates counterclockwise for positive degrees: (0, 1) turned by 90 becomes (-1, 0).
Vector2 Turned(Vector2 v, float degrees) {
    float c = std::cos(degrees * kRad), s = std::sin(degrees * kRad);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// One world unit is 1920 / 16 = 120 pixels, so the world point (0, -3) lies at pixel (540, 600).
class PredictionRicochetTest : public prediction_test::PredictionTest {
protected:
    // The camera shows 16 units of height on the 1080 x 1920 screen, centred on the origin.
    static Vector2 Screen(Vector2 world) { return {540.0f + world.x * 120.0f, 960.0f + world.y * 120.0f}; }

    // Launch number 4 stands for level index 3. Gives null if no manager came up, so callers
    // assert before they use it.
    pr::FlagManager* OpenRicochet() {
        pr::GameManager* m = Open(4);  // the circle of six flags
        return m ? m->flagManager.get() : nullptr;
    }
    // Presses on the ball, pulls by `pull` world units in steps and lets go.
    void Pull(pr::PlayerRicochet* ball, Vector2 pull, bool release = true) {
        engine::Input& in = engine::Input::Of(E());
        // The start is read once, and each later point is measured from it, even if the ball
        // should move meanwhile.
        Vector2 start = ball->transform()->position().xy();
        in.InjectPointerDown(0, Screen(start));
        RunFrames(2);
        // Ten small moves over ten frames let the game see a drag instead of one jump.
        for (int s = 1; s <= 10; ++s) {
            in.InjectPointerMove(0, Screen(start + pull * (static_cast<float>(s) / 10.0f)));
            RunFrames(1);
        }
        // Without a release the pointer stays down, and the caller must move it on and lift it
        // itself.
        if (!release) return;
        in.InjectPointerUp(0, Screen(start + pull));
        RunFrames(2);
    }
};

TEST(PredictionFlagLayout, FlagsStandEvenlyOnTheCircleAndAlongTheRectangleOutline) {
    for (int k = 0; k < 6; ++k) {
        // Flag 0 stands at angle 0 and the rest follow counterclockwise. With six flags and radius
        // 3, flag 1 is at 60 degrees, about (1.5, 2.6).
        Vector3 p = pr::FlagManager::CirclePosition(k, 6, 3.0f);
        EXPECT_NEAR(p.x, 3.0f * std::cos(60.0f * static_cast<float>(k) * kRad), 1e-4f) << k;
        EXPECT_NEAR(p.y, 3.0f * std::sin(60.0f * static_cast<float>(k) * kRad), 1e-4f) << k;
    }
    // The outline is 2 * (6 + 4) = 20 long, so eight flags stand 2.5 apart, counterclockwise from
    // the lower left corner. The step from (2, -2) uses 1 unit to reach the corner and 1.5 going
    // up, which gives (3, -0.5).
    const Vector2 outline[] = {{-3, -2}, {-0.5f, -2}, {2, -2}, {3, -0.5f},
                               {3, 2},   {0.5f, 2},   {-2, 2}, {-3, 0.5f}};
    for (int k = 0; k < 8; ++k) {
        Vector3 p = pr::FlagManager::RectanglePosition(k, 8, 6.0f, 4.0f);
        EXPECT_NEAR(p.x, outline[k].x, 1e-4f) << k;
        EXPECT_NEAR(p.y, outline[k].y, 1e-4f) << k;
    }
}

TEST_F(PredictionRicochetTest, AReboundBendsTowardsTheFlagByAtMostFifteenDegrees) {
    StartApp();
    // The rebound needs no level, so a ball on a bare object will do.
    auto* ball = E().CreateObject("Ball")->AddComponent<pr::PlayerRicochet>();
    const Vector2 up{0, 1};  // a fall straight onto a floor comes back straight up
    // With no flag to aim for, the result is the plain reflection.
    Vector2 plain = ball->Rebound({0, -1}, {0, 1}, nullptr);
    EXPECT_NEAR(plain.x, 0, 1e-5f);
    EXPECT_NEAR(plain.y, 1, 1e-5f);
    struct Case {
        float flagAt;  // degrees from the reflected direction
        float turned;
    };
    // Up to 15 degrees the rebound turns fully to the flag; beyond that it turns 15 degrees to the
    // flag's side, even for a flag at 100 degrees.
    for (const Case& c : {Case{10, 10}, Case{-10, -10}, Case{40, 15}, Case{-40, -15}, Case{100, 15}}) {
        // The factor 4 makes the flag vector longer than a unit, while the result must still have
        // length 1.
        Vector2 toFlag = Turned(up, c.flagAt) * 4.0f;
        Vector2 r = ball->Rebound({0, -1}, {0, 1}, &toFlag);
        Vector2 want = Turned(up, c.turned);
        EXPECT_NEAR(r.x, want.x, 1e-4f) << c.flagAt;
        EXPECT_NEAR(r.y, want.y, 1e-4f) << c.flagAt;
    }
}

TEST_F(PredictionRicochetTest, AShortPullDoesNothingALongOneShootsAtTheCappedAimAndTheSpeedDecays) {
    StartApp();
    pr::FlagManager* flags = OpenRicochet();
    ASSERT_NE(flags, nullptr);
    pr::PlayerRicochet* ball = flags->player.get();
    EXPECT_TRUE(flags->tutorialObj->activeSelf());  // the first circle level shows the hint
    EXPECT_EQ(E().prefs().GetInt("First_play_level_predic_Circle", 0), 1);
    EXPECT_EQ(flags->flagsClone.size(), 6u);

    // A pull of 0.05 units is too short to shoot, so the ball stays ready, but the touch already
    // puts the hint away.
    Pull(ball, {0, -0.05f});
    EXPECT_EQ(ball->currentState, State::Prepare);
    EXPECT_FALSE(flags->tutorialObj->activeSelf());

    // Held at 3 and at 5 units the arrow is equally narrow and wide: the pull is capped.
    Pull(ball, {0, -3.0f}, false);
    Vector3 atThree = ball->aimObject->transform()->localScale();
    EXPECT_NEAR(atThree.x, 0.5f, 1e-4f);
    EXPECT_NEAR(atThree.y, 1.5f, 1e-4f);
    engine::Input& in = engine::Input::Of(E());
    Vector2 start = ball->transform()->position().xy();
    // The pointer is still down from the pull before, so this lengthens the same drag from 3 to 5
    // units.
    in.InjectPointerMove(0, Screen(start + Vector2{0, -5.0f}));
    RunFrames(2);
    Vector3 atFive = ball->aimObject->transform()->localScale();
    EXPECT_NEAR(atFive.x, atThree.x, 1e-4f);
    EXPECT_NEAR(atFive.y, atThree.y, 1e-4f);
    in.InjectPointerUp(0, Screen(start + Vector2{0, -5.0f}));
    // One frame is enough to start the shot and leaves the speed hardly any time to decay from 10.
    RunFrames(1);
    ASSERT_EQ(ball->currentState, State::Play);
    Vector2 v = ball->rb->velocity();
    EXPECT_NEAR(v.x, 0, 0.05f);
    EXPECT_NEAR(v.magnitude(), 10.0f, 0.1f);
    EXPECT_FALSE(ball->aimObject->activeSelf());
    RunSeconds(0.5);
    // The speed drops by 1.5 per second: 10 - 0.5 * 1.5 = 9.25.
    EXPECT_NEAR(ball->currentSpeed, 9.25f, 0.1f);

    // A booster near the top speed stops at the top.
    ball->currentSpeed = 18.0f;
    // 18 + 5 would be 23, but the speed may not pass 20.
    ball->ApplySpeedModifier(5.0f);
    RunSeconds(0.31);
    EXPECT_NEAR(ball->currentSpeed, 20.0f, 0.1f);
}

TEST_F(PredictionRicochetTest, TheDecayingSpeedHoldsAtItsMinimum) {
    StartApp();
    pr::FlagManager* flags = OpenRicochet();
    ASSERT_NE(flags, nullptr);
    pr::PlayerRicochet* ball = flags->player.get();
    Pull(ball, {0, -3.0f});
    ASSERT_EQ(ball->currentState, State::Play);
    // Set just above the minimum to save a long wait: 5.6 - 0.2 * 1.5 = 5.3. Another half second
    // would lead to 4.55, but the speed holds at 5, and the body's real velocity must agree.
    ball->currentSpeed = 5.6f;
    RunSeconds(0.2);
    EXPECT_NEAR(ball->currentSpeed, 5.3f, 0.05f);
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(ball->currentSpeed, 5.0f);
    EXPECT_NEAR(ball->rb->velocity().magnitude(), 5.0f, 0.05f);
}

// The circle and the square layouts each show their first-time hint once, each under its own key.
TEST_F(PredictionRicochetTest, EachLayoutShowsItsOwnFirstTimeHintOnce) {
    StartApp();
    // The square level is looked up by type and name, so the test doesn't depend on its place in
    // the list. -1 means it wasn't found.
    int square = -1;
    const auto levels = pr::PredictionLevels();
    for (size_t i = 0; i < levels.size(); ++i)
        if (levels[i].typeFilter == pr::TypeFilter::Ricochet && levels[i].nameLevel == "Dream Country")
            square = static_cast<int>(i);
    ASSERT_GE(square, 0);
    // Unlocked beforehand, as a launch would otherwise pass over a locked level and open another
    // one.
    E().prefs().SetInt("Prediction_LevelUnlocked_" + std::to_string(square), 1);
    struct Visit {
        int level;  // 1-based launch number
        const char* layout;
        bool hint;
    } visits[] = {{4, "circle", true},
                  {square + 1, "square", true},
                  {4, "circle", false},
                  {square + 1, "square", false}};
    for (const Visit& v : visits) {
        SCOPED_TRACE(v.layout);
        pr::GameManager* m = Open(v.level);
        ASSERT_NE(m, nullptr);
        pr::FlagManager* flags = m->flagManager.get();
        ASSERT_NE(flags, nullptr);
        EXPECT_EQ(flags->typeInstiate, std::string(v.layout) == "square"
                                           ? pr::FlagManager::TypeInstiate::Square
                                           : pr::FlagManager::TypeInstiate::Circle);
        EXPECT_EQ(flags->tutorialObj->activeSelf(), v.hint);
    }
    EXPECT_EQ(E().prefs().GetInt("First_play_level_predic_Circle", 0), 1);
    EXPECT_EQ(E().prefs().GetInt("First_play_level_predic_Square", 0), 1);
}

TEST_F(PredictionRicochetTest, TheBallBreaksFlagsUntilOneIsLeftThenBothGlideToThePodiumAndTheWinFollows) {
    StartApp();
    pr::FlagManager* flags = OpenRicochet();
    ASSERT_NE(flags, nullptr);
    pr::PlayerRicochet* ball = flags->player.get();
    // The slight sideways pull keeps the shot from running straight up and down.
    Pull(ball, {0.4f, -2.0f});
    ASSERT_EQ(ball->currentState, State::Play);
    int frames = 0;
    // Stops after 7200 frames, two minutes at 60 frames per second, if flags remain.
    while (flags->flagsClone.size() > 1 && frames < 60 * 120) {
        RunFrames(1);
        ++frames;
    }
    ASSERT_EQ(flags->flagsClone.size(), 1u);
    EXPECT_EQ(flags->quantityNational, 1);
    EXPECT_EQ(ball->currentState, State::Stop);
    // With the body out of the simulation, physics can't push the ball off its glide to the
    // podium.
    EXPECT_FALSE(ball->rb->simulated());
    pr::NationalFlag* last = flags->flagsClone.front().get();
    EXPECT_TRUE(last->gameObject()->activeSelf());
    // The glide is over within 1.1 s, with the ball at the cup's place, grown to 1.5 times its
    // size, and the last flag at its own.
    RunSeconds(1.1);
    EXPECT_NEAR(ball->transform()->position().x, flags->cupWinTransform->position().x, 1e-3f);
    EXPECT_NEAR(last->transform()->position().y, flags->flagWinTransform->position().y, 1e-3f);
    EXPECT_NEAR(ball->transform()->localScale().y, ball->originalScale.x * 1.5f, 1e-3f);
    EXPECT_FALSE(flags->imageDes->gameObject()->activeSelf());
    RunSeconds(1.2);
    // 2.3 s after the last break the win screen is still away, and by 2.6 s it has to be there.
    EXPECT_FALSE(WinShown());
    RunSeconds(0.3);
    EXPECT_TRUE(WinShown());
    EXPECT_EQ(Levels("corvid_level_win"), std::vector<int>({4}));
}

TEST_F(PredictionRicochetTest, ABrokenFlagLeavesABurstOfShardsWhereItStood) {
    StartApp();
    pr::FlagManager* flags = OpenRicochet();
    ASSERT_NE(flags, nullptr);
    // A copy taken before the shot, because flagsClone loses the broken flag and couldn't tell
    // afterwards which one it was.
    std::vector<engine::Ref<pr::NationalFlag>> standing = flags->flagsClone;
    auto bursts = [flags] {
        std::vector<engine::ParticleSystem*> found;
        // Passing true takes in inactive objects too, so a burst is found whether or not it is
        // active.
        for (auto* ps : flags->gameObject()->GetComponentsInChildren<engine::ParticleSystem>(true))
            if (ps->gameObject()->name() == "FxBreak") found.push_back(ps);
        return found;
    };
    // With none there before the shot, the one found later must come from the break.
    EXPECT_TRUE(bursts().empty());
    Pull(flags->player.get(), {0.4f, -2.0f});
    int frames = 0;
    while (flags->flagsClone.size() == standing.size() && frames < 60 * 60) {
        RunFrames(1);
        ++frames;
    }
    ASSERT_EQ(flags->flagsClone.size(), standing.size() - 1);
    pr::NationalFlag* broken = nullptr;
    // A broken flag is switched off, which is how it is told from those still standing.
    for (auto& f : standing)
        if (f && !f->gameObject()->activeSelf()) broken = f.get();
    ASSERT_NE(broken, nullptr);
    auto found = bursts();
    ASSERT_EQ(found.size(), 1u);
    // The burst hangs on the flag manager, not on the flag, since a child of the switched-off flag
    // would be hidden with it.
    EXPECT_EQ(found[0]->transform()->parent(), flags->transform());
    EXPECT_NEAR(found[0]->transform()->position().x, broken->transform()->position().x, 1e-4f);
    EXPECT_NEAR(found[0]->transform()->position().y, broken->transform()->position().y, 1e-4f);
    // The particles get one frame to appear before they are counted.
    RunFrames(1);
    EXPECT_GT(found[0]->particleCount(), 0) << "the burst has been played";
}

}  // namespace
