#include <gtest/gtest.h>

#include "tests/engine/physics3d/Physics3DFixture.h"

using namespace engine;
using physics3dtest::ContactLog;
using physics3dtest::Physics3DTest;

namespace {

TEST_F(Physics3DTest, BallFallsOntoScaledFloorAndRests) {
    // A unit box scaled to a 10 x 1 x 10 slab: the ball at x = 3 only lands if the scale reaches the shape.
    SceneObject* floor = StaticBox("Floor", {0, 0, 0}, {1, 1, 1});
    floor->transform()->setLocalScale({10, 1, 10});
    SceneObject* ball = Ball("Ball", {3, 4, 0});
    ContactLog* ballLog = Log(ball);
    ContactLog* floorLog = Log(floor);

    RunSeconds(3.0);

    Vector3 p = ball->transform()->position();
    EXPECT_NEAR(p.y, 1.0f, 0.05f);
    EXPECT_NEAR(p.x, 3.0f, 1e-3f);
    EXPECT_LT(ball->GetComponent<Rigidbody>()->velocity().magnitude(), 0.05f);
    EXPECT_EQ(CountOf("Ball:CollisionEnter:Floor"), 1);
    EXPECT_EQ(CountOf("Floor:CollisionEnter:Ball"), 1);
    EXPECT_EQ(CountWith("CollisionExit"), 0);

    // Each side sees the normal pointing at itself and the incoming velocity relative to itself.
    ASSERT_EQ(ballLog->enters.size(), 1u);
    ASSERT_EQ(floorLog->enters.size(), 1u);
    const Collision3D& onBall = ballLog->enters[0];
    const Collision3D& onFloor = floorLog->enters[0];
    ASSERT_EQ(onBall.contactCount(), 1);
    EXPECT_GT(onBall.GetContact(0).normal.y, 0.9f);
    EXPECT_LT(onFloor.GetContact(0).normal.y, -0.9f);
    EXPECT_EQ(onFloor.gameObject, ball);
    EXPECT_EQ(onFloor.rigidbody, ball->GetComponent<Rigidbody>());
    EXPECT_EQ(onBall.rigidbody, nullptr);
    EXPECT_LT(onFloor.relativeVelocity.y, -1.0f);
    EXPECT_GT(onBall.relativeVelocity.y, 1.0f);
}

TEST_F(Physics3DTest, SettingsMadeBeforeTheBodyJoinsApplyAndTransformsTeleport) {
    SceneObject* o = E().CreateObject("Body");
    o->SetActive(false);
    auto* rb = o->AddComponent<Rigidbody>();
    o->AddComponent<SphereCollider>();
    rb->setUseGravity(false);
    rb->setMass(2.0f);
    rb->setVelocity({1, 0, 0});
    rb->setConstraints(RigidbodyConstraints::FreezePositionZ);
    o->SetActive(true);
    ASSERT_TRUE(rb->isInWorld());

    rb->AddForce({4, 0, 6}, ForceMode::Impulse);  // mass 2: +2 in x, z frozen
    RunFrames(2);                                 // at least one fixed step
    EXPECT_NEAR(rb->velocity().x, 3.0f, 1e-4f);
    EXPECT_EQ(rb->velocity().z, 0.0f);

    // Game code moving the transform teleports the body; the step writes the body back.
    o->transform()->setPosition({-5, 2, 0});
    RunSeconds(1.0);
    EXPECT_NEAR(o->transform()->position().x, -2.0f, 0.1f);
    EXPECT_NEAR(o->transform()->position().y, 2.0f, 1e-4f);
    EXPECT_NEAR(rb->position().x, o->transform()->position().x, 1e-5f);

    // A kinematic body goes where MovePosition sends it and keeps no velocity of its own.
    rb->setIsKinematic(true);
    rb->MovePosition({0, 0, 0});
    RunFrames(2);
    EXPECT_NEAR(o->transform()->position().x, 0.0f, 1e-5f);
    EXPECT_EQ(rb->velocity().magnitude(), 0.0f);
}

TEST_F(Physics3DTest, IgnoredLayersLetTheBallThrough) {
    SceneObject* floor = StaticBox("Floor", {0, 0, 0}, {10, 1, 10});
    floor->setLayer(8);
    SceneObject* ball = Ball("Ball", {0, 2, 0});
    Log(ball);
    World().IgnoreLayerCollision(0, 8);
    EXPECT_TRUE(World().GetIgnoreLayerCollision(8, 0));
    EXPECT_EQ(World().GetLayerCollisionMask(8) & 1, 0);

    RunSeconds(1.0);
    EXPECT_LT(ball->transform()->position().y, -1.0f);
    EXPECT_TRUE(events_.empty());

    World().IgnoreLayerCollision(40, 0);  // out of range: logged, nothing changes
    EXPECT_TRUE(log_.Contains("layers must be 0..31"));
}

}  // namespace
