/*
 * Measures mesh bounds and builds the primitive shapes. Builder gathers vertices and turns each
 * triangle to face a given outward direction, so the shape functions need not care about winding.
 * Revolve makes the sphere, capsule and cylinder from rings, while the cube, plane and quad lay
 * out their quads directly. Primitive makes a shape on its first request and hands out the same
 * shared mesh afterwards.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

Bounds Mesh::bounds() const {
    if (vertices.empty()) return Bounds{};
    // Starting from the first vertex rather than from zero keeps the origin out of the box of a
    // mesh that lies away from it.
    Vector3 lo = vertices[0], hi = vertices[0];
    for (const Vector3& p : vertices) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    return Bounds{(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

namespace {

// Collects one mesh. Vertices must be added before the triangles that use them, since Triangle
// reads their positions, and Done moves the mesh out, so the builder is finished after it.
class Builder {
public:
    explicit Builder(std::string name) { mesh_.name = std::move(name); }
    int Vertex(Vector3 p, Vector2 uv) {
        mesh_.vertices.push_back(p);
        mesh_.uv.push_back(uv);
        return static_cast<int>(mesh_.vertices.size()) - 1;
    }
    // A triangle turned so that its front faces along `outward`.
    void Triangle(int a, int b, int c, Vector3 outward) {
        const auto& v = mesh_.vertices;
        Vector3 n = Vector3::Cross(v[static_cast<size_t>(b)] - v[static_cast<size_t>(a)],
                                   v[static_cast<size_t>(c)] - v[static_cast<size_t>(a)]);
        // The cross product is twice the triangle's area in length. This test comes before the
        // facing test because a collapsed triangle has no usable normal.
        if (n.sqrMagnitude() < 1e-14f) return;  // degenerate (a pole)
        // Swapping two corners reverses the winding, so the normal of the stored triangle points
        // outward.
        if (Vector3::Dot(n, outward) < 0) std::swap(b, c);
        mesh_.triangles.insert(mesh_.triangles.end(), {a, b, c});
    }
    // For round shapes about the y axis: outward is away from the nearest point of the axis segment
    // |y| <= axisHalf (the centre of a sphere, the core line of a capsule).
    void TriangleFromAxis(int a, int b, int c, float axisHalf) {
        const auto& v = mesh_.vertices;
        Vector3 mid =
            (v[static_cast<size_t>(a)] + v[static_cast<size_t>(b)] + v[static_cast<size_t>(c)]) / 3.0f;
        // With axisHalf 0.5, a middle at y = 0.8 is measured from y = 0.5 and leans up by 0.3,
        // while one at y = 0.2 points straight out sideways.
        Triangle(a, b, c, mid - Vector3(0, std::clamp(mid.y, -axisHalf, axisHalf), 0));
    }
    void Quad(int a, int b, int c, int d, Vector3 outward) {
        // Split along the diagonal a-c, so the corners must be given in order around the edge, in
        // either direction.
        Triangle(a, b, c, outward);
        Triangle(a, c, d, outward);
    }
    std::shared_ptr<Mesh> Done() { return std::make_shared<Mesh>(std::move(mesh_)); }

private:
    Mesh mesh_;
};

constexpr float kMeshPi = 3.14159265358979f;

// Rings of a round shape from top to bottom: each ring's height and radius; the grid between them.
std::shared_ptr<Mesh> Revolve(const std::string& name, const std::vector<std::pair<float, float>>& rings,
                              int slices, bool capEnds, float axisHalf) {
    Builder b(name);
    std::vector<std::vector<int>> grid;
    for (size_t i = 0; i < rings.size(); ++i) {
        std::vector<int> row;
        // One vertex more than there are slices: the last sits where the first does but has u = 1.
        // Sharing the first would run the texture backwards across the last slice.
        for (int j = 0; j <= slices; ++j) {
            float a = 2.0f * kMeshPi * static_cast<float>(j) / static_cast<float>(slices);
            // v falls from 1 at the first ring to 0 at the last by ring index, not by height, so
            // at least two rings are needed.
            row.push_back(
                b.Vertex({std::cos(a) * rings[i].second, rings[i].first, std::sin(a) * rings[i].second},
                         {static_cast<float>(j) / static_cast<float>(slices),
                          1.0f - static_cast<float>(i) / static_cast<float>(rings.size() - 1)}));
        }
        grid.push_back(std::move(row));
    }
    for (size_t i = 0; i + 1 < grid.size(); ++i) {
        for (int j = 0; j < slices; ++j) {
            auto J = static_cast<size_t>(j);
            // p and q lie on the upper ring, r and s below them; at a pole one of the two
            // triangles collapses and is dropped by Triangle.
            int p = grid[i][J], q = grid[i][J + 1], r = grid[i + 1][J + 1], s = grid[i + 1][J];
            b.TriangleFromAxis(p, q, r, axisHalf);
            b.TriangleFromAxis(p, r, s, axisHalf);
        }
    }
    if (capEnds) {
        for (size_t end : {size_t{0}, rings.size() - 1}) {
            float y = rings[end].first;
            int centre = b.Vertex({0, y, 0}, {0.5f, 0.5f});
            for (int j = 0; j < slices; ++j) {
                auto J = static_cast<size_t>(j);
                // The sign of y decides whether the cap faces up or down, so a capped end must not
                // lie at y = 0.
                b.Triangle(centre, grid[end][J], grid[end][J + 1], {0, y, 0});
            }
        }
    }
    return b.Done();
}

std::shared_ptr<Mesh> Cube() {
    Builder b("Cube");
    // Each face: its normal and two in-plane axes.
    const std::array<std::array<Vector3, 3>, 6> faces{{
        {Vector3(0, 0, -1), Vector3(1, 0, 0), Vector3(0, 1, 0)},
        {Vector3(0, 0, 1), Vector3(-1, 0, 0), Vector3(0, 1, 0)},
        {Vector3(-1, 0, 0), Vector3(0, 0, -1), Vector3(0, 1, 0)},
        {Vector3(1, 0, 0), Vector3(0, 0, 1), Vector3(0, 1, 0)},
        {Vector3(0, 1, 0), Vector3(1, 0, 0), Vector3(0, 0, 1)},
        {Vector3(0, -1, 0), Vector3(1, 0, 0), Vector3(0, 0, -1)},
    }};
    for (const auto& f : faces) {
        // Each face gets four vertices of its own, 24 in all, so that it can carry the full 0..1
        // texture. For the first face, c - u - v is (-0.5, -0.5, -0.5).
        Vector3 c = f[0] * 0.5f, u = f[1] * 0.5f, v = f[2] * 0.5f;
        int a = b.Vertex(c - u - v, {0, 0}), bb = b.Vertex(c + u - v, {1, 0}),
            cc = b.Vertex(c + u + v, {1, 1}), d = b.Vertex(c - u + v, {0, 1});
        b.Quad(a, bb, cc, d, f[0]);
    }
    return b.Done();
}

std::shared_ptr<Mesh> Plane() {
    Builder b("Plane");
    const int n = 10;
    // 11 by 11 vertices covering 10 by 10 units, from the corner (5, 0, 5) with uv (1, 1) down to
    // (-5, 0, -5) with uv (0, 0).
    for (int i = 0; i <= n; ++i)
        for (int j = 0; j <= n; ++j)
            b.Vertex({5.0f - static_cast<float>(j), 0, 5.0f - static_cast<float>(i)},
                     {1.0f - static_cast<float>(j) / n, 1.0f - static_cast<float>(i) / n});
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            // A row holds n + 1 vertices: for i = 1, j = 2 the quad is 13, 14, 25, 24.
            int a = i * (n + 1) + j;
            b.Quad(a, a + 1, a + n + 2, a + n + 1, {0, 1, 0});
        }
    return b.Done();
}

std::shared_ptr<Mesh> QuadMesh() {
    Builder b("Quad");
    int a = b.Vertex({-0.5f, -0.5f, 0}, {0, 0}), c = b.Vertex({0.5f, -0.5f, 0}, {1, 0}),
        d = b.Vertex({0.5f, 0.5f, 0}, {1, 1}), e = b.Vertex({-0.5f, 0.5f, 0}, {0, 1});
    // Faces -z, towards an unrotated camera looking along +z.
    b.Quad(a, c, d, e, {0, 0, -1});
    return b.Done();
}

std::shared_ptr<Mesh> Make(PrimitiveType type) {
    const int slices = 16;
    switch (type) {
        case PrimitiveType::Sphere: {
            std::vector<std::pair<float, float>> rings;
            // From pole to pole in 13 rings, with zero radius at both ends.
            for (int i = 0; i <= 12; ++i) {
                float phi = kMeshPi * static_cast<float>(i) / 12.0f;
                rings.push_back({0.5f * std::cos(phi), 0.5f * std::sin(phi)});
            }
            return Revolve("Sphere", rings, slices, false, 0.0f);
        }
        case PrimitiveType::Capsule: {
            std::vector<std::pair<float, float>> rings;
            for (int i = 0; i <= 6; ++i) {
                float phi = kMeshPi * static_cast<float>(i) / 12.0f;
                rings.push_back({0.5f + 0.5f * std::cos(phi), 0.5f * std::sin(phi)});
            }
            // Ring 6 is made again, now at y = -0.5 instead of 0.5; the strip between the two
            // forms the straight wall. The whole capsule is 2 high.
            for (int i = 6; i <= 12; ++i) {
                float phi = kMeshPi * static_cast<float>(i) / 12.0f;
                rings.push_back({-0.5f + 0.5f * std::cos(phi), 0.5f * std::sin(phi)});
            }
            return Revolve("Capsule", rings, slices, false, 0.5f);
        }
        case PrimitiveType::Cylinder:
            // An axisHalf of 1 covers the full height, so the wall's outward directions are purely
            // horizontal.
            return Revolve("Cylinder", {{1.0f, 0.5f}, {-1.0f, 0.5f}}, slices, true, 1.0f);
        case PrimitiveType::Cube:
            return Cube();
        case PrimitiveType::Plane:
            return Plane();
        case PrimitiveType::Quad:
            return QuadMesh();
    }
    return Cube();
}

}  // namespace

std::shared_ptr<const Mesh> Mesh::Primitive(PrimitiveType type) {
    // One slot for each type, indexed by the enum's value, which must stay below 6. The meshes are
    // shared between callers, hence const.
    static std::array<std::shared_ptr<const Mesh>, 6> cache;
    auto& slot = cache[static_cast<size_t>(type)];
    if (!slot) slot = Make(type);
    return slot;
}

}  // namespace engine
