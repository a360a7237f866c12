/*
 * Polygon cutting for sprites, with the object handling built on top. Cut takes the outline,
 * brings the world line into the target's local space, splits there, checks the areas and makes
 * one object per side. Outline, Split, Area and MakePiece keep no state between calls, so
 * DestructibleSprite can chain them for many cuts before making a single object.
 */
#include "engine/destruct/SpriteCutter.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/destruct/PolygonSpriteRenderer.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/physics2d/PolygonTriangulator.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

namespace engine {

namespace {
// Cross product of b - a and p - a: positive when p is left of the line, zero on it. For a (0,0),
// b (1,0) and p (0,1) it is 1.
float Side(Vector2 a, Vector2 b, Vector2 p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}
}  // namespace

float SpriteCutter::Area(const std::vector<Vector2>& polygon) {
    return polygon.size() < 3 ? 0.0f : std::fabs(PolygonTriangulator::SignedArea2(polygon)) * 0.5f;
}

std::vector<Vector2> SpriteCutter::Outline(const SceneObject* target) {
    if (!target) return {};
    // The order of sources matters: a collider path wins over a piece's polygon, and that over the
    // sprite's rectangle. A path with fewer than three points is passed over.
    if (auto* pc = target->GetComponent<PolygonCollider2D>();
        pc && pc->pathCount() > 0 && pc->GetPath(0).size() >= 3) {
        std::vector<Vector2> path = pc->GetPath(0);
        // Path points are relative to the collider's offset, so it is added to bring them into the
        // object's local space.
        for (Vector2& p : path) p += pc->offset();
        return path;
    }
    if (auto* piece = target->GetComponent<PolygonSpriteRenderer>()) return piece->polygon();
    if (auto* sr = target->GetComponent<SpriteRenderer>(); sr && sr->sprite) {
        Rect r = sr->sprite->localRect();
        return {{r.xMin(), r.yMin()}, {r.xMax(), r.yMin()}, {r.xMax(), r.yMax()}, {r.xMin(), r.yMax()}};
    }
    return {};
}

// The line is endless: a and b give its place and direction, not its ends, so a short stroke still
// cuts right across. Points that nearly coincide give no direction, and both parts come back
// empty.
std::array<std::vector<Vector2>, 2> SpriteCutter::Split(const std::vector<Vector2>& poly, Vector2 a,
                                                        Vector2 b) {
    std::array<std::vector<Vector2>, 2> out;
    size_t n = poly.size();
    if (n < 3 || (b - a).sqrMagnitude() < 1e-12f) return out;
    // Clip by each half-plane in turn (left: side > 0).
    for (int s = 0; s < 2; ++s) {
        float sign = s == 0 ? 1.0f : -1.0f;
        auto& piece = out[static_cast<size_t>(s)];
        for (size_t i = 0; i < n; ++i) {
            Vector2 p = poly[i], q = poly[(i + 1) % n];
            float dp = sign * Side(a, b, p), dq = sign * Side(a, b, q);
            // A corner exactly on the line goes to both sides. The crossing test below is strict,
            // so such a corner isn't added a second time as a crossing point.
            if (dp >= 0) piece.push_back(p);
            // Distances of opposite sign mean the edge crosses. With dp 3 and dq -1 the new point
            // lies 3 / (3 + 1) = 0.75 of the way from p to q.
            if ((dp > 0 && dq < 0) || (dp < 0 && dq > 0))
                piece.push_back(Vector2::LerpUnclamped(p, q, dp / (dp - dq)));
        }
        piece = PolygonTriangulator::Clean(piece, 1e-5f);
    }
    return out;
}

// The piece gets the source's parent and local pose, so the polygon's local coordinates land where
// they were on the source. The source itself is left alone; callers destroy it or switch it off
// afterwards. With neither kind of renderer on the source, the piece has a body and collider but
// draws nothing.
SceneObject* SpriteCutter::MakePiece(SceneObject* source, const std::vector<Vector2>& polygon, float mass,
                                     const char* suffix) {
    Engine& e = source->engine();
    SceneObject* o = e.CreateObject(source->name() + suffix, source->transform()->parent());
    o->transform()->setLocalPosition(source->transform()->localPosition());
    o->transform()->setLocalRotation(source->transform()->localRotation());
    o->transform()->setLocalScale(source->transform()->localScale());
    o->setLayer(source->layer());
    o->setTag(source->tag());
    auto* pr = o->AddComponent<PolygonSpriteRenderer>();
    if (auto* sr = source->GetComponent<SpriteRenderer>()) {
        pr->sprite = sr->sprite;
        pr->color = sr->color;
        pr->sortingLayerName = sr->sortingLayerName;
        pr->sortingOrder = sr->sortingOrder;
    } else if (auto* src = source->GetComponent<PolygonSpriteRenderer>()) {
        pr->sprite = src->sprite;
        pr->color = src->color;
        pr->sortingLayerName = src->sortingLayerName;
        pr->sortingOrder = src->sortingOrder;
    }
    pr->SetPolygon(polygon);
    auto* rb = o->AddComponent<Rigidbody2D>();
    if (auto* srcBody = source->GetComponent<Rigidbody2D>()) {
        // Copied motion lets the pieces carry on as the source was moving.
        rb->setGravityScale(srcBody->gravityScale());
        rb->setVelocity(srcBody->velocity());
        rb->setAngularVelocity(srcBody->angularVelocity());
    }
    auto* pc = o->AddComponent<PolygonCollider2D>();
    pc->setPoints(polygon);
    rb->setUseAutoMass(false);
    rb->setMass(mass);
    return o;
}

SpriteCut SpriteCutter::Cut(SceneObject* target, Vector2 worldA, Vector2 worldB, float totalMass) {
    SpriteCut result;
    std::vector<Vector2> outline = Outline(target);
    if (outline.size() < 3) {
        Log::Warning("SpriteCutter: " + (target ? target->name() : std::string("null")) +
                     " has no outline to cut");
        return result;
    }
    Vector2 a = target->transform()->InverseTransformPoint(worldA).xy();
    Vector2 b = target->transform()->InverseTransformPoint(worldB).xy();
    auto parts = Split(outline, a, b);
    float area0 = Area(parts[0]), area1 = Area(parts[1]), whole = area0 + area1;
    // A side below a ten-thousandth of the whole counts as a miss. The target stays and the result
    // keeps cut at false, which also covers the empty parts of a line without direction.
    if (whole <= 0 || area0 < whole * 1e-4f || area1 < whole * 1e-4f) return result;
    if (auto* rb = target->GetComponent<Rigidbody2D>()) totalMass = rb->mass();
    for (size_t i = 0; i < 2; ++i) {
        result.areas[i] = i == 0 ? area0 : area1;
        // With a mass of 2 and areas 3 and 1, the pieces weigh 1.5 and 0.5.
        result.masses[i] = totalMass * result.areas[i] / whole;
        result.pieces[i] = MakePiece(target, parts[i], result.masses[i], i == 0 ? "_1" : "_2");
    }
    result.cut = true;
    // Destroyed last, since MakePiece reads the target for both pieces.
    target->engine().Destroy(target);
    return result;
}

}  // namespace engine
