/*
 * Drives a capsule-shaped character controller through a bare physics world and checks where it
 * ends up, what it reports touching and how it affects other colliders. The fixture supplies a
 * floor and a standing controller; the tests add walls, steps, ramps, ceilings, triggers or
 * bodies, then walk for a number of frames. Expected positions follow from speed times simulated
 * time, cut short by the capsule's radius or height where an obstacle stands in the way.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/physics3d/detail/CharacterController.h"

using namespace engine;
using namespace engine::physics3d;

namespace {

constexpr float kDt = 0.02f;

// A floor whose top is at y = 0 and a controller standing on it (radius 0.5, height 2, feet at y = 0).
class ControllerTest : public ::testing::Test {
protected:
    ColliderId AddBox(Vector3 position, Vector3 size) {
        Collider c = Collider::Box(size);
        c.position = position;
        return world.CreateCollider(c);
    }
    // Speed is in units per second, so the distance asked for is speed * frames * 0.02. The world
    // steps after each move, which lets it register the controller's new place and raise trigger
    // events.
    void Walk(Vector3 speed, int frames) {
        for (int i = 0; i < frames; ++i) {
            controller.SimpleMove(speed, kDt);
            world.Step(kDt);
        }
    }

    // Must stay declared before the floor and the controller: members are initialised in
    // declaration order, and both initialisers use the world.
    World world;
    ColliderId floor = AddBox({0, -0.5f, 0}, {40, 1, 40});
    CharacterController controller{world, {0, 1.0f, 0}};
};

}  // namespace

TEST_F(ControllerTest, WalksAlongFloor) {
    // 50 frames are 1 s, so a speed of 2 covers 2 units.
    Walk({2, 0, 0}, 50);
    EXPECT_NEAR(controller.position().x, 2.0f, 0.02f);
    EXPECT_NEAR(controller.position().y, 1.0f, 0.01f);
    EXPECT_TRUE(controller.isGrounded());
    EXPECT_EQ(controller.collisionFlags(), kCollidedBelow);
}

TEST_F(ControllerTest, StopsAtWallAndSlidesAlongIt) {
    ColliderId wall = AddBox({3, 2, 0}, {1, 4, 40});  // face at x = 2.5
    std::vector<ControllerColliderHit> hits;
    controller.SetHitCallback([&](const ControllerColliderHit& h) { hits.push_back(h); });
    Walk({3, 0, 3}, 100);
    // The wall's face at 2.5 less the radius of 0.5 stops the centre at 2.0, while 2 s at speed 3
    // leave up to 6 units of travel in z.
    EXPECT_NEAR(controller.position().x, 2.0f, 0.01f);
    EXPECT_GT(controller.position().z, 5.0f);  // kept going along the wall
    EXPECT_EQ(controller.collisionFlags(), kCollidedBelow | kCollidedSides);
    bool wallHit = false;
    for (const ControllerColliderHit& h : hits) {
        if (h.collider != wall) continue;
        wallHit = true;
        EXPECT_NEAR(h.normal.x, -1.0f, 1e-3f);
        EXPECT_NEAR(h.point.x, 2.5f, 1e-3f);
        // Equal x and z parts show that the hit reports the diagonal direction asked for, not the
        // slide along the wall that follows.
        EXPECT_NEAR(h.moveDirection.x, h.moveDirection.z, 1e-4f);
    }
    EXPECT_TRUE(wallHit);
    EXPECT_EQ(hits.front().collider, floor);
}

TEST_F(ControllerTest, ClimbsOnlyStepsWithinStepOffset) {
    struct Case {
        float stepHeight;
        bool climbs;
    };
    // The cases bracket the limit: 0.3 is still climbed, 0.35 is not.
    for (Case c : {Case{0.2f, true}, Case{0.3f, true}, Case{0.35f, false}, Case{0.8f, false}}) {
        controller.SetPosition({0, 1.0f, 0});
        // A tiny downward move brings the controller back into contact with the floor after the
        // teleport, so the walk starts grounded.
        controller.Move({0, -0.01f, 0});
        ColliderId step = AddBox({4, c.stepHeight * 0.5f, 0}, {4, c.stepHeight, 4});  // front face at x = 2
        Walk({2, 0, 0}, 80);
        if (c.climbs) {
            EXPECT_NEAR(controller.position().y, 1.0f + c.stepHeight, 0.01f) << c.stepHeight;
            EXPECT_GT(controller.position().x, 2.5f);
            EXPECT_TRUE(controller.isGrounded());
        } else {
            EXPECT_NEAR(controller.position().y, 1.0f, 0.01f) << c.stepHeight;
            // Held where the rounded foot meets the step's edge (or its face).
            float reach =
                std::sqrt(std::max(0.0f, 0.25f - std::pow(0.5f - std::min(c.stepHeight, 0.5f), 2.0f)));
            // For a height of 0.35 the reach is sqrt(0.25 - 0.15^2) = 0.477, so the centre stops
            // near x = 1.523. From 0.5 upwards the full radius counts and it stops at 1.5.
            EXPECT_NEAR(controller.position().x, 2.0f - reach, 0.01f);
        }
        // The next case places its step in the same spot, so this one has to go first.
        world.RemoveCollider(step);
    }
}

TEST_F(ControllerTest, RefusesSlopesSteeperThanLimit) {
    struct Case {
        float degrees;
        bool climbs;
    };
    for (Case c : {Case{30.0f, true}, Case{60.0f, false}}) {
        controller.SetPosition({0, 1.0f, 0});
        controller.Move({0, -0.01f, 0});
        // A long slab tilted up along +x, its lower surface edge buried in the floor near x = 1.
        float rad = c.degrees * Mathf::Deg2Rad;
        Collider ramp = Collider::Box({8, 1, 4});
        ramp.rotation = Quaternion::Euler(0, 0, c.degrees);
        // Going half the length up the slope from (1, 0, 0), then half the thickness down into the
        // slab, puts the lower end of the top face at x = 1, y = 0. At 30 degrees the centre is
        // about (4.71, 1.57).
        ramp.position = Vector3{1, 0, 0} + Vector3{std::cos(rad), std::sin(rad), 0} * 4.0f +
                        Vector3{-std::sin(rad), std::cos(rad), 0} * -0.5f;
        ColliderId rampId = world.CreateCollider(ramp);
        Walk({2, 0, 0}, 60);
        if (c.climbs) {
            EXPECT_GT(controller.position().y, 1.5f) << c.degrees;
        } else {
            EXPECT_LT(controller.position().y, 1.0f + 0.35f) << c.degrees;  // at most a step's height
            EXPECT_LT(controller.position().x, 1.5f);
        }
        world.RemoveCollider(rampId);
    }
}

TEST_F(ControllerTest, FallsOffEdgeAndHitsCeiling) {
    world.RemoveCollider(floor);
    AddBox({-8, -0.5f, 0}, {20, 1, 20});  // ends at x = 2
    Walk({3, 0, 0}, 60);                  // past x = 2.5, where the bottom cap leaves the edge
    EXPECT_FALSE(controller.isGrounded());
    EXPECT_LT(controller.position().y, 0.5f);
    float y = controller.position().y;
    // A second, shorter walk shows that the fall continues instead of ending at some height.
    Walk({3, 0, 0}, 10);
    EXPECT_LT(controller.position().y, y);

    controller.SetPosition({-5, 1.0f, 0});
    AddBox({-5, 3.0f, 0}, {2, 1, 2});  // underside at 2.5, head at 2
    // Of the 1 unit asked for, only the 0.5 between head and ceiling is available, so the centre
    // goes from 1.0 to 1.5. The feet leave the floor, hence no below flag.
    EXPECT_EQ(controller.Move({0, 1, 0}), kCollidedAbove);
    EXPECT_NEAR(controller.position().y, 1.5f, 0.01f);
}

TEST_F(ControllerTest, TriggersSeeTheControllerAndItPushesBodies) {
    Collider zone = Collider::Box({1, 2, 4});
    zone.position = {2, 1, 0};
    zone.isTrigger = true;
    ColliderId zoneId = world.CreateCollider(zone);
    std::vector<ContactEvent> events;
    world.SetContactListener([&](const ContactEvent& e) { events.push_back(e); });

    Rigidbody rb;
    // At z = 3 the ball stays clear of the zone, which ends at z = 2, and of the first walk along
    // x.
    rb.position = {0, 0.5f, 3};
    BodyId ball = world.CreateBody(rb);
    Collider sphere = Collider::Sphere(0.5f);
    sphere.body = ball;
    world.CreateCollider(sphere);
    world.Step(kDt);

    Walk({4, 0, 0}, 50);
    ASSERT_FALSE(events.empty());
    int enters = 0, exits = 0;
    for (const ContactEvent& e : events) {
        // Other pairs, such as the ball on the floor, raise events too. The controller was created
        // before the zone and is expected as the first of the pair.
        if (e.a != controller.colliderId() || e.b != zoneId) continue;
        enters += e.type == ContactEventType::TriggerEnter;
        exits += e.type == ContactEventType::TriggerExit;
    }
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(exits, 1);

    // The controller passes through dynamic bodies and shoves them aside.
    controller.SetPosition({0, 1.0f, 0});
    Walk({0, 0, 4}, 40);
    EXPECT_GT(controller.position().z, 3.0f);
    Vector3 p = world.GetBody(ball)->position;
    // Height is left out of the comparison. Two radii of 0.5 would just touch at a distance of 1,
    // so 0.9 tolerates a slight overlap.
    EXPECT_GT(
        (Vector3{p.x, 0, p.z} - Vector3{controller.position().x, 0, controller.position().z}).magnitude(),
        0.9f);
}
