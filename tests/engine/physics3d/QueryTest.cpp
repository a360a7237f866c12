/*
 * Casts rays and overlap spheres into a small column of objects and checks which components come
 * back, in what order and at what distance. The setup stacks a floor, a trigger sphere and a box
 * on the ignore-raycast layer along the y axis, so one downward ray from y = 10 meets them all.
 * Layer masks, trigger settings and disabled colliders then decide which of them the same ray
 * reports.
 */
#include <gtest/gtest.h>

#include "engine/physics2d/Layers.h"
#include "engine/physics3d/Physics.h"
#include "tests/engine/physics3d/Physics3DFixture.h"

using namespace engine;
using physics3dtest::Physics3DTest;

namespace {

class Physics3DQueryTest : public Physics3DTest {
protected:
    // The tops lie at y = 0.5 (floor), 3.5 (orb) and 6.5 (hidden box). Expected distances in the
    // tests are 10 minus these, so moving or resizing an object here means recomputing them.
    void SetUp() override {
        Physics3DTest::SetUp();
        floor = StaticBox("Floor", {0, 0, 0}, {10, 1, 10});
        orb = E().CreateObject("Orb");
        orb->transform()->setPosition({0, 3, 0});
        auto* s = orb->AddComponent<SphereCollider>();
        s->setIsTrigger(true);
        hidden = StaticBox("Hidden", {0, 6, 0}, {1, 1, 1});
        hidden->setLayer(Layers::kIgnoreRaycast);
    }
    SceneObject* floor = nullptr;
    SceneObject* orb = nullptr;
    SceneObject* hidden = nullptr;
};

TEST_F(Physics3DQueryTest, RaycastHonoursDistanceLayersAndTriggers) {
    struct Case {
        const char* name;
        float maxDistance;
        int mask;
        QueryTriggerInteraction triggers;
        const char* expected;  // null: no hit
        float distance;
    };
    // The hidden box would be the nearest hit, yet it shows up only with kAllLayers. Clearing bit
    // 0 drops the floor and the orb as well, which leaves the default mask nothing to hit.
    const Case cases[] = {
        {"nearest is the trigger", Physics::kInfinity, Physics::kDefaultRaycastLayers,
         QueryTriggerInteraction::UseGlobal, "Orb", 6.5f},
        {"triggers ignored", Physics::kInfinity, Physics::kDefaultRaycastLayers,
         QueryTriggerInteraction::Ignore, "Floor", 9.5f},
        {"too short", 5.0f, Physics::kDefaultRaycastLayers, QueryTriggerInteraction::UseGlobal, nullptr, 0},
        {"all layers see the hidden box", Physics::kInfinity, Physics::kAllLayers,
         QueryTriggerInteraction::UseGlobal, "Hidden", 3.5f},
        {"mask without the default layer", Physics::kInfinity, Physics::kDefaultRaycastLayers & ~1,
         QueryTriggerInteraction::UseGlobal, nullptr, 0},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        bool got = Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit, c.maxDistance, c.mask, c.triggers);
        ASSERT_EQ(got, c.expected != nullptr) << c.name;
        if (!got) continue;
        EXPECT_EQ(hit.collider->gameObject()->name(), c.expected) << c.name;
        EXPECT_EQ(hit.transform, hit.collider->transform()) << c.name;
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f) << c.name;
        EXPECT_NEAR(hit.point.y, 10.0f - c.distance, 1e-3f) << c.name;
        EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f) << c.name;
    }

    // Without an explicit trigger argument the ray follows this world setting, so the orb at 6.5
    // is skipped and the floor at 9.5 answers.
    World().queriesHitTriggers = false;
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({0, 10, 0}, {0, -1, 0}), hit));
    EXPECT_EQ(hit.collider->gameObject(), floor);
}

TEST_F(Physics3DQueryTest, RaycastAllAndOverlapSphereAnswerComponents) {
    // A body's colliders report it.
    SceneObject* ball = Ball("Ball", {0, 1.5f, 0}, 0.25f);
    ball->GetComponent<Rigidbody>()->setUseGravity(false);

    // Hits come sorted by distance: orb 6.5, ball 8.25 (its top is at 1.75), floor 9.5.
    std::vector<RaycastHit> hits = Physics::RaycastAll({0, 10, 0}, {0, -1, 0});
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider->gameObject(), orb);
    EXPECT_EQ(hits[1].collider->gameObject(), ball);
    EXPECT_EQ(hits[1].rigidbody, ball->GetComponent<Rigidbody>());
    EXPECT_EQ(hits[2].collider->gameObject(), floor);
    EXPECT_EQ(hits[2].rigidbody, nullptr);

    // The sphere spans y = 0.4 to 1.6, which reaches the floor's top at 0.5 and the ball's bottom
    // at 1.25 but not the orb's at 2.5.
    std::vector<Collider3D*> near = Physics::OverlapSphere({0, 1, 0}, 0.6f);
    ASSERT_EQ(near.size(), 2u);
    EXPECT_EQ(near[0]->gameObject(), floor);
    EXPECT_EQ(near[1]->gameObject(), ball);
    EXPECT_EQ(Physics::OverlapSphere({0, 1, 0}, 0.6f, ~1).size(), 0u);

    // A disabled collider leaves the queries at once.
    floor->GetComponent<BoxCollider>()->setEnabled(false);
    EXPECT_EQ(Physics::RaycastAll({0, 10, 0}, {0, -1, 0}).size(), 2u);
    EXPECT_FALSE(floor->GetComponent<BoxCollider>()->isInWorld());
}

}  // namespace
