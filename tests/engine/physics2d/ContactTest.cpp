/*
 * Lets colliders meet and checks which contact hooks fire, on which side, in what order and with
 * what data. Log attaches a ContactLog to an object, and its hooks add entries such as
 * "Zone:TriggerEnter:Ball", naming receiver, event and other side, to a list shared by the whole
 * test. Only picks entries from that list by text and CountOf counts them. A ContactLog also keeps
 * the Collision2D of each enter and can run a callback inside the hook, which lets tests remove
 * objects while contacts are still being reported.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "tests/engine/physics2d/Physics2DFixture.h"

using namespace engine;
using physics2dtest::ContactLog;
using physics2dtest::Physics2DTest;

TEST_F(Physics2DTest, TriggerSendsEnterThenStaysThenExitToBothSides) {
    SceneObject* zone = StaticBox("Zone", {0, 0}, {2, 1});
    zone->GetComponent<Collider2D>()->setIsTrigger(true);
    Log(zone);
    SceneObject* ball = Ball("Ball", {0, 3}, 0.25f);
    Log(ball);
    RunSeconds(2);  // falls through the zone: triggers do not stop it

    std::vector<std::string> zoneEvents = Only("Zone:");
    // At least three entries are needed so that the loop below has a stay between the enter and
    // the exit to look at.
    ASSERT_GE(zoneEvents.size(), 3u);
    EXPECT_EQ(zoneEvents.front(), "Zone:TriggerEnter:Ball");
    EXPECT_EQ(zoneEvents.back(), "Zone:TriggerExit:Ball");
    for (size_t i = 1; i + 1 < zoneEvents.size(); ++i) EXPECT_EQ(zoneEvents[i], "Zone:TriggerStay:Ball");
    EXPECT_EQ(CountOf("Ball:TriggerEnter:Zone"), 1);
    EXPECT_EQ(CountOf("Ball:TriggerExit:Zone"), 1);
    // Both sides must get equally many stays: the zone's entries less its one enter and one exit.
    EXPECT_EQ(Only("Stay:Zone").size(), zoneEvents.size() - 2);
    EXPECT_TRUE(Only("Collision").empty());
    EXPECT_LT(ball->transform()->position().y, -1.0f);
}

TEST_F(Physics2DTest, CollisionHooksCarryImpactVelocityNormalsAndOtherSide) {
    SceneObject* ground = StaticBox("Ground", {0, 0}, {10, 1});
    ContactLog* groundLog = Log(ground);
    // The centre comes to rest at 1.0, ground top 0.5 plus radius 0.5, so from 5.5 the ball falls
    // 4.5 units.
    SceneObject* ball = Ball("Ball", {0, 5.5f});
    ContactLog* ballLog = Log(ball);
    RunSeconds(1.5);

    ASSERT_EQ(ballLog->enters.size(), 1u);
    ASSERT_EQ(groundLog->enters.size(), 1u);
    const Collision2D& onBall = ballLog->enters[0];
    const Collision2D& onGround = groundLog->enters[0];
    // About 4.5 m of free fall: sqrt(2 g h) ~ 9.4 m/s at impact, measured before the solver stops the ball.
    EXPECT_NEAR(onBall.relativeVelocity.y, 9.4f, 0.4f);
    // The sign follows the other side's velocity less the receiver's: 0 - (-9.4) = 9.4 for the
    // ball and -9.4 - 0 for the ground.
    EXPECT_NEAR(onGround.relativeVelocity.y, -9.4f, 0.4f);
    // Each side gets its own view of the contact: gameObject and rigidbody belong to the other
    // object, otherRigidbody to the receiver, which is null here because the ground has no body.
    EXPECT_EQ(onBall.gameObject, ground);
    EXPECT_EQ(onGround.gameObject, ball);
    EXPECT_EQ(onGround.rigidbody, ball->GetComponent<Rigidbody2D>());
    EXPECT_EQ(onGround.otherRigidbody, nullptr);
    // Stops the test here if there is no contact point, because the lines below read the first
    // one.
    ASSERT_GE(onBall.contactCount(), 1);
    EXPECT_NEAR(onBall.GetContact(0).normal.y, 1.0f, 1e-3f);  // away from the ground, towards the ball
    EXPECT_NEAR(onGround.GetContact(0).normal.y, -1.0f, 1e-3f);
    EXPECT_NEAR(onBall.GetContact(0).point.y, 0.5f, 0.1f);
    // The fall takes about 0.96 s of the 1.5 s, which leaves room for some 25 steps of contact.
    EXPECT_GT(CountOf("Ball:CollisionStay:Ground"), 10);

    // Lifting the ball away ends the contact.
    ball->transform()->setPosition(Vector3(0, 8, 0));
    // Three frames are enough for the exit to be reported and far too few for the ball to fall
    // back from 8.
    RunFrames(3);
    EXPECT_EQ(CountOf("Ball:CollisionExit:Ground"), 1);
    EXPECT_EQ(CountOf("Ground:CollisionExit:Ball"), 1);
}

TEST_F(Physics2DTest, HooksReachTheObjectHoldingTheBody) {
    SceneObject* ground = StaticBox("Ground", {0, 0}, {10, 1});
    SceneObject* car = E().CreateObject("Car");
    car->transform()->setPosition(Vector3(0, 3, 0));
    car->AddComponent<Rigidbody2D>();
    SceneObject* wheel = car->CreateChild("Wheel");
    wheel->transform()->setLocalPosition({0.5f, -0.5f, 0});
    // The car has no collider of its own, so this circle is what lands. Its centre stops at 0.5 +
    // 0.25 = 0.75.
    wheel->AddComponent<CircleCollider2D>()->setRadius(0.25f);
    Log(car);
    Log(wheel);
    Log(ground);
    RunSeconds(1.5);
    EXPECT_EQ(CountOf("Car:CollisionEnter:Ground"), 1);
    EXPECT_EQ(CountOf("Wheel:CollisionEnter:Ground"), 1);
    // The ground sees the car's object as the one that hit it.
    EXPECT_EQ(CountOf("Ground:CollisionEnter:Wheel"), 1);
    // The log entry names Wheel, which holds the collider, while gameObject gives Car, which holds
    // the body.
    EXPECT_EQ(ground->GetComponent<ContactLog>()->enters.at(0).gameObject, car);
    // The child's shape sits on the parent's body: the wheel rests on the ground at its offset.
    EXPECT_NEAR(wheel->transform()->position().y, 0.75f, 0.05f);
}

// Leaving the world while touching sends the exit at once, whatever the way out.
TEST_F(Physics2DTest, RemovingATouchingColliderInsideAHookSendsExitWithoutCrashing) {
    // One way of taking an object out of the world; remove runs inside the ground's enter hook,
    // while the contact is being reported.
    struct Case {
        const char* name;
        std::function<void(Engine&, SceneObject*)> remove;
    };
    const Case cases[] = {
        {"Destroy", [](Engine& e, SceneObject* o) { e.Destroy(o); }},
        {"DestroyImmediate", [](Engine& e, SceneObject* o) { e.DestroyImmediate(o); }},
        {"Deactivate", [](Engine&, SceneObject* o) { o->SetActive(false); }},
        {"DisableCollider",
         [](Engine&, SceneObject* o) { o->GetComponent<Collider2D>()->setEnabled(false); }},
        {"DestroyBodyOnly",
         [](Engine& e, SceneObject* o) {
             // The object itself stays; it loses its body and its collider, which must end the
             // contact just the same.
             e.Destroy(o->GetComponent<Rigidbody2D>());
             e.Destroy(o->GetComponent<Collider2D>());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadScene("Main", [](Scene&) {});
        // The list outlives the scene, so entries of the previous case would spoil the counts
        // below.
        events_.clear();
        SceneObject* ground = StaticBox("Ground", {0, 0}, {10, 1});
        ContactLog* log = Log(ground);
        SceneObject* ball = Ball("Ball", {0, 2});
        Log(ball);
        // A second ball touching the ground at the same time keeps the ground's hooks busy.
        Log(Ball("Other", {3, 2}));
        // Acts on Ball alone. Other lands at the same moment and must go on getting its own enter
        // and stays as if nothing had happened.
        log->onCollisionEnter = [&, remove = c.remove](const Collision2D& col) {
            if (col.gameObject && col.gameObject->name() == "Ball") remove(E(), col.gameObject);
        };
        RunSeconds(1.5);
        // The exit must come exactly once although the ball is already leaving, and no stay may
        // follow the removal.
        EXPECT_EQ(CountOf("Ground:CollisionEnter:Ball"), 1);
        EXPECT_EQ(CountOf("Ground:CollisionExit:Ball"), 1);
        EXPECT_EQ(CountOf("Ground:CollisionStay:Ball"), 0);
        EXPECT_EQ(CountOf("Ground:CollisionEnter:Other"), 1);
        EXPECT_GT(CountOf("Ground:CollisionStay:Other"), 5);
    }
}

TEST_F(Physics2DTest, DestroyingTheOtherSideInsideATriggerHookIsSafe) {
    SceneObject* zone = StaticBox("Zone", {0, 0}, {4, 1});
    zone->GetComponent<Collider2D>()->setIsTrigger(true);
    ContactLog* log = Log(zone);
    // The coins start at x = -1.5, -0.5, 0.5 and 1.5 at equal height above a zone reaching from -2
    // to 2, so they all arrive in the same step and their enters are reported together.
    for (int i = 0; i < 4; ++i)
        Log(Ball(std::string("Coin").append(std::to_string(i)), {-1.5f + i, 1.2f}, 0.3f));
    // Each call destroys the coin being reported and also Coin3. Once Coin3 is gone, Find returns
    // null, so DestroyImmediate has to accept null.
    log->onTriggerEnter = [&](Collider2D* other) {
        E().DestroyImmediate(other->gameObject());
        E().DestroyImmediate(E().Find("Coin3"));  // one not yet reached in this dispatch
    };
    RunSeconds(1);
    // Coin3 may vanish before its own enter is sent, so enters are compared with exits and not
    // with the number of coins.
    EXPECT_EQ(Only("Zone:TriggerEnter").size(), Only("Zone:TriggerExit").size());
    EXPECT_TRUE(Only("Zone:TriggerStay").empty());
    EXPECT_EQ(E().Find("Coin0"), nullptr);
    EXPECT_EQ(E().Find("Coin3"), nullptr);
}

TEST_F(Physics2DTest, LayerMatrixAndIgnoredPairsDecideWhoCollides) {
    constexpr int kBall = 8, kGhost = 9;
    StaticBox("Ground", {0, 0}, {20, 1});
    SceneObject* normal = Ball("Normal", {-3, 3});
    normal->setLayer(kBall);
    SceneObject* ghost = Ball("Ghost", {0, 3});
    ghost->setLayer(kGhost);
    SceneObject* ignored = Ball("Ignored", {3, 3});
    World().IgnoreLayerCollision(0, kGhost);
    World().IgnoreCollision(ignored->GetComponent<Collider2D>(),
                            E().Find("Ground")->GetComponent<Collider2D>());
    // Asked with the layers swapped, since the setting belongs to the pair and not to an order.
    EXPECT_TRUE(World().GetIgnoreLayerCollision(kGhost, 0));
    EXPECT_FALSE(World().GetIgnoreLayerCollision(kBall, 0));
    RunSeconds(1.5);
    EXPECT_NEAR(normal->transform()->position().y, 1.0f, 0.05f);
    EXPECT_LT(ghost->transform()->position().y, -2.0f);
    EXPECT_LT(ignored->transform()->position().y, -2.0f);

    // Allowing the pair again and moving a layer at run time both take effect.
    World().IgnoreLayerCollision(0, kGhost, false);
    // The ghost has fallen below the ground by now and must be put back above it to show that the
    // pair collides again.
    ghost->transform()->setPosition(Vector3(0, 3, 0));
    normal->setLayer(kGhost);
    // Both balls are now on this layer and share x = 0, so without this call the normal ball would
    // land on the ghost instead of the ground.
    World().IgnoreLayerCollision(kGhost, kGhost);
    normal->transform()->setPosition(Vector3(0, 5, 0));
    RunSeconds(2);
    EXPECT_NEAR(ghost->transform()->position().y, 1.0f, 0.05f);
    EXPECT_NEAR(normal->transform()->position().y, 1.0f, 0.05f);  // falls through the ghost onto the ground
}

TEST_F(Physics2DTest, MoreThanSixteenContactLayersLogAnError) {
    // Layers 0 to 16 make 17 different ones, so only the last collider goes over the limit and
    // exactly one error is expected. No step is run, so the message has to come from setting up
    // the colliders.
    for (int layer = 0; layer < 17; ++layer) {
        SceneObject* o = E().CreateObject(std::string("L").append(std::to_string(layer)));
        o->setLayer(layer);
        o->AddComponent<CircleCollider2D>();
    }
    EXPECT_TRUE(log_.Contains("more than 16 layers"));
    EXPECT_EQ(log_.Count(LogLevel::Error), 1);
}
