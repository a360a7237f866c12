/*
 * Answers spatial questions about the world: rays, circle casts, overlaps and picking. Overlap
 * queries first gather fixtures by bounding box, then filter them by layer and trigger setting,
 * test the exact shape and list each collider once, sorted by depth. Rays use Box2D's ray cast and
 * keep the nearest hit per collider. The single-result and NonAlloc variants mostly run the
 * matching full query and take the front of its list, so order and filtering agree between them.
 */
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/detail/Physics2DImpl.h"

namespace engine {

// ---------------------------------------------------------------- queries

namespace {

bool Accepts(const Collider2D* c, int layerMask, bool hitTriggers) {
    // The collider is null for fixtures whose user data has been cleared, which happens while
    // their destruction is postponed.
    if (!c || !c->IsAlive() || !c->gameObject()) return false;
    if (c->isTrigger() && !hitTriggers) return false;
    return LayerMask(layerMask).Contains(c->gameObject()->layer());
}

// Lowest z first, then creation order.
void SortByDepth(std::vector<Collider2D*>& list) {
    std::stable_sort(list.begin(), list.end(), [](Collider2D* a, Collider2D* b) {
        float za = a->transform()->position().z, zb = b->transform()->position().z;
        if (za != zb) return za < zb;
        return a->GetInstanceID() < b->GetInstanceID();
    });
}

// Gathers candidates whose bounding boxes meet the query box. They may still miss the actual
// shape, so callers test further.
struct AabbCollector : b2QueryCallback {
    std::vector<b2Fixture*> found;
    bool ReportFixture(b2Fixture* f) override {
        if (ColliderOf(f)) found.push_back(f);
        return true;
    }
};

void PushUnique(std::vector<Collider2D*>& out, Collider2D* c) {
    if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
}

bool ShapesOverlap(const b2Shape& shape, const b2Transform& xf, b2Fixture* f) {
    const b2Shape* other = f->GetShape();
    // Box2D tests one child of a shape at a time, so the children are tried in pairs until two
    // overlap.
    for (int32 i = 0; i < other->GetChildCount(); ++i)
        for (int32 k = 0; k < shape.GetChildCount(); ++k)
            if (b2TestOverlap(&shape, k, other, i, xf, f->GetBody()->GetTransform())) return true;
    return false;
}

b2AABB ShapeAabb(const b2Shape& shape, const b2Transform& xf) {
    b2AABB box;
    shape.ComputeAABB(&box, xf, 0);
    for (int32 i = 1; i < shape.GetChildCount(); ++i) {
        b2AABB more;
        shape.ComputeAABB(&more, xf, i);
        box.Combine(more);
    }
    return box;
}

std::vector<Collider2D*> OverlapShape(const b2World& world, const b2Shape& shape, const b2Transform& xf,
                                      int layerMask, bool hitTriggers) {
    AabbCollector q;
    world.QueryAABB(&q, ShapeAabb(shape, xf));
    std::vector<Collider2D*> out;
    for (b2Fixture* f : q.found) {
        Collider2D* c = ColliderOf(f);
        if (!Accepts(c, layerMask, hitTriggers)) continue;
        // A collider with several fixtures is listed once; checking this first also saves the
        // exact test.
        if (std::find(out.begin(), out.end(), c) != out.end()) continue;
        if (ShapesOverlap(shape, xf, f)) out.push_back(c);
    }
    SortByDepth(out);
    return out;
}

RaycastHit2D MakeHit(Collider2D* c, Vector2 point, Vector2 normal, float distance, float length) {
    RaycastHit2D h;
    h.collider = c;
    h.rigidbody = c->attachedRigidbody();
    h.transform = c->transform();
    h.point = point;
    h.centroid = point;
    h.normal = normal;
    h.distance = distance;
    // Share of the ray covered: distance 3 on a length of 12 gives 0.25. A length of zero gives 0
    // instead of a division by zero.
    h.fraction = length > 0 ? distance / length : 0;
    return h;
}

// The farthest any shape lies from the point, so that endless rays get a finite, precise length.
float WorldReach(const b2World& world, Vector2 from) {
    // Starts at 1 so that a world without shapes still gives a ray of usable length.
    float reach = 1.0f;
    for (const b2Body* b = world.GetBodyList(); b; b = b->GetNext())
        for (const b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext())
            for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i) {
                const b2AABB& box = f->GetAABB(i);
                // Takes the farther side of the box on each axis. From (0, 0), a box from (2, 1)
                // to (3, 4) gives 3 and 4, so the corner lies 5 away and the reach is 6 with the
                // margin.
                float dx =
                    std::max(std::fabs(box.lowerBound.x - from.x), std::fabs(box.upperBound.x - from.x));
                float dy =
                    std::max(std::fabs(box.lowerBound.y - from.y), std::fabs(box.upperBound.y - from.y));
                reach = std::max(reach, std::sqrt(dx * dx + dy * dy) + 1.0f);
            }
    return reach;
}

}  // namespace

