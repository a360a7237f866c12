/*
 * Builds ready-made tweens for common component properties and registers the builders that let
 * TweenAnimation components use some of them. A shortcut wraps the property in a getter and a
 * setter lambda, passes them to a creation function of Tween and returns the handle for chaining.
 * The lambdas hold the raw component pointer, so the target set on the tween is what ends it when
 * the object is destroyed. Transform shortcuts use the owning scene object as target, the others
 * the component itself, and lookups by target must use the same object.
 */
#include "engine/tween/TweenShortcuts.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace Tweens {
namespace {
// Gives the target for Transform tweens, so killing or pausing them by target takes the scene
// object and not the Transform. Null is accepted only here: the lambdas in the shortcuts
// dereference the pointer.
const Object* Owner(Transform* t) {
    return t ? t->gameObject() : nullptr;
}
}  // namespace

// Writes all three axes on each update, so it overrides a single-axis move running on the same
// Transform.
TweenHandle DOMove(Transform* t, Vector3 end, float d) {
    return Tween::To(
        Owner(t), [t] { return t->position(); }, [t](const Vector3& v) { t->setPosition(v); }, end, d);
}
TweenHandle DOMoveX(Transform* t, float end, float d) {
    return Tween::To(
        Owner(t), [t] { return t->position().x; },
        [t](float v) {
            // The position is read again on each update and only x is replaced, so y and z may be
            // changed by other tweens or code meanwhile. A DOMoveX and a DOMoveY can therefore run
            // side by side.
            Vector3 p = t->position();
            p.x = v;
            t->setPosition(p);
        },
        end, d);
}
TweenHandle DOMoveY(Transform* t, float end, float d) {
    return Tween::To(
        Owner(t), [t] { return t->position().y; },
        [t](float v) {
            Vector3 p = t->position();
            p.y = v;
            t->setPosition(p);
        },
        end, d);
}
TweenHandle DOMoveZ(Transform* t, float end, float d) {
    return Tween::To(
        Owner(t), [t] { return t->position().z; },
        [t](float v) {
            Vector3 p = t->position();
            p.z = v;
            t->setPosition(p);
        },
        end, d);
}
// Works on the position relative to the parent, so the object still follows a moving parent while
// the tween runs, which DOMove does not allow for.
TweenHandle DOLocalMove(Transform* t, Vector3 end, float d) {
    return Tween::To(
        Owner(t), [t] { return t->localPosition(); }, [t](const Vector3& v) { t->setLocalPosition(v); }, end,
        d);
}
TweenHandle DOLocalMoveX(Transform* t, float end, float d) {
    return Tween::To(
        Owner(t), [t] { return t->localPosition().x; },
        [t](float v) {
            Vector3 p = t->localPosition();
            p.x = v;
            t->setLocalPosition(p);
        },
        end, d);
}
TweenHandle DOLocalMoveY(Transform* t, float end, float d) {
    return Tween::To(
        Owner(t), [t] { return t->localPosition().y; },
        [t](float v) {
            Vector3 p = t->localPosition();
            p.y = v;
            t->setLocalPosition(p);
        },
        end, d);
}
TweenHandle DOScale(Transform* t, Vector3 end, float d) {
    return Tween::To(
        Owner(t), [t] { return t->localScale(); }, [t](const Vector3& v) { t->setLocalScale(v); }, end, d);
}
// Spreads one number over the three axes: 1.5 scales to (1.5, 1.5, 1.5), whatever proportions the
// object had before.
TweenHandle DOScale(Transform* t, float end, float d) {
    return DOScale(t, Vector3(end, end, end), d);
}
TweenHandle DOScaleX(Transform* t, float end, float d) {
    return Tween::To(
        Owner(t), [t] { return t->localScale().x; },
        [t](float v) {
            // Reads the current scale first so that a stretch in y or z, or a DOScaleY running at
            // the same time, is kept.
            Vector3 s = t->localScale();
            s.x = v;
            t->setLocalScale(s);
        },
        end, d);
}
TweenHandle DOScaleY(Transform* t, float end, float d) {
    return Tween::To(
        Owner(t), [t] { return t->localScale().y; },
        [t](float v) {
            Vector3 s = t->localScale();
            s.y = v;
            t->setLocalScale(s);
        },
        end, d);
}
// The end is given in Euler angles, but the value read and written is a quaternion. Tween::Rotate
// takes no target, so it is set on the returned handle; without it the tween would outlive the
// object and use a dead pointer.
TweenHandle DORotate(Transform* t, Vector3 endEuler, float d) {
    return Tween::Rotate([t] { return t->rotation(); }, [t](const Quaternion& q) { t->setRotation(q); },
                         endEuler, d)
        .SetTarget(Owner(t));
}
// The same as DORotate, but endEuler is relative to the parent's rotation.
TweenHandle DOLocalRotate(Transform* t, Vector3 endEuler, float d) {
    return Tween::Rotate([t] { return t->localRotation(); },
                         [t](const Quaternion& q) { t->setLocalRotation(q); }, endEuler, d)
        .SetTarget(Owner(t));
}
// Reads and writes the whole local scale, so it should not overlap with another scale tween on the
// same Transform: the one updated later in a frame would overwrite the other.
TweenHandle DOPunchScale(Transform* t, Vector3 punch, float d, int vibrato, float elasticity) {
    return Tween::Punch([t] { return t->localScale(); }, [t](const Vector3& v) { t->setLocalScale(v); },
                        punch, d, vibrato, elasticity)
        .SetTarget(Owner(t));
}
TweenHandle DOPunchPosition(Transform* t, Vector3 punch, float d, int vibrato, float elasticity) {
    return Tween::Punch([t] { return t->localPosition(); }, [t](const Vector3& v) { t->setLocalPosition(v); },
                        punch, d, vibrato, elasticity)
        .SetTarget(Owner(t));
}
// Uses Euler angles and not the quaternion, because Tween::Punch works on a Vector3. The punch is
// thus an offset per angle.
TweenHandle DOPunchRotation(Transform* t, Vector3 punch, float d, int vibrato, float elasticity) {
    return Tween::Punch([t] { return t->localEulerAngles(); },
                        [t](const Vector3& v) { t->setLocalEulerAngles(v); }, punch, d, vibrato, elasticity)
        .SetTarget(Owner(t));
}
// The offsets come from the manager's random source, so seeding TweenManager::random() makes a
// shake repeatable. Strength is one number here, not a value per axis as in the punches.
TweenHandle DOShakePosition(Transform* t, float d, float strength, int vibrato) {
    return Tween::Shake([t] { return t->localPosition(); }, [t](const Vector3& v) { t->setLocalPosition(v); },
                        d, strength, vibrato)
        .SetTarget(Owner(t));
}
TweenHandle DOShakeScale(Transform* t, float d, float strength, int vibrato) {
    return Tween::Shake([t] { return t->localScale(); }, [t](const Vector3& v) { t->setLocalScale(v); }, d,
                        strength, vibrato)
        .SetTarget(Owner(t));
}
TweenHandle DOShakeRotation(Transform* t, float d, float strength, int vibrato) {
    return Tween::Shake([t] { return t->localEulerAngles(); },
                        [t](const Vector3& v) { t->setLocalEulerAngles(v); }, d, strength, vibrato)
        .SetTarget(Owner(t));
}
// The end point is in world space, unlike the local positions that the punch, shake and path
// shortcuts use.
TweenHandle DOJump(Transform* t, Vector3 end, float power, int jumps, float d) {
    return Tween::Jump([t] { return t->position(); }, [t](const Vector3& v) { t->setPosition(v); }, end,
                       power, jumps, d)
        .SetTarget(Owner(t));
}
// Waypoints are in the parent's space. The list is taken by value and moved on, so the caller's
// copy can be changed or freed afterwards.
TweenHandle DOLocalPath(Transform* t, std::vector<Vector3> waypoints, float d) {
    return Tween::Path([t] { return t->localPosition(); }, [t](const Vector3& v) { t->setLocalPosition(v); },
                       std::move(waypoints), d)
        .SetTarget(Owner(t));
}

