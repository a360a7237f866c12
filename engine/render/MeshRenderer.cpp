/*
 * Turns the mesh of the MeshFilter on the same object into a world-space bounding box and a draw
 * item. The mesh is looked up anew on each call, so a swapped sharedMesh counts from the next one,
 * and a missing filter or mesh is treated as nothing to draw. Indexed triangles are expanded into
 * a flat list of corners, three points and three uvs per triangle, with tiling and offset already
 * applied.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {
const Mesh* MeshOf(const Renderer& r) {
    auto* f = r.GetComponent<MeshFilter>();
    return f && f->sharedMesh ? f->sharedMesh.get() : nullptr;
}
}  // namespace

bool MeshRenderer::HasContent() const {
    const Mesh* m = MeshOf(*this);
    return m && !m->triangles.empty();
}

// Transforms the eight corners of the local box and encloses them again, so the result stays
// axis-aligned for a turned object. A unit cube turned 45 degrees about z gets x and y extents of
// about 0.707 rather than 0.5.
Bounds MeshRenderer::bounds() const {
    const Mesh* m = MeshOf(*this);
    if (!m) return Renderer::bounds();
    Bounds local = m->bounds();
    const Transform* t = transform();
    Vector3 lo, hi;
    for (int i = 0; i < 8; ++i) {
        // Each bit of i picks the side on one axis: i = 5 (bits 1 and 4) gives +x, -y, +z.
        Vector3 corner(local.center.x + ((i & 1) ? local.extents.x : -local.extents.x),
                       local.center.y + ((i & 2) ? local.extents.y : -local.extents.y),
                       local.center.z + ((i & 4) ? local.extents.z : -local.extents.z));
        Vector3 w = t->TransformPoint(corner);
        if (i == 0) lo = hi = w;
        lo = {std::min(lo.x, w.x), std::min(lo.y, w.y), std::min(lo.z, w.z)};
        hi = {std::max(hi.x, w.x), std::max(hi.y, w.y), std::max(hi.z, w.z)};
    }
    return Bounds{(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

void MeshRenderer::CollectDrawItems(std::vector<DrawItem>& out) const {
    const Mesh* m = MeshOf(*this);
    if (!m) return;
    Material mat = EffectiveMaterial();
    DrawItem item;
    item.kind = DrawItemKind::Mesh;
    item.color = mat.HasProperty("_BaseColor") ? mat.GetColor("_BaseColor") : mat.GetColor("_Color");
    std::string texProp = mat.GetTextureRef("_BaseMap") ? "_BaseMap" : "_MainTex";
    TextureRef tex = mat.GetTextureRef(texProp);
    Vector2 scale = mat.GetTextureScale(texProp), offset = mat.GetTextureOffset(texProp);
    item.texture = tex;
    item.textureName = tex ? tex->name() : mat.GetTexture(texProp);
    const Transform* t = transform();
    item.points.reserve(m->triangles.size());
    item.uvs.reserve(m->triangles.size());
    // A mirrored scale turns triangles over; swap two corners to keep their fronts.
    Vector3 s = t->lossyScale();
    bool mirrored = s.x * s.y * s.z < 0;
    // One or two leftover indices at the end are ignored. A triangle that points outside the
    // vertices is skipped whole, so the points stay in threes.
    for (size_t i = 0; i + 2 < m->triangles.size(); i += 3) {
        bool valid = true;
        for (size_t k = 0; k < 3; ++k)
            valid = valid && m->triangles[i + k] >= 0 &&
                    static_cast<size_t>(m->triangles[i + k]) < m->vertices.size();
        if (!valid) continue;
        // With a mirrored scale, the corners (4, 5, 6) go out as 4, 6, 5.
        for (size_t k : {size_t{0}, mirrored ? size_t{2} : size_t{1}, mirrored ? size_t{1} : size_t{2}}) {
            auto v = static_cast<size_t>(m->triangles[i + k]);
            item.points.push_back(t->TransformPoint(m->vertices[v]));
            Vector2 uv = v < m->uv.size() ? m->uv[v] : Vector2{};
            item.uvs.push_back({uv.x * scale.x + offset.x, uv.y * scale.y + offset.y});
        }
    }
    item.rect = RectOf(bounds());
    out.push_back(std::move(item));
}

SceneObject* MeshRenderer::CreatePrimitive(Engine& engine, PrimitiveType type, const std::string& name,
                                           Color color, Transform* parent) {
    SceneObject* o = engine.CreateObject(name, parent);
    o->AddComponent<MeshFilter>()->sharedMesh = Mesh::Primitive(type);
    auto* r = o->AddComponent<MeshRenderer>();
    r->sharedMaterial = std::make_shared<Material>("Lit");
    r->sharedMaterial->SetColor("_BaseColor", color);
    return o;
}

}  // namespace engine
