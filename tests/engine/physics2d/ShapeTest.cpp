/*
 * Tests how 2D collider outlines become physics shapes and how those shapes follow changes at run
 * time. The first test exercises the polygon triangulator on its own, without an engine. The
 * others build colliders in the fixture's scene and probe them with point tests, shape counts and
 * bodies that fall under gravity.
 */
#include <gtest/gtest.h>

#include "engine/physics2d/CapsuleCollider2D.h"
#include "engine/physics2d/EdgeCollider2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/physics2d/PolygonTriangulator.h"
#include "tests/engine/physics2d/Physics2DFixture.h"

using namespace engine;
using physics2dtest::Physics2DTest;

TEST(PolygonTriangulatorTest, EarClippingCoversTheOutlineInEitherWinding) {
    // An L shape (concave), a comb with a reflex run, and a square given clockwise with a closing point.
    const std::vector<std::vector<Vector2>> outlines = {
        {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}},
        {{0, 0}, {5, 0}, {5, 3}, {4, 3}, {4, 1}, {3, 1}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}},
        {{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}},
    };
    for (const auto& outline : outlines) {
        auto tris = PolygonTriangulator::Triangulate(outline);
        std::vector<Vector2> clean = PolygonTriangulator::Clean(outline);
        // A simple polygon with n corners splits into n - 2 triangles: the L has 6 and gives 4,
        // the comb has 12 and gives 10. The square's repeated closing point must be removed first,
        // so that 4 corners give 2.
        ASSERT_EQ(tris.size(), clean.size() - 2);
        float area = 0;
        for (const auto& t : tris) {
            float a2 = PolygonTriangulator::SignedArea2({t[0], t[1], t[2]});
            EXPECT_GT(a2, 0);  // counter-clockwise
            area += a2;
        }
        // Triangles that all wind the same way and add up to the outline's area leave no part of
        // it uncounted. The absolute value is needed because the clockwise square has a negative
        // signed area.
        EXPECT_NEAR(area, std::fabs(PolygonTriangulator::SignedArea2(clean)), 1e-4f);
    }
    EXPECT_TRUE(PolygonTriangulator::Triangulate({{0, 0}, {1, 0}, {2, 0}}).empty());  // no area
    EXPECT_FALSE(PolygonTriangulator::IsConvex(outlines[0]));
    EXPECT_TRUE(PolygonTriangulator::IsConvex(outlines[2]));
}

TEST_F(Physics2DTest, ShapesFollowOffsetScaleAndRunTimeChanges) {
    SceneObject* o = E().CreateObject("Box");
    o->transform()->setPosition(Vector3(10, 0, 0));
    o->transform()->setLocalScale({2, 1, 1});
    auto* box = o->AddComponent<BoxCollider2D>();
    EXPECT_TRUE(box->OverlapPoint({10.9f, 0}));  // 1 wide, doubled
    EXPECT_FALSE(box->OverlapPoint({10, 0.6f}));
    box->setOffset({1, 0});
    // The offset is scaled along with the size: 1 becomes 2, so the centre is at x = 12 and the
    // box spans 11 to 13.
    EXPECT_TRUE(box->OverlapPoint({12.9f, 0}));
    box->setSize({1, 3});
    EXPECT_TRUE(box->OverlapPoint({12, 1.4f}));
    EXPECT_NEAR(box->bounds().size().y, 3.0f, 0.05f);

    o->transform()->setLocalScale({1, 1, 1});
    RunFrames(2);  // a scale change rebuilds before the next step
    // At scale 1 the centre is 10 + 1 = 11 and the box spans 10.5 to 11.5, so 12.9 has dropped out
    // and 11.4 is inside.
    EXPECT_FALSE(box->OverlapPoint({12.9f, 0}));
    EXPECT_TRUE(box->OverlapPoint({11.4f, 0}));

    auto* capsule = E().CreateObject("Capsule")->AddComponent<CapsuleCollider2D>();
    capsule->setSize({1, 3});
    EXPECT_TRUE(capsule->OverlapPoint({0, 1.4f}));
    // The upper cap has radius 0.5 around (0, 1). This point is about 0.64 away from there, so it
    // is outside, though a plain 1 by 3 box would contain it.
    EXPECT_FALSE(capsule->OverlapPoint({0.45f, 1.45f}));  // the rounded end
    EXPECT_EQ(capsule->shapeCount(), 3);
    capsule->setDirection(CapsuleDirection2D::Horizontal);
    EXPECT_FALSE(capsule->OverlapPoint({0, 1.4f}));
    capsule->setSize({1, 1});
    EXPECT_EQ(capsule->shapeCount(), 1);  // a circle

    auto* circle = E().CreateObject("Circle")->AddComponent<CircleCollider2D>();
    // No frame runs between this move and the checks below, so the queries themselves must see the
    // new position.
    circle->transform()->setPosition(Vector3(-10, 0, 0));
    circle->setRadius(2);
    EXPECT_TRUE(circle->OverlapPoint({-8.1f, 0}));
    EXPECT_NEAR(circle->ClosestPoint({-5, 0}).x, -8.0f, 1e-3f);
    // Circle edge at -8, the box (centre 11, one wide) starts at 10.5.
    EXPECT_NEAR(circle->Distance(box).distance, 18.5f, 0.05f);
}