// The target is the RectTransform itself. A lookup by its scene object does not find this tween,
// whereas it does find a DOScale on the same object.
TweenHandle DOAnchorPos(RectTransform* rt, Vector2 end, float d) {
    return Tween::To(
        rt, [rt] { return rt->anchoredPosition(); }, [rt](const Vector2& v) { rt->setAnchoredPosition(v); },
        end, d);
}
TweenHandle DOAnchorPosX(RectTransform* rt, float end, float d) {
    return Tween::To(
        rt, [rt] { return rt->anchoredPosition().x; },
        [rt](float v) {
            // Takes the current anchored position and swaps in x alone, so a DOAnchorPosY can run
            // at the same time.
            Vector2 p = rt->anchoredPosition();
            p.x = v;
            rt->setAnchoredPosition(p);
        },
        end, d);
}
TweenHandle DOAnchorPosY(RectTransform* rt, float end, float d) {
    return Tween::To(
        rt, [rt] { return rt->anchoredPosition().y; },
        [rt](float v) {
            Vector2 p = rt->anchoredPosition();
            p.y = v;
            rt->setAnchoredPosition(p);
        },
        end, d);
}
TweenHandle DOSizeDelta(RectTransform* rt, Vector2 end, float d) {
    return Tween::To(
        rt, [rt] { return rt->sizeDelta(); }, [rt](const Vector2& v) { rt->setSizeDelta(v); }, end, d);
}

