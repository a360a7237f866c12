/*
 * Steps small physics worlds at a fixed 0.02 s and compares the outcome with values worked out by
 * hand. A test creates bodies first and ties colliders to them by id, or leaves a collider without
 * a body to make it static; it then steps the world and reads state back through the ids. Contact
 * and trigger events reach the tests through a listener that the world calls while stepping. The
 * tests cover resting, bouncing, friction, force modes, momentum, triggers, layer filtering and
 * spatial queries, and end by running one scene twice to prove that the results repeat bit for
 * bit.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

#include "engine/physics3d/detail/World.h"

using namespace engine;
using namespace engine::physics3d;

namespace {

constexpr float kDt = 0.02f;

// No body is assigned, so the collider's own position and rotation place it in the world.
ColliderId AddStaticBox(World& world, Vector3 position, Vector3 size,
                        Quaternion rotation = Quaternion::identity()) {
    Collider c = Collider::Box(size);
    c.position = position;
    c.rotation = rotation;
    return world.CreateCollider(c);
}

struct Ball {
    BodyId body;
    ColliderId collider;
};

// The body has to exist before its collider, because the collider is linked through the body's id.
// Both ids are returned: state is read through the body, events name the collider.
Ball AddBall(World& world, Vector3 position, float radius = 0.5f, float mass = 1.0f,
             float bounciness = 0.0f) {
    Rigidbody rb;
    rb.position = position;
    rb.mass = mass;
    BodyId body = world.CreateBody(rb);
    Collider c = Collider::Sphere(radius);
    c.body = body;
    c.bounciness = bounciness;
    return {body, world.CreateCollider(c)};
}

struct EventLog {
    std::vector<ContactEvent> events;
    // The listener captures this object's address, so the log must stay in place and stay alive
    // for as long as the world is stepped.
    void Attach(World& world) {
        world.SetContactListener([this](const ContactEvent& e) { events.push_back(e); });
    }
    int Count(ContactEventType type) const {
        int n = 0;
        for (const ContactEvent& e : events) n += e.type == type;
        return n;
    }
};

}  // namespace

TEST(PhysicsWorld, BallFallsAndRestsOnBoxFloor) {
    World world;
    EventLog log;
    log.Attach(world);
    ColliderId floor = AddStaticBox(world, {0, -0.5f, 0}, {10, 1, 10});
    Ball ball = AddBall(world, {0, 3, 0});
    // This is 6 s. The ball's bottom is 2.5 above the floor, a fall of about 0.71 s or 36 steps,
    // which leaves over 260 steps of resting contact for the stay count below.
    for (int i = 0; i < 300; ++i) world.Step(kDt);

    const Rigidbody* rb = world.GetBody(ball.body);
    EXPECT_NEAR(rb->position.y, 0.5f, 0.02f);
    EXPECT_NEAR(rb->position.x, 0.0f, 1e-5f);
    EXPECT_LT(rb->velocity.magnitude(), 0.05f);
    EXPECT_EQ(log.Count(ContactEventType::CollisionEnter), 1);
    // A resting ball that jittered off the floor would show up here as an exit, and above as a
    // second enter.
    EXPECT_EQ(log.Count(ContactEventType::CollisionExit), 0);
    EXPECT_GT(log.Count(ContactEventType::CollisionStay), 200);
    const ContactEvent& enter = log.events.front();
    EXPECT_EQ(enter.a, floor);
    EXPECT_EQ(enter.b, ball.collider);
    EXPECT_NEAR(enter.normal.y, -1.0f, 1e-4f);  // from the ball towards the floor
    // The impact speed is about sqrt(2 * 9.81 * 2.5) = 7.0 downwards. Subtracting it from a floor
    // at rest gives roughly +7 in y.
    EXPECT_GT(enter.relativeVelocity.y, 5.0f);  // floor minus falling ball
}

TEST(PhysicsWorld, ImpulseBouncesOffWallWithRestitution) {
    struct Case {
        float ballBounce, wallBounce, expectedVx;
    };
    // The expected speeds use the mean of the two bounciness values: 1.0 and 0.6 give 0.8, which
    // turns an approach at 10 into -8.
    for (Case c : {Case{1.0f, 0.6f, -8.0f}, Case{0.0f, 0.0f, 0.0f}, Case{1.0f, 1.0f, -10.0f}}) {
        World world;
        // Without gravity the ball keeps to the x axis and meets the wall head on.
        world.SetGravity({0, 0, 0});
        Collider wall = Collider::Box({1, 4, 4});
        wall.position = {5, 0, 0};
        wall.bounciness = c.wallBounce;
        world.CreateCollider(wall);
        Ball ball = AddBall(world, {0, 0, 0}, 0.5f, 2.0f, c.ballBounce);
        // An impulse of 20 on a mass of 2 gives a speed of 10. The centre has 4 units to go before
        // contact, so the bounce comes after about 0.4 s of the 1.2 s simulated.
        world.AddForce(ball.body, {20, 0, 0}, ForceMode::Impulse);
        for (int i = 0; i < 60; ++i) world.Step(kDt);
        const Rigidbody* rb = world.GetBody(ball.body);
        EXPECT_NEAR(rb->velocity.x, c.expectedVx, 0.05f)
            << "bounciness " << c.ballBounce << "/" << c.wallBounce;
        EXPECT_LT(rb->position.x, 4.0f + 0.01f);  // never tunnels through the wall face at 4.5
    }
}

TEST(PhysicsWorld, FrictionSlowsSlidingBox) {
    for (float friction : {0.0f, 0.6f}) {
        World world;
        Collider floor = Collider::Box({40, 1, 40});
        floor.position = {0, -0.5f, 0};
        floor.friction = friction;
        world.CreateCollider(floor);
        Rigidbody rb;
        rb.position = {0, 0.5f, 0};
        rb.velocity = {5, 0, 0};
        // Friction acts at the bottom face, below the centre of mass, and would otherwise turn the
        // box as well as slow it.
        rb.constraints = kFreezeRotation;
        BodyId id = world.CreateBody(rb);
        Collider box = Collider::Box({1, 1, 1});
        box.body = id;
        box.friction = friction;
        world.CreateCollider(box);
        for (int i = 0; i < 100; ++i) world.Step(kDt);
        const Rigidbody* body = world.GetBody(id);
        // Coulomb: a deceleration of mu * g stops it after v^2 / (2 mu g).
        float expected = friction == 0.0f ? 10.0f : 25.0f / (2.0f * friction * 9.81f);
        // Without friction the box covers 5 * 2 s = 10, and that branch also avoids a division by
        // zero. With 0.6 it stops after 25 / 11.772 = 2.12 units, about 0.85 s into the run.
        EXPECT_NEAR(body->position.x, expected, 0.1f) << friction;
        EXPECT_NEAR(body->position.y, 0.5f, 0.01f);
    }
}

TEST(PhysicsWorld, ForceModesConstraintsAndSpin) {
    struct Case {
        ForceMode mode;
        float expectedVx;
    };
    // mass 2, one 0.02 s step, a push of 10 along x
    for (Case c : {Case{ForceMode::Force, 0.1f}, Case{ForceMode::Acceleration, 0.2f},
                   Case{ForceMode::Impulse, 5.0f}, Case{ForceMode::VelocityChange, 10.0f}}) {
        World world;
        Rigidbody rb;
        rb.mass = 2.0f;
        rb.useGravity = false;
        BodyId id = world.CreateBody(rb);
        // Force gives 10 * 0.02 / 2 = 0.1 and Acceleration 10 * 0.02 = 0.2, since it leaves out
        // the mass. Impulse gives 10 / 2 = 5, leaving out the time step, and VelocityChange leaves
        // out both.
        world.AddForce(id, {10, 0, 0}, c.mode);
        world.Step(kDt);
        EXPECT_NEAR(world.GetBody(id)->velocity.x, c.expectedVx, 1e-5f) << static_cast<int>(c.mode);
        world.Step(kDt);  // forces do not carry over to the next step
        EXPECT_NEAR(world.GetBody(id)->velocity.x, c.expectedVx, 1e-5f);
    }

    World world;
    Rigidbody rb;
    // Gravity stays on and the spin has a part about each axis, so the frozen axes have something
    // to suppress. Only movement in x and z and rotation about y remain.
    rb.constraints = kFreezePositionY | kFreezeRotationX | kFreezeRotationZ;
    // Any drag would slow the spin and spoil the expected angle of 1 rad after 50 steps.
    rb.angularDrag = 0.0f;
    rb.angularVelocity = {1, 1, 1};
    rb.velocity = {1, 0, 0};
    BodyId id = world.CreateBody(rb);
    Collider rod = Collider::Box({2, 0.2f, 0.2f});
    rod.body = id;
    ColliderId rodId = world.CreateCollider(rod);
    for (int i = 0; i < 50; ++i) world.Step(kDt);
    const Rigidbody* body = world.GetBody(id);
    EXPECT_FLOAT_EQ(body->position.y, 0.0f);  // gravity held off by the frozen axis
    EXPECT_NEAR(body->position.x, 1.0f, 1e-4f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), body->rotation), 57.2958f,
                0.5f);  // 1 rad about y only
    Vector3 axis = body->rotation * Vector3::right();
    // The rod's long axis stays level, so no tilt about x or z has crept in.
    EXPECT_NEAR(axis.y, 0.0f, 1e-4f);
    // The box turns with its body: its bounds follow the rotated long axis.
    Bounds b = world.GetColliderBounds(rodId);
    // The rod's half sizes are 1 along its length and 0.1 across, and each adds its share
    // projected on z. At 1 rad that is 0.841 + 0.054, about 0.895.
    EXPECT_NEAR(b.extents.z, std::fabs(axis.z) * 1.0f + std::fabs(axis.x) * 0.1f, 1e-3f);
}

TEST(PhysicsWorld, DynamicBodiesShareImpulseByMass) {
    World world;
    world.SetGravity({0, 0, 0});
    Ball light = AddBall(world, {0, 0, 0}, 0.5f, 1.0f);
    Ball heavy = AddBall(world, {3, 0, 0}, 0.5f, 3.0f);
    // Velocity is written straight into the body, so the starting momentum is exactly 1 * 8.
    // Shared by a total mass of 4 after the hit, it gives 2 for both.
    world.GetBody(light.body)->velocity = {8, 0, 0};
    for (int i = 0; i < 50; ++i) world.Step(kDt);
    float v1 = world.GetBody(light.body)->velocity.x, v2 = world.GetBody(heavy.body)->velocity.x;
    EXPECT_NEAR(v1 + 3.0f * v2, 8.0f, 1e-3f);  // momentum kept
    EXPECT_NEAR(v1, 2.0f, 0.05f);              // no bounce: they move on together
    EXPECT_NEAR(v2, 2.0f, 0.05f);
}

TEST(PhysicsWorld, TriggerEnterStayExitAndExitOnRemoval) {
    World world;
    EventLog log;
    log.Attach(world);
    Collider zone = Collider::Box({1, 1, 1});
    zone.isTrigger = true;
    zone.userData = 77;
    ColliderId zoneId = world.CreateCollider(zone);
    Rigidbody rb;
    // A kinematic body goes where MovePosition sends it and gravity does not pull it down, so its
    // overlap with the zone can be counted in steps.
    rb.isKinematic = true;
    rb.position = {-3, 0, 0};
    BodyId mover = world.CreateBody(rb);
    Collider probe = Collider::Sphere(0.25f);
    probe.body = mover;
    world.CreateCollider(probe);

    for (int i = 0; i <= 60; ++i) {
        world.MovePosition(mover, {-3.0f + 0.1f * static_cast<float>(i), 0, 0});
        world.Step(kDt);
    }
    // Guards the front() and back() calls below, which are undefined on an empty vector.
    ASSERT_GE(log.events.size(), 3u);
    EXPECT_EQ(log.events.front().type, ContactEventType::TriggerEnter);
    EXPECT_EQ(log.events.back().type, ContactEventType::TriggerExit);
    EXPECT_EQ(log.Count(ContactEventType::TriggerEnter), 1);
    EXPECT_EQ(log.Count(ContactEventType::TriggerExit), 1);
    // Overlap while the centre is within 0.75 of the box centre: x from -0.7 to 0.7 is 15 steps.
    EXPECT_EQ(log.Count(ContactEventType::TriggerStay), 14);
    // A trigger reports overlaps but must not produce collision events.
    EXPECT_EQ(log.Count(ContactEventType::CollisionEnter), 0);

    // Removing the zone from inside the listener is deferred; its exit comes at the end of the next step.
    log.events.clear();
    // Replaces the listener attached above, so the log receives each event once. The zone was
    // created first and is therefore e.a in this pair.
    world.SetContactListener([&](const ContactEvent& e) {
        log.events.push_back(e);
        if (e.type == ContactEventType::TriggerEnter) {
            world.RemoveCollider(e.a);
            EXPECT_NE(world.GetCollider(e.a), nullptr);
        }
    });
    // The sweep left the mover at x = 3, outside the zone. Writing the position directly puts it
    // back in the middle, so the next step raises an enter.
    world.GetBody(mover)->position = {0, 0, 0};
    world.Step(kDt);
    // The removal asked for in the callback has taken effect by the time Step returns.
    EXPECT_EQ(world.GetCollider(zoneId), nullptr);
    world.Step(kDt);
    ASSERT_EQ(log.events.size(), 2u);
    EXPECT_EQ(log.events[1].type, ContactEventType::TriggerExit);
    EXPECT_EQ(log.events[1].a, zoneId);
    // The collider can no longer be looked up here, so the exit event itself has to carry the user
    // data.
    EXPECT_EQ(log.events[1].userA, 77u);
    // One more step shows that the exit is reported once and the removed pair is forgotten.
    world.Step(kDt);
    EXPECT_EQ(log.events.size(), 2u);
}

TEST(PhysicsWorld, LayerMatrixBlocksPair) {
    World world;
    EventLog log;
    log.Attach(world);
    Collider floor = Collider::Box({10, 1, 10});
    floor.position = {0, -0.5f, 0};
    floor.layer = 9;
    world.CreateCollider(floor);
    Ball blocked = AddBall(world, {-2, 1, 0});
    // Changing the layer through the pointer after creation is enough, as long as it happens
    // before the step that should honour it.
    world.GetCollider(blocked.collider)->layer = 8;
    Ball resting = AddBall(world, {2, 1, 0});
    world.IgnoreLayerCollision(8, 9);
    // The pair was set as (8, 9) and is read as (9, 8), so the matrix must be symmetric. Layer 8
    // against itself stays enabled.
    EXPECT_TRUE(world.GetIgnoreLayerCollision(9, 8));
    EXPECT_FALSE(world.GetIgnoreLayerCollision(8, 8));
    // In 2 s of free fall the blocked ball drops nearly 20 units, far past the -5 checked below,
    // while the other ball keeps its layer and lands.
    for (int i = 0; i < 100; ++i) world.Step(kDt);
    EXPECT_LT(world.GetBody(blocked.body)->position.y, -5.0f);
    EXPECT_NEAR(world.GetBody(resting.body)->position.y, 0.5f, 0.02f);
    for (const ContactEvent& e : log.events) EXPECT_NE(e.b, blocked.collider);
}

TEST(PhysicsWorld, RaycastHitsNearestShapeAndFilters) {
    // Along the z axis the near faces are at 1.5 (trigger), 4.5 (box) and 7.5 (capsule). The cases
    // switch off the nearer shapes one by one to expose the next.
    World world;
    Collider trigger = Collider::Sphere(0.5f);
    trigger.position = {0, 0, 2};
    trigger.isTrigger = true;
    ColliderId triggerId = world.CreateCollider(trigger);
    Collider box = Collider::Box({1, 1, 1});
    box.position = {0, 0, 5};
    box.layer = 3;
    ColliderId boxId = world.CreateCollider(box);
    Collider capsule = Collider::Capsule(0.5f, 2.0f);
    capsule.position = {0, 0, 8};
    ColliderId capsuleId = world.CreateCollider(capsule);

    struct Case {
        Vector3 origin;
        float maxDistance;
        std::uint32_t mask;
        bool triggers;
        ColliderId expected;
        float distance;
        Vector3 normal;
    };
    const float inf = std::numeric_limits<float>::infinity();
    // In the last case the ray passes above the box, whose top is at 0.5, and 0.4 above the centre
    // of the capsule's upper cap. It enters the cap sqrt(0.25 - 0.16) = 0.3 before z = 8, at 7.7,
    // where the normal's z is -0.3 / 0.5 = -0.6.
    for (const Case& c : {
             Case{{0, 0, 0}, inf, kAllLayers, true, triggerId, 1.5f, {0, 0, -1}},
             Case{{0, 0, 0}, inf, kAllLayers, false, boxId, 4.5f, {0, 0, -1}},
             Case{{0, 0, 0}, inf, ~(1u << 3), false, capsuleId, 7.5f, {0, 0, -1}},
             Case{{0, 0, 0}, 4.0f, kAllLayers, false, kNoCollider, 0, {}},
             Case{{0, 0, 5}, inf, kAllLayers, false, capsuleId, 2.5f, {0, 0, -1}},  // starts inside the box
             Case{{0, 0.9f, 0},
                  inf,
                  kAllLayers,
                  false,
                  capsuleId,
                  7.5f + 0.5f - 0.3f,
                  {0, 0, -0.6f}},  // upper
                                   // cap
         }) {
        RaycastHit hit;
        bool found = world.Raycast(c.origin, {0, 0, 1}, hit, c.maxDistance, c.mask, c.triggers);
        EXPECT_EQ(found, c.expected != kNoCollider);
        if (!found) continue;
        EXPECT_EQ(hit.collider, c.expected);
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
        EXPECT_NEAR(hit.normal.z, c.normal.z, 1e-3f);
        EXPECT_NEAR(hit.point.z, c.origin.z + c.distance, 1e-3f);
    }

    // With no filters given, triggers are included, and the hits come back nearest first.
    std::vector<RaycastHit> all = world.RaycastAll({0, 0, 0}, {0, 0, 1});
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].collider, triggerId);
    EXPECT_EQ(all[1].collider, boxId);
    EXPECT_EQ(all[2].collider, capsuleId);

    // A box turned 45 degrees about y shows its edge to the ray.
    world.GetCollider(boxId)->rotation = Quaternion::Euler(0, 45, 0);
    RaycastHit hit;
    ASSERT_TRUE(world.Raycast({0, 0, 0}, {0, 0, 1}, hit, inf, kAllLayers, false));
    // Half the diagonal of the unit square is sqrt(0.5) = 0.707, so the edge stands at about 4.293
    // instead of 4.5.
    EXPECT_NEAR(hit.distance, 5.0f - std::sqrt(0.5f), 1e-3f);

    std::array<ColliderId, 4> found{};
    // The sphere covers z = 2.3 to 4.7: it overlaps the trigger, which ends at 2.5, and the box's
    // edge at 4.293, but not the capsule at 7.5.
    EXPECT_EQ(world.OverlapSphere({0, 0, 3.5f}, 1.2f, found), 2);
    EXPECT_EQ(found[0], triggerId);
    EXPECT_EQ(found[1], boxId);
    EXPECT_EQ(world.OverlapSphere({0, 0, 3.5f}, 1.2f, found, kAllLayers, false), 1);
    // With room for a single id the returned count stops at the span's size, although two
    // colliders overlap.
    EXPECT_EQ(world.OverlapSphere({0, 0, 3.5f}, 1.2f, std::span(found).first(1)), 1);
}

TEST(PhysicsWorld, SameStepsGiveBitIdenticalState) {
    // Builds the whole scene from scratch on every call, so two runs share no state and any
    // difference must come from the simulation itself.
    auto run = [](std::vector<ContactEvent>& events) {
        auto world = std::make_unique<World>();
        world->SetContactListener([&](const ContactEvent& e) { events.push_back(e); });
        AddStaticBox(*world, {0, -0.5f, 0}, {20, 1, 20});
        AddStaticBox(*world, {6, 1, 0}, {1, 3, 20}, Quaternion::Euler(0, 0, 10));
        std::vector<BodyId> ids;
        for (int i = 0; i < 6; ++i) {
            Rigidbody rb;
            rb.position = {static_cast<float>(i) * 0.7f - 2.0f, 1.0f + static_cast<float>(i),
                           0.1f * static_cast<float>(i)};
            rb.velocity = {3.0f - static_cast<float>(i), 0, static_cast<float>(i % 3) - 1.0f};
            rb.angularVelocity = {0.3f * static_cast<float>(i), 1, 0};
            rb.mass = 1.0f + static_cast<float>(i);
            BodyId id = world->CreateBody(rb);
            // The index picks sphere, box or capsule in turn, two of each, so different shape
            // pairs meet. The capsule's last argument of 0 differs from the default used
            // elsewhere.
            Collider c = i % 3 == 0 ? Collider::Sphere(0.4f)
                                    : (i % 3 == 1 ? Collider::Box({0.8f, 0.6f, 0.7f})
                                                  : Collider::Capsule(0.3f, 1.2f, 0));
            c.body = id;
            c.bounciness = 0.3f;
            world->CreateCollider(c);
            ids.push_back(id);
        }
        for (int step = 0; step < 200; ++step) {
            // A push in mid-run makes outside input part of what has to repeat.
            if (step == 20) world->AddForce(ids[2], {0, 8, 3}, ForceMode::Impulse);
            world->Step(kDt);
        }
        std::vector<Rigidbody> state;
        // Bodies are copied by value because the world is destroyed when the lambda returns.
        for (BodyId id : ids) state.push_back(*world->GetBody(id));
        return state;
    };
    std::vector<ContactEvent> e1, e2;
    std::vector<Rigidbody> s1 = run(e1), s2 = run(e2);
    ASSERT_EQ(s1.size(), s2.size());
    for (std::size_t i = 0; i < s1.size(); ++i) {
        // Comparing bytes instead of using a tolerance catches a difference in even the last bit
        // of a float.
        EXPECT_EQ(std::memcmp(&s1[i], &s2[i], sizeof(Rigidbody)), 0) << "body " << i;
    }
    ASSERT_EQ(e1.size(), e2.size());
    // Two empty event lists would match as well, so this makes sure that contacts took place.
    EXPECT_GT(e1.size(), 0u);
    for (std::size_t i = 0; i < e1.size(); ++i) {
        EXPECT_EQ(e1[i].type, e2[i].type);
        EXPECT_EQ(std::memcmp(&e1[i].point, &e2[i].point, sizeof(Vector3)), 0);
    }
}
