/*
 * Keeps a rope as a linked chain of RopePiece child objects, from the first piece at the front end
 * back to the anchor. RopeSystem holds the enabled ropes and calls Step, which updates the anchor
 * end, removes corners that no longer bend the rope, adds new ones, limits the length and then
 * moves the trigger edges. Neighbouring pieces share a corner, so AddPiece and RemoveFirst change
 * links and end points together. lastFront_ carries the front position from one step to the next,
 * and WrapOnce needs it to tell which corners were swept.
 */
#include "engine/rope/Rope.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CapsuleCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/EdgeCollider2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/rope/RopePiece.h"
#include "engine/scene/SceneObject.h"

namespace engine {

namespace {
float Cross2(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}
float SignOf(float v) {
    return v > 0 ? 1.0f : (v < 0 ? -1.0f : 0.0f);
}

// Whether p lies in the triangle a, b, c (either winding), with a little slack.
bool InTriangleLoose(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    // Each cross product tells on which side of one edge p lies; p is outside only when two of
    // them clearly disagree in sign.
    float d1 = Cross2(b - a, p - a), d2 = Cross2(c - b, p - b), d3 = Cross2(a - c, p - c);
    const float e = 1e-5f;
    bool neg = d1 < -e || d2 < -e || d3<-e, pos = d1> e || d2 > e || d3 > e;
    return !(neg && pos);
}

float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
    Vector2 ab = b - a;
    float len = ab.sqrMagnitude();
    // Clamping keeps the nearest point between a and b; a segment of zero length counts as the
    // point a.
    float t = len > 0 ? Mathf::Clamp01(Vector2::Dot(p - a, ab) / len) : 0.0f;
    return Vector2::Distance(p, a + ab * t);
}
}  // namespace

void RopeSystem::Add(Rope* r) {
    if (std::find(ropes_.begin(), ropes_.end(), r) == ropes_.end()) ropes_.push_back(r);
}
void RopeSystem::Remove(Rope* r) {
    std::erase(ropes_, r);
}

void RopeSystem::FixedStep(Engine&, float) {
    // The copy keeps the loop valid if a step changes ropes_, and the second lookup skips a rope
    // removed meanwhile before its pointer is used.
    std::vector<Rope*> list = ropes_;
    for (Rope* r : list)
        if (std::find(ropes_.begin(), ropes_.end(), r) != ropes_.end() && r->isActiveAndEnabled()) r->Step();
}

void Rope::Awake() {
    if (pieceColliders && !GetComponent<Rigidbody2D>()) {
        // A body for the piece edges that nothing moves.
        auto* rb = gameObject()->AddComponent<Rigidbody2D>();
        rb->setGravityScale(0);
        rb->setConstraints(RigidbodyConstraints2D::FreezeAll);
    }
}

void Rope::OnEnable() {
    engine().System<RopeSystem>().Add(this);
}
void Rope::OnDisable() {
    engine().System<RopeSystem>().Remove(this);
}
void Rope::OnDestroy() {
    // Removing a rope that OnDisable already took out does nothing, so both may run.
    if (auto* s = engine().FindSystem<RopeSystem>()) s->Remove(this);
}

SceneObject* Rope::FrontObject() const {
    if (frontEnd) return frontEnd.get();
    // The rope's own body, which Awake may have added, must not be taken for the front end.
    for (Rigidbody2D* rb : gameObject()->GetComponentsInChildren<Rigidbody2D>(true))
        if (rb->gameObject() != gameObject()) return rb->gameObject();
    return nullptr;
}

Vector2 Rope::AnchorPoint() const {
    return (anchor ? anchor->transform() : transform())->position().xy();
}

Vector2 Rope::FrontPoint() const {
    SceneObject* f = FrontObject();
    return f ? f->transform()->position().xy() : AnchorPoint();
}

RopePiece* Rope::firstPiece() const {
    // The first piece is found by its missing front link on each call, not cached, so the links
    // must be right before anyone asks for it.
    for (auto& ch : gameObject()->children())
        if (ch->IsAlive())
            if (auto* p = ch->GetComponent<RopePiece>(); p && !p->frontPiece()) return p;
    return nullptr;
}

int Rope::pieceCount() const {
    int n = 0;
    for (const RopePiece* p = firstPiece(); p; p = p->backPiece()) ++n;
    return n;
}

float Rope::Length() const {
    float len = 0;
    for (const RopePiece* p = firstPiece(); p; p = p->backPiece()) len += p->Length();
    return len;
}

