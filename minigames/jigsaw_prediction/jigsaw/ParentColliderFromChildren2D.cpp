/*
 * Fits one axis-aligned box to the combined world bounds of the colliders and sprite renderers
 * found by searching this object's hierarchy, and stores it in the collider's local units. Awake
 * finds or adds the box and then measures once. Nothing here measures again by itself, so
 * RebuildCollider has to be called after the children move or change.
 */
#include "minigames/jigsaw_prediction/jigsaw/ParentColliderFromChildren2D.h"

#include <algorithm>
#include <cmath>

#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Minigame::Tessarine {

void ParentColliderFromChildren2D::Awake() {
    if (!box) {
        engine::BoxCollider2D* own = gameObject()->GetComponent<engine::BoxCollider2D>();
        box = own ? own : gameObject()->AddComponent<engine::BoxCollider2D>();
    }
    RebuildCollider();
}

void ParentColliderFromChildren2D::RebuildCollider() {
    engine::BoxCollider2D* own = box.get();
    if (!own) return;
    // Both corners start at this object's own position, so the box reaches that point even when
    // all children lie to one side of it.
    engine::Vector3 lo = transform()->position(), hi = lo;
    bool enclosed = false;
    auto grow = [&](const engine::Bounds& b) {
        engine::Vector3 bmin = b.min(), bmax = b.max();
        lo = {std::min(lo.x, bmin.x), std::min(lo.y, bmin.y), std::min(lo.z, bmin.z)};
        hi = {std::max(hi.x, bmax.x), std::max(hi.y, bmax.y), std::max(hi.z, bmax.z)};
        enclosed = true;
    };
    for (engine::Collider2D* c : gameObject()->GetComponentsInChildren<engine::Collider2D>(true)) {
        // The box being sized is left out, otherwise its old bounds would feed into the new ones
        // and it could never shrink.
        if (c == own || (c->isTrigger() && !includeTriggers)) continue;
        grow(c->bounds());
    }
    if (includeSpriteRenderers)
        for (engine::SpriteRenderer* r : gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true))
            grow(r->bounds());
    if (!enclosed) {
        own->setSize({0, 0});
        return;
    }
    engine::Vector3 centre = (lo + hi) * 0.5f;
    engine::Vector3 local = transform()->InverseTransformPoint(centre);
    engine::Vector3 scale = transform()->lossyScale();
    // World lengths become local ones by dividing by the scale's magnitude: 3 units under a scale
    // of -2 give 1.5. A scale near zero gives 0 instead of a huge size.
    auto per = [](float size, float s) { return std::fabs(s) < 1e-6f ? 0.0f : size / std::fabs(s); };
    own->setOffset({local.x, local.y});
    own->setSize({per(hi.x - lo.x, scale.x), per(hi.y - lo.y, scale.y)});
}

}  // namespace Minigame::Tessarine