// Sets the whole color, alpha included, so a DOFade on the same graphic would be overwritten or
// overwrite it, depending on which runs later. To fade and tint together, give the end color the
// wanted alpha.
TweenHandle DOColor(Graphic* g, Color end, float d) {
    return Tween::To(
        g, [g] { return g->color; }, [g](const Color& c) { g->color = c; }, end, d);
}
// Touches only alpha, so color changes made to r, g and b during the fade survive.
TweenHandle DOFade(Graphic* g, float a, float d) {
    return Tween::To(
        g, [g] { return g->color.a; }, [g](float v) { g->color.a = v; }, a, d);
}
// Goes through the setter on each update, since fillAmount is not a plain field like color.
TweenHandle DOFillAmount(Image* image, float end, float d) {
    return Tween::To(
        image, [image] { return image->fillAmount(); }, [image](float v) { image->setFillAmount(v); }, end,
        d);
}
// Changes the group's own alpha and leaves the colors of the graphics as they are.
TweenHandle DOFade(CanvasGroup* group, float a, float d) {
    return Tween::To(
        group, [group] { return group->alpha(); }, [group](float v) { group->setAlpha(v); }, a, d);
}
TweenHandle DOColor(SpriteRenderer* sr, Color end, float d) {
    return Tween::To(
        sr, [sr] { return sr->color; }, [sr](const Color& c) { sr->color = c; }, end, d);
}
TweenHandle DOFade(SpriteRenderer* sr, float a, float d) {
    return Tween::To(
        sr, [sr] { return sr->color.a; }, [sr](float v) { sr->color.a = v; }, a, d);
}
// The skeleton can be missing, so both lambdas look it up on each call and do not store it.
// Without one the getter answers white and the setter does nothing, and the tween still runs its
// full time with its callbacks.
TweenHandle DOColor(SkeletonAnimation* s, Color end, float d) {
    return Tween::To(
        s, [s] { return s->skeleton() ? s->skeleton()->color : Color::white(); },
        [s](const Color& c) {
            if (s->skeleton()) s->skeleton()->color = c;
        },
        end, d);
}
TweenHandle DOFade(SkeletonAnimation* s, float a, float d) {
    // Falls back to full alpha when there is no skeleton, in line with DOColor above.
    return Tween::To(
        s, [s] { return s->skeleton() ? s->skeleton()->color.a : 1.0f; },
        [s](float v) {
            if (s->skeleton()) s->skeleton()->color.a = v;
        },
        a, d);
}
// Here the color belongs to the component itself, so no skeleton has to exist.
TweenHandle DOColor(SkeletonGraphic* s, Color end, float d) {
    return Tween::To(
        s, [s] { return s->color; }, [s](const Color& c) { s->color = c; }, end, d);
}
TweenHandle DOFade(SkeletonGraphic* s, float a, float d) {
    return Tween::To(
        s, [s] { return s->color.a; }, [s](float v) { s->color.a = v; }, a, d);
}
// Moves only the corner of the uv rectangle. Its size stays as it is, so the texture scrolls
// without being stretched.
TweenHandle DOOffset(RawImage* image, Vector2 end, float d) {
    return Tween::To(
        image, [image] { return Vector2(image->uvRect.x, image->uvRect.y); },
        [image](const Vector2& v) {
            image->uvRect.x = v.x;
            image->uvRect.y = v.y;
        },
        end, d);
}
TweenHandle DOOrthoSize(Camera* camera, float end, float d) {
    return Tween::To(
        camera, [camera] { return camera->orthographicSize; },
        [camera](float v) { camera->orthographicSize = v; }, end, d);
}
// Despite the shared name, this overload changes the volume; the pointer type selects which
// property DOFade acts on.
TweenHandle DOFade(AudioSource* source, float end, float d) {
    return Tween::To(
        source, [source] { return source->volume; }, [source](float v) { source->volume = v; }, end, d);
}

}  // namespace Tweens