std::vector<Vector3> Rope::BandPoints() const {
    std::vector<Vector3> out;
    const RopePiece* first = firstPiece();
    if (!first) return out;
    out.push_back(first->frontBandPoint());
    for (const RopePiece* p = first; p; p = p->backPiece()) out.push_back(p->backBandPoint());
    // The walk runs from the front end to the anchor, hence the reversal; n pieces give n + 1
    // points.
    std::reverse(out.begin(), out.end());
    return out;
}

RopePiece* Rope::AddPiece(Vector2 back, Vector2 front, RopePiece* behind) {
    SceneObject* o = gameObject()->CreateChild("Piece " + std::to_string(pieceSerial_++));
    o->setLayer(gameObject()->layer());
    o->transform()->SetAsFirstSibling();
    auto* p = o->AddComponent<RopePiece>();
    p->backPoint_ = back;
    p->frontPoint_ = front;
    p->z_ = transform()->position().z;
    p->back_ = behind;
    // The piece behind now ends where the new one begins. Wrapping (0,0)-(4,0) at (2,1) leaves
    // (0,0)-(2,1) behind and makes (2,1)-(4,0) the first piece.
    if (behind) {
        behind->front_ = p;
        behind->frontPoint_ = back;
    }
    if (pieceColliders) {
        p->edge_ = o->AddComponent<EdgeCollider2D>();
        p->edge_->setIsTrigger(true);
    }
    return p;
}

void Rope::RemoveFirst() {
    RopePiece* p = firstPiece();
    if (!p) return;
    // The next piece loses its front link, which makes it the first, and stretches to the removed
    // piece's front point, so the shared corner disappears.
    if (RopePiece* q = p->backPiece()) {
        q->front_ = nullptr;
        q->frontPoint_ = p->frontPoint_;
    }
    engine().Destroy(p->gameObject());
}

void Rope::SetCorners(const std::vector<Vector2>& corners) {
    // Takes the old chain apart from the front; clearing the front link lets the next pass find
    // the following piece.
    while (RopePiece* p = firstPiece()) {
        RopePiece* q = p->backPiece();
        if (q) q->front_ = nullptr;
        engine().Destroy(p->gameObject());
        if (!q) break;
    }
    Vector2 f = FrontPoint();
    std::vector<Vector2> pts{AnchorPoint()};
    pts.insert(pts.end(), corners.begin(), corners.end());
    pts.push_back(f);
    RopePiece* behind = nullptr;
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
        RopePiece* p = AddPiece(pts[i], pts[i + 1], behind);
        // Records which way the rope turns at this piece's back corner: (0,0), (1,0), (1,1) is a
        // left turn and gives +1. The piece at the anchor has no corner, so it gets no sign here.
        if (i > 0) p->wrapSign_ = SignOf(Cross2(pts[i] - pts[i - 1], pts[i + 1] - pts[i]));
        behind = p;
    }
    lastFront_ = f;
    started_ = true;
    SyncColliders();
}

bool Rope::Ignored(const Collider2D* c) const {
    if (c->isTrigger()) return true;
    SceneObject* f = FrontObject();
    // Climbing the parents also excludes colliders on children of the front end or of the rope.
    for (SceneObject* o = c->gameObject(); o; o = o->parentObject()) {
        if (o == f) return true;
        if (o == gameObject()) return true;  // the rope's own pieces (and a hand among its children)
    }
    return false;
}

