/*
 * Checks the built-in mesh shapes and the draw items made from them. The first test needs no
 * engine: it builds each primitive, compares its volume and bounds with the exact solid, and tests
 * which way the triangles wind. The second runs in a scene and follows a quad from its transform
 * and material through CollectDrawItems to world-space points, colour, texture and uvs. Winding
 * matters in both, since the order of a triangle's three points decides which side is its front.
 */
#include <gtest/gtest.h>

#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// Signed volume of a closed mesh: positive when every triangle's front faces outward.
float Volume(const Mesh& m) {
    float v = 0;
    // A triangle and the origin span a tetrahedron of signed volume a · (b × c) / 6. Over a closed
    // surface the parts outside the mesh cancel, wherever the origin lies. Writing the bound as i
    // + 2 < size also handles an empty list, where size - 2 would wrap around because the type is
    // unsigned.
    for (size_t i = 0; i + 2 < m.triangles.size(); i += 3) {
        Vector3 a = m.vertices[static_cast<size_t>(m.triangles[i])];
        Vector3 b = m.vertices[static_cast<size_t>(m.triangles[i + 1])];
        Vector3 c = m.vertices[static_cast<size_t>(m.triangles[i + 2])];
        v += Vector3::Dot(a, Vector3::Cross(b, c)) / 6.0f;
    }
    return v;
}

TEST(MeshTest, ClosedPrimitivesFaceOutwardAndHoldTheirVolume) {
    const float pi = Mathf::PI;
    struct Case {
        PrimitiveType type;
        // The tolerance is a fraction of the volume, not an absolute amount: for the sphere, 0.05
        // of 0.524 allows an error of about 0.026.
        float volume, tolerance;
        Vector3 extents;
    };
    // The expected volumes are those of the ideal solids. The cylinder has radius 0.5 and height
    // 2, so about 1.571. The capsule is a cylinder of height 1 plus one whole sphere from its two
    // caps, 0.785 + 0.524 = 1.309. Flat triangles only approximate round shapes, so those get a
    // looser tolerance than the cube.
    for (Case k : {Case{PrimitiveType::Cube, 1.0f, 1e-4f, {0.5f, 0.5f, 0.5f}},
                   Case{PrimitiveType::Sphere, pi / 6, 0.05f, {0.5f, 0.5f, 0.5f}},
                   Case{PrimitiveType::Cylinder, pi * 0.25f * 2, 0.08f, {0.5f, 1, 0.5f}},
                   Case{PrimitiveType::Capsule, pi * 0.25f + pi / 6, 0.08f, {0.5f, 1, 0.5f}}}) {
        MeshRef m = Mesh::Primitive(k.type);
        float v = Volume(*m);
        EXPECT_NEAR(v, k.volume, k.volume * k.tolerance) << m->name;
        // Every single triangle faces away from the inside (a wrong one would cut the volume too, but
        // might hide behind the tolerance).
        for (size_t i = 0; i + 2 < m->triangles.size(); i += 3) {
            Vector3 a = m->vertices[static_cast<size_t>(m->triangles[i])];
            Vector3 b = m->vertices[static_cast<size_t>(m->triangles[i + 1])];
            Vector3 c = m->vertices[static_cast<size_t>(m->triangles[i + 2])];
            Vector3 mid = (a + b + c) / 3.0f;
            // The inside point to measure from is the nearest one on the shape's core segment,
            // which reaches extents.y - 0.5 up and down. For the capsule that is 0.5, so a
            // triangle at y 0.9 is measured from the cap's centre at 0.5. For the sphere it is 0,
            // the origin.
            Vector3 axis(
                0, std::clamp(mid.y, -std::max(0.0f, k.extents.y - 0.5f), std::max(0.0f, k.extents.y - 0.5f)),
                0);
            // A cube and a cylinder are convex around the origin, so the origin serves as their
            // inside point.
            if (k.type == PrimitiveType::Cylinder || k.type == PrimitiveType::Cube) axis = {0, 0, 0};
            ASSERT_GT(Vector3::Dot(Vector3::Cross(b - a, c - a), mid - axis), 0.0f)
                << m->name << " triangle " << i / 3;
        }
        EXPECT_EQ(m->bounds().extents, k.extents) << m->name;
    }
    // The flat ones face up (plane) and toward -z (quad).
    for (auto [type, normal] : {std::pair{PrimitiveType::Plane, Vector3(0, 1, 0)},
                                std::pair{PrimitiveType::Quad, Vector3(0, 0, -1)}}) {
        MeshRef m = Mesh::Primitive(type);
        ASSERT_GT(m->triangleCount(), 0);
        Vector3 a = m->vertices[static_cast<size_t>(m->triangles[0])];
        Vector3 b = m->vertices[static_cast<size_t>(m->triangles[1])];
        Vector3 c = m->vertices[static_cast<size_t>(m->triangles[2])];
        EXPECT_GT(Vector3::Dot(Vector3::Cross(b - a, c - a), normal), 0.0f) << m->name;
    }
    EXPECT_EQ(Mesh::Primitive(PrimitiveType::Plane)->triangleCount(), 200);
}

class MeshRendererTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LoadScene("mesh", [](Scene&) {});
    }
};

TEST_F(MeshRendererTest, DrawItemsCarryWorldTrianglesMaterialColourAndTiledTexture) {
    SceneObject* box = MeshRenderer::CreatePrimitive(E(), PrimitiveType::Quad, "Sign", Color::red());
    box->transform()->setPosition({2, 0, 0});
    box->transform()->setLocalScale({2, 2, 1});
    auto* r = box->GetComponent<MeshRenderer>();
    std::vector<DrawItem> items;
    r->CollectDrawItems(items);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].kind, DrawItemKind::Mesh);
    EXPECT_EQ(items[0].color, Color::red());
    // The points are unrolled, three for each of the quad's two triangles, rather than four shared
    // corners with indices.
    ASSERT_EQ(items[0].points.size(), 6u);
    // Scale 2 on a quad one unit wide gives a half width of 1, centred on the position's x of 2.
    EXPECT_NEAR(r->bounds().extents.x, 1.0f, 1e-5f);
    EXPECT_NEAR(r->bounds().center.x, 2.0f, 1e-5f);

    auto tex = std::make_shared<Texture2D>(4, 4, Color::white(), "wood");
    r->material()->SetTexture("_BaseMap", tex);
    r->material()->SetTextureScale("_BaseMap", {2, 1});
    items.clear();
    r->CollectDrawItems(items);
    EXPECT_EQ(items[0].texture, tex);
    float maxU = 0;
    for (Vector2 uv : items[0].uvs) maxU = std::max(maxU, uv.x);
    // The quad's own u ends at 1, and the texture scale of 2 stretches that to 2.
    EXPECT_FLOAT_EQ(maxU, 2.0f);

    // A mirrored object keeps its fronts facing the same way in the world.
    auto front = [&](const DrawItem& it) {
        // The sign of z tells which way the first triangle faces; negative is toward -z, the
        // quad's front.
        return Vector3::Cross(it.points[1] - it.points[0], it.points[2] - it.points[0]).z;
    };
    float before = front(items[0]);
    // A negative x scale reverses the winding of the transformed points. Unless two points of each
    // triangle are swapped to make up for it, the sign checked below would turn positive.
    box->transform()->setLocalScale({-2, 2, 1});
    items.clear();
    r->CollectDrawItems(items);
    EXPECT_LT(before, 0.0f);
    EXPECT_LT(front(items[0]), 0.0f);
    // No mesh, nothing to draw.
    box->GetComponent<MeshFilter>()->sharedMesh = nullptr;
    EXPECT_FALSE(r->HasContent());
}

}  // namespace
