/*
 * Breaking, collision reporting and blasts for destructible sprites. Break reads the outline
 * through SpriteCutter, splits it in local space until there are enough parts, and only then
 * creates objects, which become children of the sprite. That parent link is the path collisions
 * take back: a piece looks up to its parent for the handler. Explode drives Break for the sprites
 * in reach, then pushes bodies in a second pass.
 */
#include "engine/destruct/DestructibleSprite.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/destruct/PolygonSpriteRenderer.h"
#include "engine/destruct/SpriteCutter.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"

namespace engine {

namespace {
// Average of the corners, not the area centroid, which is near enough for choosing a point to cut
// through. An empty polygon gives the zero vector instead of a division by zero.
Vector2 Centroid(const std::vector<Vector2>& poly) {
    Vector2 c;
    for (Vector2 p : poly) c += p;
    return poly.empty() ? c : c / static_cast<float>(poly.size());
}
}  // namespace

std::vector<SceneObject*> DestructibleSprite::Break() {
    if (broken_) return {};
    std::vector<Vector2> outline = SpriteCutter::Outline(gameObject());
    if (outline.size() < 3) {
        Log::Warning("DestructibleSprite: " + gameObject()->name() + " has no outline to break");
        return {};
    }
    // Cut the largest part through a point near its middle at a random angle, until there are enough.
    std::vector<std::vector<Vector2>> parts{outline};
    Random& rnd = engine().random();
    int wanted = std::max(1, fragments);
    // A rejected cut uses up a try without adding a part, so the guard ends the loop after eight
    // tries per wanted part. The sprite may then break into fewer parts than asked.
    for (int guard = 0; static_cast<int>(parts.size()) < wanted && guard < wanted * 8; ++guard) {
        auto largest = std::max_element(parts.begin(), parts.end(), [](const auto& x, const auto& y) {
            return SpriteCutter::Area(x) < SpriteCutter::Area(y);
        });
        Vector2 c = Centroid(*largest);
        float angle = rnd.Range(0.0f, Mathf::PI);
        Vector2 dir(std::cos(angle), std::sin(angle));
        auto halves = SpriteCutter::Split(*largest, c, c + dir);
        float whole = SpriteCutter::Area(*largest);
        // A sliver under 5% of the part being cut is refused, and the next pass tries the same
        // part at a new random angle. With an area of 2, each half needs at least 0.1.
        if (SpriteCutter::Area(halves[0]) < whole * 0.05f || SpriteCutter::Area(halves[1]) < whole * 0.05f)
            continue;
        *largest = std::move(halves[0]);
        parts.push_back(std::move(halves[1]));
    }
    float mass = totalMass;
    if (auto* rb = GetComponent<Rigidbody2D>()) mass = rb->mass();
    float whole = 0;
    for (const auto& p : parts) whole += SpriteCutter::Area(p);
    if (!GetComponent<DestructibleCollisionHandler>())
        gameObject()->AddComponent<DestructibleCollisionHandler>();
    for (size_t i = 0; i < parts.size(); ++i) {
        // Mass is shared by area: a body of mass 3 with a part covering 2 of 8 area units gives
        // that piece 0.75. The pieces are made while the source body is still switched on, since
        // MakePiece copies its motion.
        SceneObject* piece =
            SpriteCutter::MakePiece(gameObject(), parts[i], mass * SpriteCutter::Area(parts[i]) / whole,
                                    ("_piece" + std::to_string(i)).c_str());
        piece->transform()->SetParent(transform(), true);
        piece->AddComponent<DestructiblePiece>();
        pieces_.push_back(piece);
    }
    // The whole sprite leaves the world and the picture.
    for (Renderer* r : gameObject()->GetComponents<Renderer>()) r->setEnabled(false);
    for (Collider2D* c : gameObject()->GetComponents<Collider2D>()) c->setEnabled(false);
    if (auto* rb = GetComponent<Rigidbody2D>()) rb->setSimulated(false);
    // Set before the event, so a listener that calls Break again gets an empty list instead of a
    // second set of pieces.
    broken_ = true;
    OnBreak.Invoke();
    return pieces_;
}

// The handler is looked up at each collision, so a piece moved to another parent reports there,
// and one without a parent or handler stays silent.
void DestructiblePiece::OnCollisionEnter2D(const Collision2D& c) {
    SceneObject* parent = gameObject()->parentObject();
    if (auto* h = parent ? parent->GetComponent<DestructibleCollisionHandler>() : nullptr)
        h->OnCollision.Invoke(c, gameObject());
}

int Explosion::Explode() {
    Vector2 centre = transform()->position().xy();
    int broken = 0;
    for (DestructibleSprite* d : engine().FindObjectsOfType<DestructibleSprite>()) {
        if (d->isBroken() || !((1 << d->gameObject()->layer()) & layerMask)) continue;
        if (Vector2::Distance(d->transform()->position().xy(), centre) > radius) continue;
        if (!d->Break().empty()) ++broken;
    }
    for (Rigidbody2D* rb : engine().FindObjectsOfType<Rigidbody2D>()) {
        // Sprites broken in the first pass had their bodies' simulation switched off, so this
        // check passes over them.
        if (!rb->simulated() || !((1 << rb->gameObject()->layer()) & layerMask)) continue;
        Vector2 d = rb->worldCenterOfMass() - centre;
        float dist = d.magnitude();
        if (dist > radius) continue;
        Vector2 dir = dist > 1e-4f ? d / dist : Vector2(0, 1);
        // Linear falloff: with force 5 and radius 2, a body 0.5 away gets 5 * (1 - 0.25) = 3.75. A
        // body practically at the centre has no usable direction and is pushed straight up.
        rb->AddForce(dir * force * (1.0f - dist / radius), ForceMode2D::Impulse);
    }
    return broken;
}

}  // namespace engine
