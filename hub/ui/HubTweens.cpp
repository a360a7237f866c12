/*
 * Each shortcut wraps one property of an object in a getter and a setter and hands them to
 * Tween::To with the target, the duration and the ease. The lambdas hold a Ref and test it on
 * every call, so a step that runs after the object is gone reads a default value and writes
 * nothing. A null object gives an empty handle and starts no tween.
 */
#include "hub/ui/HubTweens.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace HubTweens {

using engine::Tween;

engine::TweenHandle AnchorX(engine::RectTransform* rect, float x, float duration, engine::Ease ease) {
    if (!rect) return {};
    engine::Ref<engine::RectTransform> r = rect;
    return Tween::To(
               rect, [r] { return r ? r->anchoredPosition().x : 0.0f; },
               [r](float v) {
                   // Reads y afresh at each step, so AnchorY can move the same rect at the same
                   // time. With a y remembered from the start, the two tweens would undo each
                   // other's work.
                   if (r) r->setAnchoredPosition({v, r->anchoredPosition().y});
               },
               x, duration)
        .SetEase(ease);
}

engine::TweenHandle AnchorY(engine::RectTransform* rect, float y, float duration, engine::Ease ease) {
    if (!rect) return {};
    engine::Ref<engine::RectTransform> r = rect;
    return Tween::To(
               rect, [r] { return r ? r->anchoredPosition().y : 0.0f; },
               [r](float v) {
                   // The mirror of AnchorX: x is taken as it stands at this step.
                   if (r) r->setAnchoredPosition({r->anchoredPosition().x, v});
               },
               y, duration)
        .SetEase(ease);
}

// Writes both axes at each step, so it must not overlap with AnchorX or AnchorY on the same rect,
// or they overwrite each other.
engine::TweenHandle AnchorPos(engine::RectTransform* rect, engine::Vector2 pos, float duration,
                              engine::Ease ease) {
    if (!rect) return {};
    engine::Ref<engine::RectTransform> r = rect;
    return Tween::To(
               rect, [r] { return r ? r->anchoredPosition() : engine::Vector2{}; },
               [r](engine::Vector2 v) {
                   if (r) r->setAnchoredPosition(v);
               },
               pos, duration)
        .SetEase(ease);
}

engine::TweenHandle Fade(engine::Graphic* graphic, float alpha, float duration, engine::Ease ease) {
    if (!graphic) return {};
    engine::Ref<engine::Graphic> g = graphic;
    return Tween::To(
               graphic, [g] { return g ? g->color.a : 0.0f; },
               [g](float v) {
                   // Touches alpha alone, so a tint set by other code during the fade is kept.
                   if (g) g->color.a = v;
               },
               alpha, duration)
        .SetEase(ease);
}

engine::TweenHandle Fill(engine::Image* image, float amount, float duration, engine::Ease ease) {
    if (!image) return {};
    engine::Ref<engine::Image> i = image;
    return Tween::To(
               image, [i] { return i ? i->fillAmount() : 0.0f; },
               [i](float v) {
                   if (i) i->setFillAmount(v);
               },
               amount, duration)
        .SetEase(ease);
}

// All three axes head for the same value, so a stretched object loses its proportions: from (1, 2,
// 1) with scale 0.5 it ends at (0.5, 0.5, 0.5).
engine::TweenHandle Scale(engine::SceneObject* object, float scale, float duration, engine::Ease ease) {
    if (!object) return {};
    engine::Ref<engine::SceneObject> t = object;
    return Tween::To(
               object, [t] { return t ? t->transform()->localScale() : engine::Vector3{}; },
               [t](engine::Vector3 v) {
                   if (t) t->transform()->setLocalScale(v);
               },
               engine::Vector3{scale, scale, scale}, duration)
        .SetEase(ease);
}

// Sets the world position at each step, so the end point stays put even if the parent moves
// meanwhile.
engine::TweenHandle MoveWorld(engine::SceneObject* object, engine::Vector3 position, float duration,
                              engine::Ease ease) {
    if (!object) return {};
    engine::Ref<engine::SceneObject> t = object;
    return Tween::To(
               object, [t] { return t ? t->transform()->position() : engine::Vector3{}; },
               [t](engine::Vector3 v) {
                   if (t) t->transform()->setPosition(v);
               },
               position, duration)
        .SetEase(ease);
}

// The target is a world rotation; the parent's own rotation is not added to it.
engine::TweenHandle RotateTo(engine::SceneObject* object, engine::Quaternion rotation, float duration,
                             engine::Ease ease) {
    if (!object) return {};
    engine::Ref<engine::SceneObject> t = object;
    return Tween::To(
               object, [t] { return t ? t->transform()->rotation() : engine::Quaternion{}; },
               [t](engine::Quaternion q) {
                   if (t) t->transform()->setRotation(q);
               },
               rotation, duration)
        .SetEase(ease);
}

}  // namespace HubTweens