TEST_F(Physics2DTest, ConcavePolygonAndEdgeColliders) {
    auto* poly = E().CreateObject("L")->AddComponent<PolygonCollider2D>();
    poly->setPoints({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
    // Six corners give 6 - 2 = 4 triangles, one shape each. The triangular second path below adds
    // one more.
    EXPECT_EQ(poly->shapeCount(), 4);
    EXPECT_TRUE(poly->OverlapPoint({1.5f, 0.5f}));
    EXPECT_TRUE(poly->OverlapPoint({0.5f, 1.5f}));
    EXPECT_FALSE(poly->OverlapPoint({1.5f, 1.5f}));  // the notch
    poly->SetPath(1, {{5, 5}, {6, 5}, {6, 6}});
    EXPECT_EQ(poly->shapeCount(), 5);
    poly->SetPath(2, {{0, 0}, {1, 1}, {2, 2}});  // no area: skipped with a warning
    EXPECT_EQ(poly->shapeCount(), 5);
    EXPECT_TRUE(log_.Contains("no area"));

    // A V-shaped edge catches a falling ball from above; an edge has no inside.
    SceneObject* floor = E().CreateObject("Floor");
    floor->transform()->setPosition(Vector3(20, 0, 0));
    auto* edge = floor->AddComponent<EdgeCollider2D>();
    edge->setPoints({{-3, 2}, {0, 0}, {3, 2}});
    // Three points make two segments, with one shape for each.
    EXPECT_EQ(edge->shapeCount(), 2);
    EXPECT_FALSE(edge->OverlapPoint({20, 0}));
    SceneObject* ball = Ball("Ball", {20.5f, 4}, 0.25f);
    RunSeconds(3);
    // The ball starts half a unit right of the V's bottom and must settle in it. With radius 0.25
    // and slopes of 2 in 3, its centre rests about 0.3 above the corner, clear of the 0.2 limit
    // below.
    EXPECT_NEAR(ball->transform()->position().x, 20.0f, 0.1f);
    EXPECT_GT(ball->transform()->position().y, 0.2f);
    // The ball has come to rest on the edge by now and must start falling again by itself once the
    // shape is gone.
    edge->setPoints({{0, 0}});  // one point: no shape, nothing to stand on
    RunSeconds(1);
    EXPECT_LT(ball->transform()->position().y, -1.0f);
}

TEST_F(Physics2DTest, ColliderMovesBetweenStaticAndABodyAddedLater) {
    SceneObject* o = E().CreateObject("Crate");
    o->transform()->setPosition(Vector3(0, 5, 0));
    auto* box = o->AddComponent<BoxCollider2D>();
    EXPECT_EQ(box->attachedRigidbody(), nullptr);
    RunSeconds(0.5);
    EXPECT_NEAR(o->transform()->position().y, 5.0f, 1e-6f);  // static: stays

    auto* rb = o->AddComponent<Rigidbody2D>();
    // The existing collider moves over to the new body; it does not have to be added again.
    EXPECT_EQ(box->attachedRigidbody(), rb);
    EXPECT_EQ(rb->attachedColliderCount(), 1);
    RunSeconds(0.5);
    EXPECT_LT(o->transform()->position().y, 4.0f);
    EXPECT_TRUE(World().OverlapPoint(o->transform()->position().xy()) == box);

    // Removing the body makes the collider static where it is now, not back at y = 5. The next
    // half second shows that it no longer falls and that queries still find it there.
    E().DestroyImmediate(rb);
    EXPECT_EQ(box->attachedRigidbody(), nullptr);
    float y = o->transform()->position().y;
    RunSeconds(0.5);
    EXPECT_NEAR(o->transform()->position().y, y, 1e-6f);
    EXPECT_TRUE(World().OverlapPoint({0, y}) == box);
}
