/*
 * Tests the world queries of the 2D physics system: rays, a circle cast, overlaps, picking, and
 * the layer masks that filter them. The tests share a row of three static boxes built in set-up,
 * so expected distances follow from their left faces at x = 1.5, 3.5 and 5.5. Queries run straight
 * after the objects are created; only the picking test advances frames first.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/physics2d/EdgeCollider2D.h"
#include "engine/physics2d/LayerMask.h"
#include "engine/physics2d/Layers.h"
#include "tests/engine/physics2d/Physics2DFixture.h"

using namespace engine;
using physics2dtest::Physics2DTest;

class QueryTest : public Physics2DTest {
protected:
    void SetUp() override {
        Physics2DTest::SetUp();
        Layers::SetName(8, "Walls");
        Layers::SetName(9, "Pickups");
        // Three unit boxes on the x axis at 2, 4 and 6; the first on "Pickups".
        StaticBox("Near", {2, 0}, {1, 1})->setLayer(9);
        StaticBox("Mid", {4, 0}, {1, 1})->setLayer(8);
        StaticBox("Far", {6, 0}, {1, 1})->setLayer(8);
    }
    void TearDown() override {
        // Layer names are set through static calls, not on the fixture, so they are put back here
        // to keep "Walls" and "Pickups" from leaking into other tests.
        Layers::ResetToDefaults();
        Physics2DTest::TearDown();
    }
};

TEST_F(QueryTest, RaycastAnswersTheNearestHitOnTheMask) {
    RaycastHit2D any = World().Raycast({0, 0}, {1, 0});
    ASSERT_TRUE(any);
    EXPECT_EQ(any.collider->gameObject()->name(), "Near");

    // The direction has length 2, yet the distance is in world units: Mid's face is at 4 - 0.5 =
    // 3.5. The fraction is relative to the limit of 10, so 3.5 / 10 = 0.35. Without normalising
    // the direction the distance would come out as 1.75.
    RaycastHit2D walls = World().Raycast({0, 0}, {2, 0}, 10.0f, LayerMask::GetMask({"Walls"}));
    ASSERT_TRUE(walls);
    EXPECT_EQ(walls.transform->gameObject()->name(), "Mid");
    EXPECT_NEAR(walls.point.x, 3.5f, 1e-4f);
    EXPECT_NEAR(walls.distance, 3.5f, 1e-4f);
    EXPECT_NEAR(walls.fraction, 0.35f, 1e-5f);
    EXPECT_EQ(walls.normal, Vector2(-1, 0));
    EXPECT_EQ(walls.rigidbody, nullptr);

    EXPECT_FALSE(World().Raycast({0, 0}, {1, 0}, 3.0f, LayerMask::GetMask({"Walls"})));  // too short
    EXPECT_FALSE(World().Raycast({0, 0}, {-1, 0}));
    // An unknown layer name matches none of the boxes, and it is logged.
    EXPECT_FALSE(World().Raycast({0, 0}, {1, 0}, 10.0f, LayerMask::GetMask({"NoSuchLayer"})));
    EXPECT_TRUE(log_.Contains("NoSuchLayer"));

    // The nearest hit is measured from the first point. Coming from x = 7, the ray meets Far's
    // right face at 6 + 0.5 = 6.5.
    RaycastHit2D line = World().Linecast({7, 0}, {0, 0});
    ASSERT_TRUE(line);
    EXPECT_EQ(line.collider->gameObject()->name(), "Far");
    EXPECT_NEAR(line.point.x, 6.5f, 1e-4f);
}

TEST_F(QueryTest, RaycastAllIsOrderedAndNonAllocStopsAtTheBuffer) {
    std::vector<RaycastHit2D> all = World().RaycastAll({0, 0}, {1, 0});
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].collider->gameObject()->name(), "Near");
    EXPECT_EQ(all[2].collider->gameObject()->name(), "Far");

    std::array<RaycastHit2D, 2> buffer;
    // The buffer receives the nearest hits, not just two of the three: Far is the one dropped. An
    // empty span is accepted and gives 0.
    EXPECT_EQ(World().RaycastNonAlloc({0, 0}, {1, 0}, buffer), 2);
    EXPECT_EQ(buffer[0].collider->gameObject()->name(), "Near");
    EXPECT_EQ(buffer[1].collider->gameObject()->name(), "Mid");
    EXPECT_EQ(World().RaycastNonAlloc({0, 0}, {1, 0}, std::span<RaycastHit2D>()), 0);
}

TEST_F(QueryTest, ZeroLengthRayIsAPointQueryAndRaysStartInsideColliders) {
    // Two ways to get a ray without length: no direction with distance 5, and a direction with
    // distance 0. Both act as a point test. (4.2, 0.3) lies in Mid, which spans 3.5 to 4.5 in x
    // and -0.5 to 0.5 in y; (3, 0) lies in the gap between Near and Mid.
    for (Vector2 dir : {Vector2{0, 0}, Vector2{1, 0}}) {
        float distance = dir == Vector2::zero() ? 5.0f : 0.0f;
        RaycastHit2D inside = World().Raycast({4.2f, 0.3f}, dir, distance);
        ASSERT_TRUE(inside);
        EXPECT_EQ(inside.collider->gameObject()->name(), "Mid");
        EXPECT_EQ(inside.point, Vector2(4.2f, 0.3f));
        EXPECT_FALSE(World().Raycast({3.0f, 0.0f}, dir, distance));
    }
    // A ray from inside a box hits that box first at its origin.
    RaycastHit2D fromInside = World().Raycast({4, 0}, {1, 0});
    ASSERT_TRUE(fromInside);
    EXPECT_EQ(fromInside.collider->gameObject()->name(), "Mid");
    EXPECT_EQ(fromInside.distance, 0.0f);
    // Now a collider that contains the origin is skipped, so the ray from Mid's centre goes on to
    // Far.
    World().queriesStartInColliders = false;
    EXPECT_EQ(World().Raycast({4, 0}, {1, 0}).collider->gameObject()->name(), "Far");
}

TEST_F(QueryTest, TriggersCountUnlessSwitchedOff) {
    E().Find("Near")->GetComponent<Collider2D>()->setIsTrigger(true);
    EXPECT_EQ(World().Raycast({0, 0}, {1, 0}).collider->gameObject()->name(), "Near");
    EXPECT_NE(World().OverlapPoint({2, 0}), nullptr);
    // The switch covers point overlaps as well as rays, so both now ignore Near.
    World().queriesHitTriggers = false;
    EXPECT_EQ(World().Raycast({0, 0}, {1, 0}).collider->gameObject()->name(), "Mid");
    EXPECT_EQ(World().OverlapPoint({2, 0}), nullptr);
}

TEST_F(QueryTest, OverlapQueriesHonourMasksAndBuffers) {
    EXPECT_EQ(World().OverlapCircleAll({3, 0}, 0.6f).size(), 2u);  // Near and Mid faces are 0.5 away
    EXPECT_EQ(World().OverlapCircleAll({3, 0}, 0.4f).size(), 0u);
    EXPECT_EQ(World().OverlapCircle({3, 0}, 0.6f, LayerMask::GetMask({"Walls"}))->gameObject()->name(),
              "Mid");
    std::array<Collider2D*, 1> one{};
    // The radius reaches all three boxes, but only one result fits, and the count is what was
    // stored.
    EXPECT_EQ(World().OverlapCircleNonAlloc({4, 0}, 10.0f, one), 1);
    // The size is the full extent, not half of it: 5 wide around x = 4 covers 1.5 to 6.5 and so
    // touches all three boxes.
    EXPECT_EQ(World().OverlapBoxAll({4, 0}, {5, 0.2f}, 0).size(), 3u);
    EXPECT_EQ(World().OverlapBoxAll({4, 2}, {5, 0.2f}, 0).size(), 0u);
    // The angle is in degrees. Lying flat at y = 2 the box spans only 1.9 to 2.1 in height, above
    // the tops at 0.5; upright it spans -0.5 to 4.5 in y but only 3.9 to 4.1 in x.
    EXPECT_EQ(World().OverlapBoxAll({4, 2}, {5, 0.2f}, 90).size(), 1u);  // turned upright it reaches Mid

    // A collider overlap: a box straddling Mid and Far, with and without a layer filter.
    SceneObject* probe = StaticBox("Probe", {5, 0}, {1.4f, 0.5f});
    // Probe spans 4.3 to 5.7, so it overlaps Mid up to 4.5 and Far from 5.5. The count of 2 also
    // shows that a collider does not find itself. A null collider, tried last, gives 0.
    std::array<Collider2D*, 4> found{};
    EXPECT_EQ(World().OverlapCollider(probe->GetComponent<Collider2D>(), ContactFilter2D::NoFilter(), found),
              2);
    ContactFilter2D onlyPickups;
    onlyPickups.SetLayerMask(LayerMask::GetMask({"Pickups"}));
    EXPECT_EQ(World().OverlapCollider(probe->GetComponent<Collider2D>(), onlyPickups, found), 0);
    EXPECT_EQ(World().OverlapCollider(nullptr, onlyPickups, found), 0);
}

TEST_F(QueryTest, CircleCastStopsAtTheFirstShape) {
    RaycastHit2D hit = World().CircleCast({0, 0}, 0.25f, {1, 0}, 10.0f, LayerMask::GetMask({"Walls"}));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject()->name(), "Mid");
    // The distance is how far the circle's centre travels before it touches: 3.5 - 0.25 = 3.25.
    // The point lies on the box's face, while the centroid is the circle's centre at that moment.
    EXPECT_NEAR(hit.distance, 3.25f, 0.02f);
    EXPECT_NEAR(hit.point.x, 3.5f, 0.02f);
    EXPECT_NEAR(hit.centroid.x, 3.25f, 0.02f);
    EXPECT_FALSE(World().CircleCast({0, 2}, 0.25f, {1, 0}));
}

TEST_F(QueryTest, PickPrefersLowestZThenTheNewestObject) {
    SceneObject* back = StaticBox("Back", {10, 0}, {2, 2});
    back->transform()->setPosition(Vector3(10, 0, 5));
    SceneObject* older = StaticBox("Older", {10, 0}, {1, 1});
    SceneObject* newer = StaticBox("Newer", {10, 0}, {1, 1});
    newer->GetComponent<Collider2D>()->setIsTrigger(true);
    RunFrames(2);  // the z move is only a transform change
    // Older and Newer are both at z = 0, so age decides. Newer is a trigger, which does not keep
    // it from being picked.
    EXPECT_EQ(World().PickAtWorldPoint({10, 0}), newer);
    // At z = 1 Newer loses to Older at 0, so z ranks before age. No frame runs before the next
    // pick, which must therefore see the new z at once.
    newer->transform()->setPosition(Vector3(10, 0, 1));
    EXPECT_EQ(World().PickAtWorldPoint({10, 0}), older);
    // Outside the two unit boxes, which end at 10.5 and 0.5, but inside the 2 by 2 Back.
    EXPECT_EQ(World().PickAtWorldPoint({10.8f, 0.8f}), back);
    EXPECT_EQ(World().PickAtWorldPoint({20, 0}), nullptr);
    // Older is now passed over, and Newer at z = 1 wins against Back at z = 5.
    older->setLayer(Layers::kIgnoreRaycast);
    EXPECT_EQ(World().PickAtWorldPoint({10, 0}), newer);
}

TEST_F(QueryTest, LayerNamesAndMasks) {
    EXPECT_EQ(LayerMask::NameToLayer("Walls"), 8);
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(LayerMask::NameToLayer("nothing"), -1);
    EXPECT_EQ(LayerMask::LayerToName(9), "Pickups");
    EXPECT_EQ(LayerMask::GetMask({"Default", "Walls"}), (1 << 0) | (1 << 8));
    Layers::SetName(40, "Bad");
    EXPECT_TRUE(log_.Contains("out of range"));
    EXPECT_TRUE(LayerMask(Physics2D::kDefaultRaycastLayers).Contains(0));
    // Layer 2 is the one named "Ignore Raycast", and the default mask leaves it out.
    EXPECT_FALSE(LayerMask(Physics2D::kDefaultRaycastLayers).Contains(2));
}
