#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "tests/engine/physics3d/Physics3DFixture.h"

using namespace engine;
using physics3dtest::ContactLog;
using physics3dtest::Physics3DTest;

namespace {

TEST_F(Physics3DTest, TriggerHooksReachBothObjectsAndTheBodyHolder) {
    SceneObject* zone = StaticBox("Zone", {0, 0, 0}, {2, 2, 2});
    zone->GetComponent<BoxCollider>()->setIsTrigger(true);
    // The body sits on the parent, the collider on its child: both objects hear about the child's contacts.
    SceneObject* mover = E().CreateObject("Mover");
    mover->transform()->setPosition({-4, 0, 0});
    auto* rb = mover->AddComponent<Rigidbody>();
    rb->setUseGravity(false);
    rb->setVelocity({4, 0, 0});
    SceneObject* probe = mover->CreateChild("Probe");
    probe->AddComponent<SphereCollider>()->setRadius(0.25f);
    Log(zone);
    Log(mover);
    Log(probe);

    RunSeconds(2.5);

    for (const char* line : {"Zone:TriggerEnter:Probe", "Probe:TriggerEnter:Zone", "Mover:TriggerEnter:Zone",
                             "Zone:TriggerExit:Probe", "Probe:TriggerExit:Zone", "Mover:TriggerExit:Zone"})
        EXPECT_EQ(CountOf(line), 1) << line;
    EXPECT_GT(CountOf("Zone:TriggerStay:Probe"), 10);
    ASSERT_FALSE(events_.empty());
    EXPECT_EQ(events_.front().find("TriggerEnter") != std::string::npos, true);
    EXPECT_EQ(events_.back().find("TriggerExit") != std::string::npos, true);
    EXPECT_EQ(probe->GetComponent<SphereCollider>()->attachedRigidbody(), rb);
}

// What a hook does to the ball that just entered the zone.
enum class Removal { DestroyObject, Deactivate, DisableCollider, DestroyZone };

struct RemovalCase {
    const char* name;
    Removal action;
    int zoneExits;  // "Zone:TriggerExit:Ball"
    int ballExits;  // "Ball:TriggerExit:Zone"
};

class RemovalInHook : public Physics3DTest, public ::testing::WithParamInterface<RemovalCase> {};

TEST_P(RemovalInHook, IsSafeAndEndsThePairOnce) {
    const RemovalCase& c = GetParam();
    SceneObject* zone = StaticBox("Zone", {0, 0, 0}, {2, 2, 2});
    zone->GetComponent<BoxCollider>()->setIsTrigger(true);
    SceneObject* ball = Ball("Ball", {-3, 0, 0});
    auto* rb = ball->GetComponent<Rigidbody>();
    rb->setUseGravity(false);
    rb->setVelocity({4, 0, 0});
    Log(ball);
    ContactLog* zoneLog = Log(zone);
    Ref<SceneObject> ballRef(ball), zoneRef(zone);
    zoneLog->onTriggerEnter = [&](Collider3D* other) {
        SceneObject* o = other->gameObject();
        switch (c.action) {
            case Removal::DestroyObject:
                E().Destroy(o);
                break;
            case Removal::Deactivate:
                o->SetActive(false);
                break;
            case Removal::DisableCollider:
                other->setEnabled(false);
                break;
            case Removal::DestroyZone:
                E().Destroy(zoneRef.get());
                break;
        }
    };

    RunSeconds(2.0);

    EXPECT_EQ(CountOf("Zone:TriggerEnter:Ball"), 1);
    EXPECT_EQ(CountOf("Ball:TriggerEnter:Zone"), c.ballExits);
    EXPECT_EQ(CountOf("Zone:TriggerExit:Ball"), c.zoneExits);
    EXPECT_EQ(CountOf("Ball:TriggerExit:Zone"), c.ballExits);
    EXPECT_EQ(CountWith("TriggerStay"), 0);
    EXPECT_EQ(World().colliderCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Physics3D, RemovalInHook,
    ::testing::Values(
        // The zone's hook runs first. The ball never got its enter (its object is gone or inactive, or the
        // pair ended inside the zone's hook), so it gets no exit either.
        RemovalCase{"DestroyObject", Removal::DestroyObject, 1, 0},
        RemovalCase{"Deactivate", Removal::Deactivate, 1, 0},
        RemovalCase{"DisableCollider", Removal::DisableCollider, 1, 0},
        // The destroyed zone still lets the ball hear its enter, and the exit when the zone leaves.
        RemovalCase{"DestroyZone", Removal::DestroyZone, 0, 1}),
    [](const ::testing::TestParamInfo<RemovalCase>& param) { return std::string(param.param.name); });

}  // namespace
