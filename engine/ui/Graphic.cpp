/*
 * Answers hit tests, visible colour and clipping for a drawn element by walking from its object up
 * through the parents, and passes layout changes on to LayoutRebuilder. Tint and alpha are kept in
 * the canvas renderer: the cross-fade methods write them and visibleColor reads them back.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/detail/UiTypeCache.h"

namespace engine {

RectTransform* Graphic::rectTransform() const {
    return RectTransform::Require(gameObject());
}

Canvas* Graphic::canvas() const {
    return gameObject() ? gameObject()->GetComponentInParent<Canvas>() : nullptr;
}

void Graphic::Awake() {
    RectTransform::Require(gameObject());
}

bool Graphic::Raycast(Vector2 screenPoint, const Camera* eventCamera) const {
    if (!RectTransform::RectangleContainsScreenPoint(rectTransform(), screenPoint, eventCamera)) return false;
    if (!CanvasGroup::AllowsRaycasts(gameObject())) return false;
    // The walk starts at the object itself, so a filter beside the graphic counts as well as those
    // above; disabled filters are skipped and one refusal ends the test.
    for (const SceneObject* o = gameObject(); o; o = o->parentObject())
        for (auto& c : o->components()) {
            if (!c->IsAlive() || !c->enabled()) continue;
            if (auto* f = dynamic_cast<const ICanvasRaycastFilter*>(c.get()))
                if (!f->IsRaycastLocationValid(screenPoint, eventCamera)) return false;
        }
    return true;
}

Color Graphic::visibleColor() const {
    Color c = color * canvasRenderer_.tint;
    // The alphas multiply: 0.8 after the tint, 0.5 on the renderer and 0.5 from the groups show as
    // 0.2.
    c.a *= canvasRenderer_.alpha * CanvasGroup::EffectiveAlpha(gameObject());
    return c;
}

bool Graphic::IsClippedOut() const {
    // A mask's own graphic is not clipped by itself.
    const SceneObject* self = gameObject();
    Vector3 mine[4];
    rectTransform()->GetWorldCorners(mine);
    // Corners 0 and 2 are taken as opposite ends: (10, 20) and (110, 60) give a rectangle at (10,
    // 20), 100 wide and 40 high.
    Rect own(mine[0].x, mine[0].y, mine[2].x - mine[0].x, mine[2].y - mine[0].y);
    for (const SceneObject* o = self->parentObject(); o; o = o->parentObject()) {
        const RectTransform* clip = nullptr;
        if (auto* m = o->GetComponent<Mask>(); m && m->enabled()) clip = o->GetComponent<RectTransform>();
        if (auto* m = o->GetComponent<RectMask2D>(); m && m->enabled())
            clip = o->GetComponent<RectTransform>();
        if (!clip) continue;
        Vector3 c[4];
        clip->GetWorldCorners(c);
        Rect cr(c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y);
        // Partial overlap still counts as visible; one mask missed completely is enough to clip.
        if (!cr.Overlaps(own)) return true;
    }
    return false;
}

void Graphic::CrossFadeColor(Color target, float, bool, bool useAlpha) {
    Color t = target;
    // Without useAlpha the tint keeps its present alpha and takes only the target's colour
    // channels.
    if (!useAlpha) t.a = canvasRenderer_.tint.a;
    canvasRenderer_.tint = t;
}

void Graphic::CrossFadeAlpha(float alpha, float, bool) {
    canvasRenderer_.alpha = alpha;
}

void Graphic::SetLayoutDirty() {
    if (!gameObject() || !gameObject()->IsAlive()) return;
    if (auto* rt = UiTypeCache::RectOf(gameObject())) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

}  // namespace engine
