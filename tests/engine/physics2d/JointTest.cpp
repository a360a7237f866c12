/*
 * Hangs, spins and drags bodies on hinge, distance, fixed and spring joints and checks that they
 * hold, break or let go as they should. A joint is added to the object that carries the body and
 * acts against the world unless setConnectedBody names a partner. After some simulated time,
 * positions, angles and the reaction force are compared with values from simple mechanics.
 */
#include <gtest/gtest.h>

#include "engine/physics2d/DistanceJoint2D.h"
#include "engine/physics2d/FixedJoint2D.h"
#include "engine/physics2d/HingeJoint2D.h"
#include "engine/physics2d/JointBreakReceiver2D.h"
#include "engine/physics2d/SpringJoint2D.h"
#include "tests/engine/physics2d/Physics2DFixture.h"

using namespace engine;
using physics2dtest::Physics2DTest;

namespace {

// Counts the break messages sent to components on the joint's object, so that this route can be
// compared with the onJointBreak callback set on the joint itself.
class BreakListener : public Component, public JointBreakReceiver2D {
public:
    int breaks = 0;
    void OnJointBreak2D(Joint2D*) override { ++breaks; }
};

}  // namespace

TEST_F(Physics2DTest, HingeHoldsUnderItsBreakForceAndBreaksPastIt) {
    struct Case {
        float breakForce;
        bool breaks;
    };
    // The limits lie on either side of the 9.81 N load: 100 holds and 5 gives way.
    for (Case c : {Case{100.0f, false}, Case{5.0f, true}}) {
        SCOPED_TRACE(c.breakForce);
        LoadScene("Main", [](Scene&) {});
        // A 1 kg weight hanging one unit below a world pivot: about 9.81 N on the hinge.
        SceneObject* weight = Ball("Weight", {0, -1}, 0.2f);
        auto* hinge = weight->AddComponent<HingeJoint2D>();
        // The anchor is local to the weight: 1 above a centre at y = -1 puts the pivot at world
        // height 0, which connectedAnchor must report.
        hinge->setAnchor({0, 1});
        hinge->setBreakForce(c.breakForce);
        auto* listener = weight->AddComponent<BreakListener>();
        int callbacks = 0;
        hinge->onJointBreak = [&](Joint2D&) { ++callbacks; };
        // Reads false once the joint is destroyed. A broken joint is removed, so the plain hinge
        // pointer may be used after the run only in the branch where it held.
        Ref<HingeJoint2D> ref(hinge);
        EXPECT_TRUE(hinge->isConnected());
        EXPECT_NEAR(hinge->connectedAnchor().y, 0.0f, 1e-5f);

        RunSeconds(1);
        EXPECT_EQ(static_cast<bool>(ref), !c.breaks);
        EXPECT_EQ(listener->breaks, c.breaks ? 1 : 0);
        EXPECT_EQ(callbacks, c.breaks ? 1 : 0);
        if (c.breaks) {
            // After the break the weight falls freely from -1 by up to 4.9 units within the
            // second.
            EXPECT_LT(weight->transform()->position().y, -4.0f);
        } else {
            EXPECT_NEAR(weight->transform()->position().y, -1.0f, 0.05f);
            EXPECT_NEAR(hinge->reactionForce().magnitude(), 9.81f, 0.3f);
        }
    }
}

TEST_F(Physics2DTest, HingeMotorTurnsTheBodyAndLimitsStopIt) {
    World().setGravity({0, 0});
    SceneObject* wheel = Ball("Wheel", {0, 0});
    auto* hinge = wheel->AddComponent<HingeJoint2D>();
    hinge->setUseMotor(true);
    // A speed of 90 degrees per second with ample torque turns the wheel by about 90 degrees in
    // the first second.
    hinge->setMotor({90.0f, 1000.0f});
    RunSeconds(1);
    EXPECT_NEAR(hinge->jointAngle(), 90.0f, 5.0f);
    EXPECT_NEAR(wheel->transform()->position().magnitude(), 0.0f, 1e-3f);
    hinge->setLimits({0, 120});
    // The motor keeps running and would reach 180 degrees after another second; the upper limit
    // stops it at 120.
    hinge->setUseLimits(true);
    RunSeconds(1);
    EXPECT_NEAR(hinge->jointAngle(), 120.0f, 2.0f);
}