// Returns one hit per collider, nearest first. A distance that is negative or not a number counts
// as zero, and an infinite one is cut to what the world's shapes need.
std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                                int layerMask) const {
    std::vector<RaycastHit2D> hits;
    const b2World& world = impl_->world;
    Vector2 dir = direction.normalized();
    if (std::isnan(distance) || distance < 0) distance = 0;
    if (dir.sqrMagnitude() == 0 || distance <= 0) {
        // A ray of no length asks what lies at its origin.
        for (Collider2D* c : OverlapPointAll(origin, layerMask))
            hits.push_back(MakeHit(c, origin, -dir, 0, 0));
        return hits;
    }
    float length = std::isfinite(distance) ? distance : WorldReach(world, origin);
    float reported = std::isfinite(distance) ? distance : length;
    b2Vec2 p1 = ToB2(origin), p2 = ToB2(origin + dir * length);

    struct Collector : b2RayCastCallback {
        int mask;
        bool triggers;
        std::vector<std::pair<Collider2D*, b2RayCastOutput>> found;
        std::vector<b2Vec2> points;
        float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal,
                            float fraction) override {
            Collider2D* c = ColliderOf(f);
            // Returning -1 makes Box2D pass over this fixture and carry on with the ray unchanged.
            if (!Accepts(c, mask, triggers)) return -1.0f;
            b2RayCastOutput o;
            o.normal = normal;
            o.fraction = fraction;
            found.emplace_back(c, o);
            points.push_back(point);
            return 1.0f;  // keep going: every shape is wanted
        }
    } cb;
    cb.mask = layerMask;
    cb.triggers = queriesHitTriggers;
    world.RayCast(&cb, p1, p2);

    std::map<Collider2D*, RaycastHit2D> nearest;
    for (size_t i = 0; i < cb.found.size(); ++i) {
        Collider2D* c = cb.found[i].first;
        float d = cb.found[i].second.fraction * length;
        auto it = nearest.find(c);
        // Several fixtures of one collider may be hit, in no set order, so the smaller distance
        // wins.
        if (it != nearest.end() && it->second.distance <= d) continue;
        nearest[c] = MakeHit(c, FromB2(cb.points[i]), FromB2(cb.found[i].second.normal), d, reported);
    }
    // Box2D reports no hit for a solid shape that the ray starts inside. Those colliders are added
    // here at distance 0, with a normal facing back along the ray, and replace a farther hit on
    // the same collider.
    if (queriesStartInColliders)
        for (Collider2D* c : OverlapPointAll(origin, layerMask))
            nearest[c] = MakeHit(c, origin, -dir, 0, reported);
    for (auto& [c, h] : nearest) hits.push_back(h);
    // The map is ordered by address, which can differ between runs, so equal distances are settled
    // by instance id.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.collider->GetInstanceID() < b.collider->GetInstanceID();
    });
    return hits;
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) const {
    auto hits = RaycastAll(origin, direction, distance, layerMask);
    // No hit gives a default RaycastHit2D, whose collider tells the caller whether something was
    // found.
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

int Physics2D::RaycastNonAlloc(Vector2 origin, Vector2 direction, std::span<RaycastHit2D> results,
                               float distance, int layerMask) const {
    auto hits = RaycastAll(origin, direction, distance, layerMask);
    // Hits that do not fit are dropped, the farthest first. The return value is the number
    // written, not the number found.
    size_t n = std::min(hits.size(), results.size());
    std::copy_n(hits.begin(), n, results.begin());
    return static_cast<int>(n);
}

RaycastHit2D Physics2D::Linecast(Vector2 start, Vector2 end, int layerMask) const {
    Vector2 d = end - start;
    // When both ends are equal the length is zero, and the query becomes a point test at start.
    return Raycast(start, d, d.magnitude(), layerMask);
}

std::vector<RaycastHit2D> Physics2D::LinecastAll(Vector2 start, Vector2 end, int layerMask) const {
    Vector2 d = end - start;
    return RaycastAll(start, d, d.magnitude(), layerMask);
}

// Sweeps a circle along the direction and returns the first collider it meets. A zero direction
// leaves a sweep of zero length at the origin.
RaycastHit2D Physics2D::CircleCast(Vector2 origin, float radius, Vector2 direction, float distance,
                                   int layerMask) const {
    Vector2 dir = direction.normalized();
    radius = std::fabs(radius);
    if (std::isnan(distance) || distance < 0) distance = 0;
    if (dir.sqrMagnitude() == 0) distance = 0;
    float length = std::isfinite(distance) ? distance : WorldReach(impl_->world, origin) + radius;
    Vector2 end = origin + dir * length;
    b2AABB box;
    // Bounds the whole sweep: radius 1 moving from (0, 0) to (10, 0) gives a box from (-1, -1) to
    // (11, 1).
    box.lowerBound = {std::min(origin.x, end.x) - radius, std::min(origin.y, end.y) - radius};
    box.upperBound = {std::max(origin.x, end.x) + radius, std::max(origin.y, end.y) + radius};
    AabbCollector q;
    impl_->world.QueryAABB(&q, box);

    RaycastHit2D best;
    float bestDistance = kInfinity;
    for (b2Fixture* f : q.found) {
        Collider2D* c = ColliderOf(f);
        if (!Accepts(c, layerMask, queriesHitTriggers)) continue;
        const b2Shape* shape = f->GetShape();
        for (int32 i = 0; i < shape->GetChildCount(); ++i) {
            b2ShapeCastInput in;
            in.proxyA.Set(shape, i);
            b2Vec2 centre{0, 0};
            // A single point with a radius is how Box2D's shape cast describes a circle.
            in.proxyB.Set(&centre, 1, radius);
            in.transformA = f->GetBody()->GetTransform();
            in.transformB.Set(ToB2(origin), 0);
            in.translationB = ToB2(dir * length);
            b2ShapeCastOutput out;
            if (!b2ShapeCast(&out, &in)) continue;
            // Lambda is the covered share of the sweep, so 0.25 of a length of 20 is a distance of
            // 5.
            float d = out.lambda * length;
            // Equal distances go to the lower instance id, the same rule RaycastAll sorts by.
            if (d < bestDistance ||
                (d == bestDistance && best.collider && c->GetInstanceID() < best.collider->GetInstanceID())) {
                bestDistance = d;
                best = MakeHit(c, FromB2(out.point), FromB2(out.normal), d,
                               std::isfinite(distance) ? distance : length);
                // Centre of the circle at impact, unlike the contact point: radius 1 moving right
                // from (0, 0) to a wall at x = 10 stops near (9, 0) and touches near (10, 0).
                best.centroid = origin + dir * d;
                // Without a usable normal from the cast, the hit faces back along the sweep, as
                // hits at a ray's origin do.
                if (out.lambda == 0 && out.normal.LengthSquared() == 0) best.normal = -dir;
            }
        }
    }
    return best;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask) const {
    AabbCollector q;
    b2AABB box;
    // The small margin merely gives the box some size for finding candidates; TestPoint decides
    // with the exact point. Edge shapes have no inside, so a point query does not find them.
    box.lowerBound = {point.x - 1e-4f, point.y - 1e-4f};
    box.upperBound = {point.x + 1e-4f, point.y + 1e-4f};
    impl_->world.QueryAABB(&q, box);
    std::vector<Collider2D*> out;
    for (b2Fixture* f : q.found) {
        Collider2D* c = ColliderOf(f);
        if (!Accepts(c, layerMask, queriesHitTriggers)) continue;
        if (f->TestPoint(ToB2(point))) PushUnique(out, c);
    }
    SortByDepth(out);
    return out;
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) const {
    auto all = OverlapPointAll(point, layerMask);
    // The front of the sorted list is the collider with the lowest z, then the lowest instance id.
    return all.empty() ? nullptr : all.front();
}

int Physics2D::OverlapPointNonAlloc(Vector2 point, std::span<Collider2D*> results, int layerMask) const {
    auto all = OverlapPointAll(point, layerMask);
    size_t n = std::min(all.size(), results.size());
    std::copy_n(all.begin(), n, results.begin());
    return static_cast<int>(n);
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 center, float radius, int layerMask) const {
    b2CircleShape circle;
    // A negative radius counts as positive, and a tiny minimum keeps a zero radius usable as a
    // shape.
    circle.m_radius = std::max(std::fabs(radius), 1e-4f);
    b2Transform xf;
    xf.Set(ToB2(center), 0);
    return OverlapShape(impl_->world, circle, xf, layerMask, queriesHitTriggers);
}

Collider2D* Physics2D::OverlapCircle(Vector2 center, float radius, int layerMask) const {
    auto all = OverlapCircleAll(center, radius, layerMask);
    return all.empty() ? nullptr : all.front();
}

int Physics2D::OverlapCircleNonAlloc(Vector2 center, float radius, std::span<Collider2D*> results,
                                     int layerMask) const {
    auto all = OverlapCircleAll(center, radius, layerMask);
    size_t n = std::min(all.size(), results.size());
    std::copy_n(all.begin(), n, results.begin());
    return static_cast<int>(n);
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vector2 center, Vector2 size, float angleDegrees,
                                                  int layerMask) const {
    b2PolygonShape box;
    // SetAsBox wants half sizes, so a size of (2, 1) becomes 1 and 0.5. The minimum keeps a zero
    // width or height from producing a flat polygon.
    box.SetAsBox(std::max(std::fabs(size.x) * 0.5f, 1e-3f), std::max(std::fabs(size.y) * 0.5f, 1e-3f));
    b2Transform xf;
    xf.Set(ToB2(center), angleDegrees * Mathf::Deg2Rad);
    return OverlapShape(impl_->world, box, xf, layerMask, queriesHitTriggers);
}

Collider2D* Physics2D::OverlapBox(Vector2 center, Vector2 size, float angleDegrees, int layerMask) const {
    auto all = OverlapBoxAll(center, size, angleDegrees, layerMask);
    return all.empty() ? nullptr : all.front();
}

// Uses the collider's current fixtures as the query shapes and the caller's filter in place of the
// global trigger setting. Returns how many results were written, which the span may limit.
int Physics2D::OverlapCollider(const Collider2D* collider, const ContactFilter2D& filter,
                               std::span<Collider2D*> results) const {
    if (!collider || !collider->registered_) return 0;
    std::vector<Collider2D*> out;
    for (b2Fixture* mine : collider->fixtures_) {
        const b2Shape* shape = mine->GetShape();
        const b2Transform& xf = mine->GetBody()->GetTransform();
        AabbCollector q;
        impl_->world.QueryAABB(&q, ShapeAabb(*shape, xf));
        for (b2Fixture* f : q.found) {
            Collider2D* c = ColliderOf(f);
            // Colliders on the same body are left out, since they move as one piece.
            if (!c || c == collider || f->GetBody() == mine->GetBody() || !c->IsAlive()) continue;
            if (c->isTrigger() && !filter.useTriggers) continue;
            if (filter.useLayerMask && !filter.layerMask.Contains(c->gameObject()->layer())) continue;
            if (filter.useDepth) {
                float z = c->transform()->position().z;
                // Both ends of the depth range are included.
                if (z < filter.minDepth || z > filter.maxDepth) continue;
            }
            if (std::find(out.begin(), out.end(), c) != out.end()) continue;
            if (ShapesOverlap(*shape, xf, f)) out.push_back(c);
        }
    }
    SortByDepth(out);
    size_t n = std::min(out.size(), results.size());
    std::copy_n(out.begin(), n, results.begin());
    return static_cast<int>(n);
}

// Finds the object in front at a point, counting triggers whatever the global setting says.
SceneObject* Physics2D::PickAtWorldPoint(Vector2 worldPoint) const {
    AabbCollector q;
    b2AABB box;
    box.lowerBound = {worldPoint.x - 1e-4f, worldPoint.y - 1e-4f};
    box.upperBound = {worldPoint.x + 1e-4f, worldPoint.y + 1e-4f};
    impl_->world.QueryAABB(&q, box);
    Collider2D* best = nullptr;
    for (b2Fixture* f : q.found) {
        Collider2D* c = ColliderOf(f);
        if (!Accepts(c, kDefaultRaycastLayers, true) || !f->TestPoint(ToB2(worldPoint))) continue;
        if (!best) {
            best = c;
            continue;
        }
        float z = c->transform()->position().z, bz = best->transform()->position().z;
        // The lowest z wins. On a tie the higher object id is taken, the reverse of SortByDepth:
        // objects 5 and 8 at the same depth give 8.
        if (z < bz || (z == bz && c->gameObject()->GetInstanceID() > best->gameObject()->GetInstanceID()))
            best = c;
    }
    return best ? best->gameObject() : nullptr;
}
}  // namespace engine