// Fills the builder table that TweenAnimation uses to turn its serialized type into a tween. The
// static flag makes later calls return at once, so it can be called from several places at
// startup. A builder whose object lacks a suitable component returns an empty handle, which
// ignores further calls.
void RegisterTweenAnimationBuilders() {
    static bool done = false;
    if (done) return;
    done = true;
    TweenAnimation::RegisterBuilder(TweenAnimationType::Fade, [](TweenAnimation& a) -> TweenHandle {
        SceneObject* o = a.gameObject();
        // The order decides when an object has several of these components: with both a
        // CanvasGroup and a Graphic, only the group is faded.
        if (auto* g = o->GetComponent<CanvasGroup>()) return Tweens::DOFade(g, a.endValueFloat, a.duration);
        if (auto* g = o->GetComponent<Graphic>()) return Tweens::DOFade(g, a.endValueFloat, a.duration);
        if (auto* s = o->GetComponent<SpriteRenderer>())
            return Tweens::DOFade(s, a.endValueFloat, a.duration);
        return {};
    });
    TweenAnimation::RegisterBuilder(TweenAnimationType::Color, [](TweenAnimation& a) -> TweenHandle {
        SceneObject* o = a.gameObject();
        // CanvasGroup is not tried here, as it is used for alpha alone. An object with just a
        // group gets an empty handle.
        if (auto* g = o->GetComponent<Graphic>()) return Tweens::DOColor(g, a.endValueColor, a.duration);
        if (auto* s = o->GetComponent<SpriteRenderer>())
            return Tweens::DOColor(s, a.endValueColor, a.duration);
        return {};
    });
    TweenAnimation::RegisterBuilder(TweenAnimationType::AnchorPos, [](TweenAnimation& a) -> TweenHandle {
        auto* rt = a.gameObject()->GetComponent<RectTransform>();
        // The end value is stored as a Vector3 and z is dropped: (100, 50, 7) moves to (100, 50).
        return rt ? Tweens::DOAnchorPos(rt, {a.endValueV3.x, a.endValueV3.y}, a.duration) : TweenHandle{};
    });
    TweenAnimation::RegisterBuilder(TweenAnimationType::UIWidthHeight, [](TweenAnimation& a) -> TweenHandle {
        auto* rt = a.gameObject()->GetComponent<RectTransform>();
        // Here x is the width and y the height of sizeDelta, and z is again unused.
        return rt ? Tweens::DOSizeDelta(rt, {a.endValueV3.x, a.endValueV3.y}, a.duration) : TweenHandle{};
    });
    TweenAnimation::RegisterBuilder(TweenAnimationType::FillAmount, [](TweenAnimation& a) -> TweenHandle {
        auto* img = a.gameObject()->GetComponent<Image>();
        // Needs an Image in particular, because the fill amount is read from and written to that
        // class.
        return img ? Tweens::DOFillAmount(img, a.endValueFloat, a.duration) : TweenHandle{};
    });
}

}  // namespace engine
