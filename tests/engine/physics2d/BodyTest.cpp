/*
 * Runs a 2D physics world and checks where bodies end up when they fall, bounce, get pushed,
 * teleport, take forces or go to sleep. The tests build objects with Ball and StaticBox, then let
 * time pass with RunSeconds or RunFrames, or call World().FixedStep where the result of a single
 * step matters. Afterwards they read the Rigidbody2D, the Transform or both, since the two have to
 * agree after a step. Expected values come from simple mechanics with a tolerance; only the
 * repeatability test compares whole runs exactly.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics2d/PhysicsMaterial2D.h"
#include "tests/engine/physics2d/Physics2DFixture.h"

using namespace engine;
using physics2dtest::Physics2DTest;

TEST_F(Physics2DTest, FallingBodyLandsOnStaticBoxAndTransformFollows) {
    StaticBox("Ground", {0, 0}, {10, 1});
    SceneObject* ball = Ball("Ball", {0, 5});
    auto* rb = ball->GetComponent<Rigidbody2D>();
    RunSeconds(0.5);
    // Half a second of free fall covers about 0.5 * 9.81 * 0.25 = 1.2 units, which puts the ball
    // near 3.8.
    EXPECT_LT(ball->transform()->position().y, 4.0f);  // falling under the default gravity
    RunSeconds(3);
    // The centre rests at 1.0, the top face at 0.5 plus the ball's radius of 0.5.
    EXPECT_NEAR(ball->transform()->position().y, 1.0f, 0.03f);  // resting on the top face at 0.5
    EXPECT_NEAR(rb->position().y, ball->transform()->position().y, 1e-5f);
    EXPECT_NEAR(rb->velocity().magnitude(), 0.0f, 0.05f);
    EXPECT_TRUE(rb->IsTouching(StaticBox("Far", {50, 50}, {1, 1})->GetComponent<Collider2D>()) == false);
}

TEST_F(Physics2DTest, GravityScaleAndWorldGravityDriveTheFall) {
    SceneObject* a = Ball("A", {0, 0});
    SceneObject* b = Ball("B", {5, 0});
    // A scale of 0 cancels world gravity for B alone, so B must keep its height while A picks up
    // the full 20 units/s in one second.
    b->GetComponent<Rigidbody2D>()->setGravityScale(0);
    World().setGravity({0, -20});
    RunSeconds(1);
    // Free fall for 50 steps of 0.02 s (semi-implicit Euler): v = g t.
    EXPECT_NEAR(a->GetComponent<Rigidbody2D>()->velocity().y, -20.0f, 0.1f);
    EXPECT_NEAR(b->transform()->position().y, 0.0f, 1e-6f);
}

TEST_F(Physics2DTest, BouncyMaterialBouncesAndARunTimeChangeApplies) {
    auto mat = PhysicsMaterial2D::Create(0.0f, 0.9f);
    StaticBox("Ground", {0, 0}, {10, 1});
    SceneObject* ball = Ball("Ball", {0, 3});
    ball->GetComponent<Collider2D>()->setSharedMaterial(mat);
    auto* rb = ball->GetComponent<Rigidbody2D>();

    // Returns the highest upward speed seen after each frame, counting 60 frames to the second. It
    // starts from 0, so a ball that only falls or rests gives 0.
    auto maxUpSpeedOver = [&](double seconds) {
        float best = 0;
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            RunFrames(1);
            best = std::max(best, rb->velocity().y);
        }
        return best;
    };
    // The centre falls from 3 to 1, which gives sqrt(2 * 9.81 * 2) = 6.3 units/s at impact; 0.9 of
    // that is about 5.6, so a limit of 4 leaves room for losses.
    EXPECT_GT(maxUpSpeedOver(1.5), 4.0f);  // bounced back up

    // The material was handed to the collider before this change, so the new value has to reach a
    // collider that is already in the world.
    mat->setBounciness(0.0f);
    // Let it come down again and settle: no more bounces once the material changed.
    RunSeconds(2);
    EXPECT_LT(maxUpSpeedOver(1.0), 0.2f);
    EXPECT_NEAR(ball->transform()->position().y, 1.0f, 0.03f);
}

TEST_F(Physics2DTest, KinematicMovePositionReachesTargetInOneStepAndPushesBodies) {
    SceneObject* pusher = E().CreateObject("Pusher");
    auto* rb = pusher->AddComponent<Rigidbody2D>();
    rb->setBodyType(RigidbodyType2D::Kinematic);
    pusher->AddComponent<BoxCollider2D>();
    // Without gravity the crate can move only because the box pushes it.
    World().setGravity({0, 0});
    SceneObject* crate = Ball("Crate", {1.2f, 0});

    // Covering 0.25 units in one 0.02 s step takes 12.5 units/s. That speed must be gone when the
    // step ends, or the box would drift on by itself.
    rb->MovePosition({0.25f, 0});
    World().FixedStep(E(), 0.02f);
    EXPECT_NEAR(rb->position().x, 0.25f, 1e-6f);
    EXPECT_NEAR(pusher->transform()->position().x, 0.25f, 1e-6f);
    EXPECT_EQ(rb->velocity(), Vector2::zero());  // the move leaves no velocity behind

    // Moves the target on by 0.05 each step, so the last one is 0.25 + 0.05 * 40 = 2.25.
    for (int i = 1; i <= 40; ++i) {
        rb->MovePosition({0.25f + 0.05f * static_cast<float>(i), 0});
        World().FixedStep(E(), 0.02f);
    }
    EXPECT_NEAR(rb->position().x, 2.25f, 1e-5f);
    EXPECT_GT(crate->transform()->position().x, 2.7f);  // pushed ahead of the box
}

TEST_F(Physics2DTest, MovingTheTransformTeleportsTheBody) {
    // The ground is 40 units wide, so the ball still has support after its teleport to x = 10.
    StaticBox("Ground", {0, 0}, {40, 1});
    SceneObject* ball = Ball("Ball", {0, 1});
    RunSeconds(1);
    // Position and angle are written to the Transform alone; the next FixedStep must take them
    // over into the body instead of overwriting them with the body's old pose.
    ball->transform()->setPosition(Vector3(10, 1, 3));
    ball->transform()->setEulerAngles({0, 0, 90});
    World().FixedStep(E(), 0.02f);
    auto* rb = ball->GetComponent<Rigidbody2D>();
    EXPECT_NEAR(rb->position().x, 10.0f, 1e-4f);
    EXPECT_NEAR(rb->rotation(), 90.0f, 0.01f);
    EXPECT_NEAR(ball->transform()->position().z, 3.0f, 1e-6f);  // z is the game's to keep

    // A static collider moved by game code moves too: the ground slides from under the ball.
    E().Find("Ground")->transform()->setPosition(Vector3(100, 0, 0));
    // With its centre at x = 100 the ground spans 80 to 120, so nothing is left below the ball at
    // x = 10. The ball was resting and must start to fall although nobody touched it.
    RunSeconds(1);
    EXPECT_LT(ball->transform()->position().y, -1.0f);
}

TEST_F(Physics2DTest, BodyTypeSwitchesAndVelocityKeepsAcrossDisable) {
    SceneObject* ball = Ball("Ball", {0, 0});
    auto* rb = ball->GetComponent<Rigidbody2D>();
    rb->setIsKinematic(true);
    rb->setVelocity({0, 0});
    RunSeconds(0.5);
    EXPECT_NEAR(ball->transform()->position().y, 0.0f, 1e-6f);  // kinematic bodies ignore gravity
    rb->setBodyType(RigidbodyType2D::Dynamic);
    rb->setGravityScale(2);
    // At twice the gravity half a second covers about 0.5 * 19.6 * 0.25 = 2.5 units, well past the
    // -1 checked next.
    RunSeconds(0.5);
    EXPECT_LT(ball->transform()->position().y, -1.0f);

    rb->setVelocity({3, 0});
    rb->setGravityScale(0);
    // No step runs between the two calls, so the velocity read afterwards is the one carried over.
    // The body count of 1 shows that the round trip neither loses the body nor adds a second one.
    ball->SetActive(false);
    ball->SetActive(true);
    EXPECT_NEAR(rb->velocity().x, 3.0f, 1e-5f);
    EXPECT_EQ(World().bodyCount(), 1);
}

TEST_F(Physics2DTest, ForcesImpulsesAndMass) {
    World().setGravity({0, 0});
    SceneObject* a = Ball("A", {0, 0});
    SceneObject* b = Ball("B", {0, 5});
    auto* ra = a->GetComponent<Rigidbody2D>();
    auto* rbb = b->GetComponent<Rigidbody2D>();
    EXPECT_NEAR(ra->mass(), 1.0f, 1e-5f);  // fixed mass by default, whatever the shape
    rbb->setMass(4);
    // An impulse changes the velocity at once by impulse / mass, with no step in between: 2 / 1 =
    // 2 for A and 2 / 4 = 0.5 for B.
    ra->AddForce({2, 0}, ForceMode2D::Impulse);
    rbb->AddForce({2, 0}, ForceMode2D::Impulse);
    EXPECT_NEAR(ra->velocity().x, 2.0f, 1e-5f);
    EXPECT_NEAR(rbb->velocity().x, 0.5f, 1e-5f);

    // Auto mass replaces the 4 set above; for a radius of 0.5 the area is pi * 0.25, about 0.785.
    rbb->setUseAutoMass(true);  // density 1 times the circle's area
    EXPECT_NEAR(rbb->mass(), Mathf::PI * 0.25f, 1e-3f);

    ra->setVelocity({});
    ra->AddTorque(1.0f, ForceMode2D::Impulse);
    EXPECT_GT(ra->angularVelocity(), 0.0f);
    // The spin from the torque is cleared after freezing, so the angular velocity read below can
    // come only from the next impulse.
    ra->setFreezeRotation(true);
    ra->setAngularVelocity(0);
    // The impulse acts 0.5 to the right of the centre and would spin a free body. With rotation
    // frozen only the linear part remains, 1 / 1 = 1 upwards.
    ra->AddForceAtPosition({0, 1}, {0.5f, 0}, ForceMode2D::Impulse);
    EXPECT_NEAR(ra->angularVelocity(), 0.0f, 1e-6f);
    EXPECT_NEAR(ra->velocity().y, 1.0f, 1e-5f);
}

TEST_F(Physics2DTest, IdenticalRunsGiveIdenticalResults) {
    // Builds the same scene from nothing and returns x, y and angle for each of the 12 balls, 36
    // numbers in a fixed order.
    auto run = [this]() {
        LoadScene("Main", [](Scene&) {});
        StaticBox("Ground", {0, 0}, {20, 1});
        StaticBox("Ramp", {2, 3}, {4, 0.3f})->transform()->setEulerAngles({0, 0, -25});
        std::vector<SceneObject*> balls;
        for (int i = 0; i < 12; ++i)
            balls.push_back(Ball(std::string("B").append(std::to_string(i)),
                                 {static_cast<float>(i % 4) * 0.7f, 5.0f + i * 0.9f}, 0.3f));
        balls[3]->GetComponent<Rigidbody2D>()->AddForce({3, 1}, ForceMode2D::Impulse);
        RunSeconds(4);
        std::vector<float> out;
        for (auto* b : balls) {
            out.push_back(b->transform()->position().x);
            out.push_back(b->transform()->position().y);
            out.push_back(b->transform()->eulerAngles().z);
        }
        return out;
    };
    std::vector<float> first = run();
    // The second run starts on a restarted engine, so nothing left over from the first can
    // influence it.
    RestartEngine();
    std::vector<float> second = run();
    ASSERT_EQ(first.size(), second.size());
    // Compared without a tolerance: in a heap of colliding balls even a tiny difference grows from
    // contact to contact.
    for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i], second[i]) << i;
}

// Continuous bodies heaped under strong gravity come to rest and sleep, so a full board costs nothing to
// step; one thrown fast is still stopped by a thin moving body instead of passing through it.
TEST_F(Physics2DTest, ContinuousBodiesAtRestInAPileSleepAndAFastOneStillHitsAThinBody) {
    // The floor's top is at y = 0 and the walls' inner faces are at x = -3 and 3. The pieces span
    // at most -2.6 to 2.6, so none starts inside a wall.
    StaticBox("Floor", {0, -0.5f}, {20, 1});
    StaticBox("Left", {-3.5f, 5}, {1, 12});
    StaticBox("Right", {3.5f, 5}, {1, 12});
    std::vector<engine::Rigidbody2D*> pile;
    for (int row = 0; row < 8; ++row)
        for (int col = 0; col < 5; ++col) {
            // Each row a little to the side of the one below, as pieces dropped one by one land.
            float shift = 0.15f * static_cast<float>(row % 3) - 0.15f;
            // Rows shift by -0.15, 0 and 0.15 in turn. The row spacing of 1.05 exceeds the
            // diameter of 0.9, so the pieces start apart and drop onto each other.
            engine::SceneObject* b = Ball("Piece", {-2.0f + shift + col * 1.0f, 0.55f + row * 1.05f}, 0.45f);
            auto* body = b->GetComponent<engine::Rigidbody2D>();
            body->setCollisionDetectionMode(engine::CollisionDetectionMode2D::Continuous);
            body->setGravityScale(3.0f);
            pile.push_back(body);
        }
    RunSeconds(12.0);
    int awake = 0;
    for (engine::Rigidbody2D* body : pile) awake += body->IsAwake() ? 1 : 0;
    EXPECT_EQ(awake, 0);
    // A sleeping piece that game code moves goes there and wakes; the others stay where they slept.
    engine::Transform* lifted = pile.back()->transform();
    engine::Vector3 was = lifted->position();
    engine::Vector3 other = pile.front()->transform()->position();
    // The last piece belongs to the top row, so lifting it takes no support from the others. In
    // three frames it falls back by far less than the 0.5 units the check allows.
    lifted->setPosition({was.x, was.y + 3.0f, 0});
    RunFrames(3);
    EXPECT_TRUE(pile.back()->IsAwake());
    EXPECT_GT(lifted->position().y, was.y + 2.5f);
    EXPECT_NEAR(pile.front()->transform()->position().y, other.y, 1e-3f);

    engine::SceneObject* plank = E().CreateObject("Plank");
    plank->transform()->setPosition({0, 20});
    auto* plankBody = plank->AddComponent<engine::Rigidbody2D>();
    // Without gravity the plank hangs still at 20, above the walls, until the shot hits it.
    plankBody->setGravityScale(0.0f);
    plank->AddComponent<engine::BoxCollider2D>()->setSize({6, 0.05f});
    engine::SceneObject* shot = Ball("Shot", {0, 24}, 0.1f);
    auto* shotBody = shot->GetComponent<engine::Rigidbody2D>();
    shotBody->setCollisionDetectionMode(engine::CollisionDetectionMode2D::Continuous);
    shotBody->setGravityScale(0.0f);
    // At 400 units/s a 0.02 s step covers 8 units, twice the gap of 4 to a plank only 0.05 thick.
    // Testing end positions alone would take the shot from 24 to 16 and miss the plank.
    shotBody->setVelocity({0, -400});
    RunFrames(3);
    // Compared with the plank's present height, not with 20, because the hit drives the plank down
    // as well.
    EXPECT_GT(shot->transform()->position().y, plank->transform()->position().y) << "passed through";
}