TEST_F(Physics2DTest, DistanceJointsKeepTheirLength) {
    SceneObject* anchor = E().CreateObject("Anchor");
    anchor->transform()->setPosition(Vector3(0, 5, 0));
    anchor->AddComponent<Rigidbody2D>()->setBodyType(RigidbodyType2D::Static);

    SceneObject* rod = Ball("Rod", {2, 5}, 0.2f);
    auto* rodJoint = rod->AddComponent<DistanceJoint2D>();
    // No length is set, so the joint takes it from the starting positions: 2 units from {2, 5} to
    // {0, 5}.
    rodJoint->setConnectedBody(anchor->GetComponent<Rigidbody2D>());

    SceneObject* rope = Ball("Rope", {-2, 5}, 0.2f);
    auto* ropeJoint = rope->AddComponent<DistanceJoint2D>();
    ropeJoint->setConnectedBody(anchor->GetComponent<Rigidbody2D>());
    // The length now acts only as an upper bound, so the rope may get shorter than 2 but not
    // longer.
    ropeJoint->setMaxDistanceOnly(true);
    rope->GetComponent<Rigidbody2D>()->setVelocity({3, 0});  // swing inwards: a rope goes slack

    RunSeconds(0.3);
    EXPECT_NEAR(rodJoint->distance(), 2.0f, 1e-4f);
    EXPECT_NEAR(Vector2::Distance(rod->transform()->position().xy(), {0, 5}), 2.0f, 0.02f);
    EXPECT_LT(Vector2::Distance(rope->transform()->position().xy(), {0, 5}), 1.9f);
    // By now the rope may be slack or taut, so only its upper bound is checked.
    RunSeconds(2);
    EXPECT_LE(Vector2::Distance(rope->transform()->position().xy(), {0, 5}), 2.02f);
}

TEST_F(Physics2DTest, FixedAndSpringJointsAndABodyThatGoesAway) {
    SceneObject* holder = Ball("Holder", {0, 0});
    holder->GetComponent<Rigidbody2D>()->setBodyType(RigidbodyType2D::Kinematic);
    SceneObject* box = Ball("Box", {1, 0}, 0.3f);
    auto* fixed = box->AddComponent<FixedJoint2D>();
    fixed->setConnectedBody(holder->GetComponent<Rigidbody2D>());
    SceneObject* bob = Ball("Bob", {0, -2}, 0.2f);
    auto* spring = bob->AddComponent<SpringJoint2D>();
    spring->setFrequency(3);
    // A damping ratio of 1 lets the bob settle without swinging, so its height can be read after
    // one second.
    spring->setDampingRatio(1);

    holder->GetComponent<Rigidbody2D>()->setVelocity({1, 0});
    RunSeconds(1);
    EXPECT_NEAR(box->transform()->position().x - holder->transform()->position().x, 1.0f, 0.05f);
    EXPECT_NEAR(box->transform()->position().y, 0.0f, 0.05f);
    // The spring sags below its rest length under the weight, damped to rest.
    float y = bob->transform()->position().y;
    // At 3 cycles per second the sag is about 9.81 / (2 * pi * 3)^2 = 0.03 units, so the bob ends
    // just below -2.
    EXPECT_LT(y, -2.0f);
    EXPECT_GT(y, -2.5f);

    // The connected body goes away: the joint stops acting, without a crash, and the box falls.
    E().Destroy(holder);
    RunSeconds(1);
    // The joint sits on the box and outlives the holder's body, so it can still be asked and must
    // report that it is no longer connected.
    EXPECT_FALSE(fixed->isConnected());
    EXPECT_LT(box->transform()->position().y, -3.0f);
}