std::vector<Vector2> Rope::CornersOf(const Collider2D* c) const {
    std::vector<Vector2> local;
    const Transform* t = c->transform();
    if (auto* box = dynamic_cast<const BoxCollider2D*>(c)) {
        Vector2 h = box->size() * 0.5f, o = box->offset();
        local = {o + Vector2(-h.x, -h.y), o + Vector2(h.x, -h.y), o + Vector2(h.x, h.y),
                 o + Vector2(-h.x, h.y)};
    } else if (auto* poly = dynamic_cast<const PolygonCollider2D*>(c)) {
        for (int i = 0; i < poly->pathCount(); ++i)
            for (Vector2 p : poly->GetPath(i)) local.push_back(p + poly->offset());
    } else if (auto* edge = dynamic_cast<const EdgeCollider2D*>(c)) {
        for (Vector2 p : edge->points()) local.push_back(p + edge->offset());
    } else if (auto* circle = dynamic_cast<const CircleCollider2D*>(c)) {
        for (int i = 0; i < 16; ++i) {
            float a = 2 * Mathf::PI * static_cast<float>(i) / 16.0f;
            // The radius is enlarged by 1 / cos(pi / 16), about 1.02, so that the sides of the
            // 16-corner outline touch the circle instead of cutting through it.
            local.push_back(circle->offset() + Vector2(std::cos(a), std::sin(a)) *
                                                   (circle->radius() / std::cos(Mathf::PI / 16)));
        }
    } else if (auto* cap = dynamic_cast<const CapsuleCollider2D*>(c)) {
        // A capsule is wrapped as its full rectangle, so the rope bends at square corners outside
        // the rounded ends.
        Vector2 h = cap->size() * 0.5f, o = cap->offset();
        local = {o + Vector2(-h.x, -h.y), o + Vector2(h.x, -h.y), o + Vector2(h.x, h.y),
                 o + Vector2(-h.x, h.y)};
    }
    std::vector<Vector2> world;
    for (Vector2 p : local) world.push_back(t->TransformPoint(p).xy());
    return world;
}

bool Rope::WrapOnce(Vector2 front) {
    RopePiece* p = firstPiece();
    if (!p) return false;
    Vector2 b = p->backPoint_;
    Vector2 d1 = front - b;
    float reach = d1.magnitude();
    if (reach < wrapOffset) return false;
    const Collider2D* hitCollider = nullptr;
    Vector2 hitPoint;
    for (const RaycastHit2D& h : Physics2D::Get().LinecastAll(b, front, wrapLayerMask)) {
        // The stretch may start at a corner it already bends round, only wrapOffset away from that
        // collider, so hits very close to the start are passed over: below 0.01 for the default
        // 0.02.
        if (Ignored(h.collider) || h.distance < wrapOffset * 0.5f) continue;
        hitCollider = h.collider;
        hitPoint = h.point;
        break;
    }
    if (!hitCollider) return false;
    std::vector<Vector2> corners = CornersOf(hitCollider);
    if (corners.empty()) return false;
    // The corner the stretch swept past first: inside the swept triangle, nearest in angle to where the
    // stretch was; failing that (it did not move, or jumped), the corner nearest the stretch.
    Vector2 d0 = lastFront_ - b;
    // +1 when the stretch turned counterclockwise around b, -1 when clockwise, 0 when it did not
    // turn.
    float sweep = SignOf(Cross2(d0, d1));
    const Vector2* best = nullptr;
    float bestAngle = 1e9f;
    if (sweep != 0) {
        for (const Vector2& c : corners) {
            if (!InTriangleLoose(c, b, lastFront_, front)) continue;
            Vector2 dc = c - b;
            // Multiplying by sweep makes angles in the direction of motion positive. With b at
            // (0,0) and the front going from (1,0) to (0,-1), sweep is -1, and a corner at
            // (0.5,-0.2) gets about 0.38, ahead of one at (0.3,-0.4) with about 0.93.
            float angle = std::atan2(Cross2(d0, dc), Vector2::Dot(d0, dc)) * sweep;
            if (angle < bestAngle) {
                bestAngle = angle;
                best = &c;
            }
        }
    }
    if (!best) {
        float bestDist = 1e9f;
        for (const Vector2& c : corners) {
            if (Vector2::Distance(c, b) >= reach) continue;
            // The small share of the distance to the hit point mostly decides between corners
            // about equally near the stretch.
            float d = SegmentDistance(c, b, front) + Vector2::Distance(c, hitPoint) * 1e-3f;
            if (d < bestDist) {
                bestDist = d;
                best = &c;
            }
        }
    }
    if (!best) return false;
    Vector2 centre = hitCollider->bounds().center.xy();
    // The bend is set off from the corner, away from the centre of the collider's bounds: centre
    // (0,0), corner (3,4) and offset 0.02 give (3.012, 4.016).
    Vector2 corner = *best + (*best - centre).normalized() * wrapOffset;
    // A bend on top of the current back point would only add a piece without length.
    if ((corner - b).sqrMagnitude() < 1e-8f) return false;
    // Step later compares the turn with this sign to decide on unwrapping, so a straight line,
    // with sign 0, gets no corner.
    float sign = SignOf(Cross2(corner - b, front - corner));
    if (sign == 0) return false;
    RopePiece* n = AddPiece(corner, front, p);
    n->wrapSign_ = sign;
    return true;
}

