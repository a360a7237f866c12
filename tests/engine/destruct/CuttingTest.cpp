#include <gtest/gtest.h>

#include <cmath>

#include "engine/destruct/DestructibleSprite.h"
#include "engine/destruct/PolygonSpriteRenderer.h"
#include "engine/destruct/SpriteCutter.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class CuttingTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LoadScene("cut", [](Scene&) {});
        SceneObject* ground = E().CreateObject("Ground");
        ground->transform()->setPosition({0, -3, 0});
        ground->AddComponent<BoxCollider2D>()->setSize({40, 1});
    }
    // A 4 x 2 unit sprite at (x, 0).
    SceneObject* Item(float x = 0) {
        SceneObject* o = E().CreateObject("Item");
        o->transform()->setPosition({x, 0, 0});
        auto sprite = std::make_shared<Sprite>("meat", Vector2{400, 200}, 100.0f);
        o->AddComponent<SpriteRenderer>()->sprite = sprite;
        return o;
    }
};

TEST_F(CuttingTest, PiecesShareTheAreaAndTheMassAndFallOntoTheGround) {
    SceneObject* item = Item();
    auto* body = item->AddComponent<Rigidbody2D>();
    item->AddComponent<BoxCollider2D>()->setSize({4, 2});
    body->setUseAutoMass(false);
    body->setMass(5);
    // A slanted cut a quarter of the way in: a quadrilateral and a triangle-topped piece.
    SpriteCut cut = SpriteCutter::Cut(item, {-1.5f, -2}, {-0.5f, 2});
    ASSERT_TRUE(cut.cut);
    EXPECT_NEAR(cut.areas[0] + cut.areas[1], 8.0f, 1e-4f);
    EXPECT_NEAR(cut.areas[0], 2.0f, 1e-4f);  // left of the line: the average width is 1
    EXPECT_NEAR(cut.masses[0], 5.0f * 2.0f / 8.0f, 1e-4f);
    EXPECT_NEAR(cut.masses[0] + cut.masses[1], 5.0f, 1e-4f);
    EXPECT_NEAR(cut.pieces[1]->GetComponent<Rigidbody2D>()->mass(), cut.masses[1], 1e-4f);
    // The original is destroyed by the cut and released at the end of the frame: only a handle may ask.
    Ref<SceneObject> original = item;
    EXPECT_FALSE(original);
    RunFrames(1);
    EXPECT_FALSE(original);
    // The pieces fall and come to rest on the ground (its top at y = -2.5, the pieces 2 high).
    RunSeconds(3);
    for (SceneObject* p : cut.pieces) EXPECT_NEAR(p->GetComponent<Rigidbody2D>()->position().y, -1.5f, 0.1f);
}

TEST_F(CuttingTest, AManyPointOutlineCutsAlongItsColliderAndMissesCutNothing) {
    // A 64-point circle of radius 1 as the collider path.
    SceneObject* item = Item();
    std::vector<Vector2> circle;
    for (int i = 0; i < 64; ++i) {
        float a = 2 * Mathf::PI * static_cast<float>(i) / 64.0f;
        circle.push_back({std::cos(a), std::sin(a)});
    }
    item->AddComponent<PolygonCollider2D>()->setPoints(circle);
    // Through the middle halves it; beside it, or a point-long line, cuts nothing.
    EXPECT_FALSE(SpriteCutter::Cut(item, {2, -5}, {2, 5}).cut);
    EXPECT_FALSE(SpriteCutter::Cut(item, {0, 0}, {0, 0}).cut);
    SpriteCut cut = SpriteCutter::Cut(item, {0, -5}, {0, 5}, 3.0f);
    ASSERT_TRUE(cut.cut);
    EXPECT_NEAR(cut.areas[0], cut.areas[1], 1e-3f);
    EXPECT_NEAR(cut.masses[0], 1.5f, 1e-3f);
    // The left piece lies left of the line: its polygon's points have x <= 0.
    for (Vector2 p : cut.pieces[0]->GetComponent<PolygonSpriteRenderer>()->polygon()) EXPECT_LE(p.x, 1e-4f);
    // A piece can be cut again.
    SpriteCut again = SpriteCutter::Cut(cut.pieces[0], {-2, 0}, {2, 0});
    ASSERT_TRUE(again.cut);
    EXPECT_NEAR(again.masses[0] + again.masses[1], 1.5f, 1e-3f);
}

TEST_F(CuttingTest, AnExplosionBreaksDestructiblesInReachAndPiecesReportTheirCollisions) {
    SceneObject* near = Item(0);
    auto* d = near->AddComponent<DestructibleSprite>();
    d->fragments = 5;
    near->AddComponent<BoxCollider2D>()->setSize({4, 2});
    SceneObject* far = Item(10);
    auto* dFar = far->AddComponent<DestructibleSprite>();
    auto* handler = near->AddComponent<DestructibleCollisionHandler>();
    int hits = 0;
    handler->OnCollision.Add([&](const Collision2D&, SceneObject* piece) {
        if (piece->parentObject() == near) ++hits;
    });

    SceneObject* blast = E().CreateObject("Blast");
    blast->transform()->setPosition({0.5f, 0, 0});
    auto* ex = blast->AddComponent<Explosion>();
    ex->radius = 3;
    ex->force = 1;
    RunFrames(1);
    ASSERT_TRUE(d->isBroken());
    EXPECT_FALSE(dFar->isBroken());
    ASSERT_EQ(d->pieces().size(), 5u);
    float mass = 0, area = 0;
    for (SceneObject* p : d->pieces()) {
        mass += p->GetComponent<Rigidbody2D>()->mass();
        area += p->GetComponent<PolygonSpriteRenderer>()->Area();
    }
    EXPECT_NEAR(mass, 1.0f, 1e-3f);
    EXPECT_NEAR(area, 8.0f, 1e-3f);
    EXPECT_FALSE(near->GetComponent<BoxCollider2D>()->enabled());
    // The pieces fall onto the ground and tell the handler.
    RunSeconds(2);
    EXPECT_GT(hits, 0);
    // A broken sprite does not break again.
    EXPECT_TRUE(d->Break().empty());
}

}  // namespace
