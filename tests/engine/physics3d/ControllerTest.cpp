/*
 * Tests the 3D character controller as a component: walking into a wall, being destroyed from its
 * own hit hook, and being disabled and teleported. Set-up builds a floor, a wall and a player that
 * carries the controller and a walker. The walker calls SimpleMove on every update, the controller
 * reports what it touches to the walker's hook, and the tests read the stored hits and the
 * controller's state.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics3d/CharacterController.h"
#include "engine/physics3d/ControllerColliderHit.h"
#include "tests/engine/physics3d/Physics3DFixture.h"

using namespace engine;
using physics3dtest::Physics3DTest;

namespace {

// Walks along +x every frame and keeps the hits it is told about.
class Walker : public Component {
public:
    Vector3 speed{3, 0, 0};
    std::vector<ControllerColliderHit> hits;
    bool destroyOnHit = false;

    void Update() override {
        if (auto* cc = GetComponent<CharacterController>()) cc->SimpleMove(speed);
    }
    void OnControllerColliderHit(const ControllerColliderHit& hit) override {
        hits.push_back(hit);
        // Limited to the wall, so that a hit on the floor cannot end the walk early.
        if (destroyOnHit && hit.gameObject->name() == "Wall") engine().Destroy(gameObject());
    }
};

class ControllerComponentTest : public Physics3DTest {
protected:
    void SetUp() override {
        Physics3DTest::SetUp();
        // One unit thick around y = -0.5, which puts the top at y = 0.
        StaticBox("Floor", {0, -0.5f, 0}, {20, 1, 20});
        wall = StaticBox("Wall", {3, 1, 0}, {1, 4, 20});
        player = E().CreateObject("Player");
        player->transform()->setPosition({0, 1, 0});
        cc = player->AddComponent<CharacterController>();
        walker = player->AddComponent<Walker>();
    }

    SceneObject* wall = nullptr;
    SceneObject* player = nullptr;
    CharacterController* cc = nullptr;
    Walker* walker = nullptr;
};

TEST_F(ControllerComponentTest, WalksIntoTheWallAndReportsTheHit) {
    // Spans x from 0.75 to 1.25. The player starts at 0 with radius 0.5, so it begins outside, and
    // it stops near x = 2 with its back at 1.5, so it has also left the zone.
    SceneObject* zone = StaticBox("Zone", {1, 1, 0}, {0.5f, 2, 2});
    zone->GetComponent<BoxCollider>()->setIsTrigger(true);
    Log(zone);

    RunSeconds(2.0);

    // The wall's face is at x = 2.5 and the capsule's radius 0.5.
    Vector3 p = player->transform()->position();
    EXPECT_NEAR(p.x, 2.0f, 0.1f);
    EXPECT_NEAR(p.y, 1.0f, 0.1f);
    EXPECT_TRUE(cc->isGrounded());
    EXPECT_TRUE(HasFlag(cc->collisionFlags(), CollisionFlags::Sides));
    // This is the movement achieved, not the speed asked for: the walker still pushes at 3.
    EXPECT_NEAR(cc->velocity().x, 0.0f, 0.05f);

    const ControllerColliderHit* wallHit = nullptr;
    // Keeps the last hit on the wall, since walking on against it can report several.
    for (const auto& h : walker->hits)
        if (h.gameObject == wall) wallHit = &h;
    ASSERT_NE(wallHit, nullptr);
    EXPECT_EQ(wallHit->collider, wall->GetComponent<BoxCollider>());
    EXPECT_EQ(wallHit->controller, cc);
    EXPECT_EQ(wallHit->transform, wall->transform());
    EXPECT_NEAR(wallHit->normal.x, -1.0f, 0.05f);
    EXPECT_NEAR(wallHit->point.x, 2.5f, 0.05f);
    EXPECT_GT(wallHit->moveDirection.x, 0.5f);

    // The controller is a collider too: the trigger on its way saw it come and go.
    EXPECT_EQ(CountOf("Zone:TriggerEnter:Player"), 1);
    EXPECT_EQ(CountOf("Zone:TriggerExit:Player"), 1);
}

TEST_F(ControllerComponentTest, DestroyingItselfInTheHitHookIsSafe) {
    walker->destroyOnHit = true;
    // The reference turns false once the object is destroyed, whereas the plain player pointer
    // must not be used after the run.
    Ref<SceneObject> ref(player);
    RunSeconds(2.0);
    EXPECT_FALSE(ref);
    EXPECT_EQ(World().colliderCount(), 2);  // floor and wall
    // The ray runs along z at x = 2, where the player would stand against the wall, so no hits
    // means that its collider has left the world too.
    EXPECT_EQ(World().world().RaycastAll({2, 1, -5}, {0, 0, 1}).size(), 0u);
}

TEST_F(ControllerComponentTest, InactiveControllerDoesNotMoveAndTeleportsWithItsTransform) {
    cc->setEnabled(false);
    EXPECT_EQ(cc->Move({1, 0, 0}), CollisionFlags::None);
    EXPECT_TRUE(log_.Contains("not active"));
    EXPECT_EQ(player->transform()->position().x, 0.0f);

    cc->setEnabled(true);
    walker->speed = {};
    player->transform()->setPosition({-4, 1, 0});
    // A controller that kept its own old position would put x back to 0 here. The small downward
    // move lets it find the floor.
    cc->Move({0, -0.1f, 0});
    EXPECT_NEAR(player->transform()->position().x, -4.0f, 1e-4f);
    EXPECT_TRUE(cc->isGrounded());
}

}  // namespace