void Rope::HoldLength() {
    if (maxLength <= 0) return;
    RopePiece* p = firstPiece();
    if (!p) return;
    // Only the first piece is shortened. With length 6, maxLength 5 and a first piece of 3, the
    // front end is pulled to 2 from the corner. If the excess is larger than that piece, the front
    // end stops at the corner and the path stays too long for this step.
    float excess = Length() - maxLength;
    if (excess <= 0) return;
    Vector2 from = p->backPoint_, seg = p->frontPoint_ - from;
    float len = seg.magnitude();
    if (len < 1e-6f) return;
    Vector2 dir = seg / len;
    Vector2 target = from + dir * std::max(0.0f, len - excess);
    p->frontPoint_ = target;
    SceneObject* f = FrontObject();
    if (!f) return;
    Vector3 pos = f->transform()->position();
    f->transform()->setPosition({target.x, target.y, pos.z});
    if (auto* rb = f->GetComponent<Rigidbody2D>()) {
        rb->setPosition(target);
        Vector2 v = rb->velocity();
        // Only speed along the rope and away from the corner is removed: velocity (3,2) with
        // direction (1,0) becomes (0,2), so swinging and moving inward go on.
        float out = Vector2::Dot(v, dir);
        if (out > 0) rb->setVelocity(v - dir * out);
    }
}

void Rope::SyncColliders() {
    if (!pieceColliders) return;
    const Transform* t = transform();
    for (RopePiece* p = firstPiece(); p; p = p->backPiece()) {
        if (!p->edge_) continue;
        std::vector<Vector2> pts{t->InverseTransformPoint(p->backPoint_).xy(),
                                 t->InverseTransformPoint(p->frontPoint_).xy()};
        const auto& now = p->edge_->points();
        // An edge whose end points are exactly the same is left alone, so a resting rope does not
        // set its collider points again.
        if (now.size() == 2 && now[0] == pts[0] && now[1] == pts[1]) continue;
        p->edge_->setPoints(std::move(pts));
    }
}

void Rope::Step() {
    Vector2 front = FrontPoint();
    // The first step, or one that finds no pieces, begins with a single straight stretch.
    if (!started_ || !firstPiece()) {
        AddPiece(AnchorPoint(), front, nullptr);
        lastFront_ = front;
        started_ = true;
    }
    // The stretch at the anchor follows the anchor.
    RopePiece* last = firstPiece();
    while (last->backPiece()) last = last->backPiece();
    last->backPoint_ = AnchorPoint();
    // Unwrap corners the front end swung back across.
    while (RopePiece* p = firstPiece()) {
        RopePiece* q = p->backPiece();
        if (!q) break;
        // The corner stays only while the rope still turns the way it did when wrapped. For back
        // points (0,0) and (1,0) with sign +1, a front at (2,1) gives 1 and stays, while (2,-1)
        // gives -1 and goes; a straight line goes too. The loop repeats because one move can undo
        // several corners.
        if (Cross2(p->backPoint_ - q->backPoint_, front - p->backPoint_) * p->wrapSign_ > 0) break;
        RemoveFirst();
    }
    firstPiece()->frontPoint_ = front;
    // Each wrap shortens the stretch to be tested next, from the new corner to the front; the
    // limit of 8 bounds the work of one step.
    for (int i = 0; i < 8 && WrapOnce(front); ++i) {
    }
    HoldLength();
    SyncColliders();
    // Read after HoldLength, so the next sweep starts from where the front end was really held.
    lastFront_ = firstPiece()->frontPoint_;
}

Bounds Rope::bounds() const {
    std::vector<Vector3> pts = BandPoints();
    if (pts.empty()) return Renderer::bounds();
    Vector3 lo = pts[0], hi = pts[0];
    for (const Vector3& p : pts) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    // Half the width on each side makes the box cover the line's thickness.
    Vector3 pad(width * 0.5f, width * 0.5f, 0);
    return Bounds{(lo + hi) * 0.5f, (hi - lo) * 0.5f + pad};
}

void Rope::CollectDrawItems(std::vector<DrawItem>& out) const {
    DrawItem item;
    item.kind = DrawItemKind::Line;
    item.points = BandPoints();
    if (item.points.size() < 2) return;
    Color c = sharedMaterial ? color * sharedMaterial->color() : color;
    item.color = item.endColor = c;
    item.startWidth = item.endWidth = width;
    item.capVertices = 4;
    item.roundJoins = true;
    item.rect = RectOf(bounds());
    out.push_back(std::move(item));
}

}  // namespace engine
