/*
 * Declares free functions that each tween one property of an object and return a TweenHandle. A
 * call names the target, the end value or strength, and the duration in a single argument list,
 * and the handle is what the caller keeps to refer to the tween. Functions that share a name, such
 * as DOFade and DOColor, are told apart by the static type of the target pointer alone.
 */
#pragma once

#include "engine/core/Math.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

// Pointers to incomplete types are enough for these signatures. A caller that passes a derived
// object to a base-class overload still needs the full definition of the derived class, or the
// conversion does not compile.
class AudioSource;
class Camera;
class CanvasGroup;
class Graphic;
class Image;
class RawImage;
class RectTransform;
class Skeleton;
class SkeletonAnimation;
class SkeletonGraphic;
class SpriteRenderer;
class Transform;

// Tweens of the properties the game animates, each bound to its object: the tween dies with it.
namespace Tweens {

TweenHandle DOMove(Transform* t, Vector3 end, float duration);
TweenHandle DOMoveX(Transform* t, float end, float duration);
TweenHandle DOMoveY(Transform* t, float end, float duration);
TweenHandle DOMoveZ(Transform* t, float end, float duration);
TweenHandle DOLocalMove(Transform* t, Vector3 end, float duration);
TweenHandle DOLocalMoveX(Transform* t, float end, float duration);
TweenHandle DOLocalMoveY(Transform* t, float end, float duration);
TweenHandle DOScale(Transform* t, Vector3 end, float duration);
// Picked when end is a single float: DOScale(t, 2.0f, 0.3f) lands here, while a Vector3 end
// selects the overload above.
TweenHandle DOScale(Transform* t, float end, float duration);
TweenHandle DOScaleX(Transform* t, float end, float duration);
TweenHandle DOScaleY(Transform* t, float end, float duration);
// The end is given as Euler angles in a Vector3, not as a Quaternion.
TweenHandle DORotate(Transform* t, Vector3 endEuler, float duration);
TweenHandle DOLocalRotate(Transform* t, Vector3 endEuler, float duration);
// The optional arguments are positional, so a caller that wants another elasticity has to spell
// out vibrato as well.
TweenHandle DOPunchScale(Transform* t, Vector3 punch, float duration, int vibrato = 10,
                         float elasticity = 1.0f);
TweenHandle DOPunchPosition(Transform* t, Vector3 punch, float duration, int vibrato = 10,
                            float elasticity = 1.0f);
TweenHandle DOPunchRotation(Transform* t, Vector3 punch, float duration, int vibrato = 10,
                            float elasticity = 1.0f);
// In the shake calls duration comes before strength. Both are floats, so swapping them compiles
// without complaint.
TweenHandle DOShakePosition(Transform* t, float duration, float strength = 1.0f, int vibrato = 10);
TweenHandle DOShakeScale(Transform* t, float duration, float strength = 1.0f, int vibrato = 10);
// The default strength is 90 here, not 1 as in the other two shakes, so a call that relies on
// defaults passes a much larger number.
TweenHandle DOShakeRotation(Transform* t, float duration, float strength = 90.0f, int vibrato = 10);
// Numeric arguments convert implicitly, so the order matters: power, count, then duration last.
TweenHandle DOJump(Transform* t, Vector3 end, float jumpPower, int numJumps, float duration);
// The list is taken by value; a caller that no longer needs its own can move it in and avoid a
// copy.
TweenHandle DOLocalPath(Transform* t, std::vector<Vector3> waypoints, float duration);

TweenHandle DOAnchorPos(RectTransform* rt, Vector2 end, float duration);
TweenHandle DOAnchorPosX(RectTransform* rt, float end, float duration);
TweenHandle DOAnchorPosY(RectTransform* rt, float end, float duration);
TweenHandle DOSizeDelta(RectTransform* rt, Vector2 end, float duration);

TweenHandle DOColor(Graphic* g, Color end, float duration);
TweenHandle DOFade(Graphic* g, float endAlpha, float duration);
TweenHandle DOFillAmount(Image* image, float end, float duration);
TweenHandle DOFade(CanvasGroup* group, float endAlpha, float duration);
TweenHandle DOColor(SpriteRenderer* sr, Color end, float duration);
TweenHandle DOFade(SpriteRenderer* sr, float endAlpha, float duration);
TweenHandle DOColor(SkeletonAnimation* skeleton, Color end, float duration);
TweenHandle DOFade(SkeletonAnimation* skeleton, float endAlpha, float duration);
TweenHandle DOColor(SkeletonGraphic* skeleton, Color end, float duration);
TweenHandle DOFade(SkeletonGraphic* skeleton, float endAlpha, float duration);
TweenHandle DOOffset(RawImage* image, Vector2 endOffset, float duration);
TweenHandle DOOrthoSize(Camera* camera, float end, float duration);
TweenHandle DOFade(AudioSource* source, float endVolume, float duration);

}  // namespace Tweens

// Registers the tween-animation builders for the kinds whose target is not a transform (fade, colour,
// anchored position, size, fill amount); called once when the engine starts.
void RegisterTweenAnimationBuilders();

}  // namespace engine
