/*
 * Pulses the turn arrow for as long as it is enabled and ties its die's event subscription to the
 * same span. Awake records the resting pose, PlayAnimation moves around it, and StopAnimation
 * restores it.
 */
#include "minigames/board_arcade/ludo/YourTurnAnimation.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "minigames/board_arcade/ludo/RolingDice.h"

namespace Ludo::SamoLD {

void YourTurnAnimation::Awake() {
    if (!spriteRenderer) spriteRenderer = GetComponent<engine::SpriteRenderer>();
    originalScale = transform()->localScale();
    originalRotation = transform()->localRotation();
    originalLocalPosition = transform()->localPosition();
}

void YourTurnAnimation::OnEnable() {
    PlayAnimation();
}

void YourTurnAnimation::OnDisable() {
    StopAnimation();
}

void YourTurnAnimation::PlayAnimation() {
    // A sequence left from an earlier call would fight over the same values.
    animationTween.Kill();
    engine::Transform* t = transform();
    float dy = isUpDirection ? 0.3f : -0.3f;
    animationTween = engine::Tween::Sequence();
    if (spriteRenderer) animationTween.Append(engine::Tweens::DOFade(spriteRenderer.get(), 0.3f, 0.5f));
    if (spriteRenderer) animationTween.Append(engine::Tweens::DOFade(spriteRenderer.get(), 1.0f, 0.5f));
    // Join runs the growth alongside the fade-in. With a sprite, one loop takes 2 seconds: fade to
    // 0.3, fade in while growing to 1.2, shrink while shifting by 0.3, then shift back. Each value
    // ends where it began, so the repeat does not jump.
    animationTween.Join(
        engine::Tweens::DOScale(t, originalScale * 1.2f, 0.5f).SetEase(engine::Ease::OutQuad));
    animationTween.Append(engine::Tweens::DOScale(t, originalScale, 0.5f).SetEase(engine::Ease::InQuad));
    animationTween.Join(
        engine::Tweens::DOLocalMoveY(t, originalLocalPosition.y + dy, 0.5f).SetEase(engine::Ease::InOutSine));
    animationTween.Append(
        engine::Tweens::DOLocalMoveY(t, originalLocalPosition.y, 0.5f).SetEase(engine::Ease::InOutSine));
    animationTween.SetLoops(-1);
    if (rolingDice) rolingDice->OnEnableDice();
}

void YourTurnAnimation::StopAnimation() {
    animationTween.Kill();
    // Killing the sequence leaves the arrow wherever it was, so pose and opacity are reset by
    // hand.
    transform()->setLocalScale(originalScale);
    transform()->setLocalPosition(originalLocalPosition);
    transform()->setLocalRotation(originalRotation);
    if (spriteRenderer) spriteRenderer->color = spriteRenderer->color.WithAlpha(1.0f);
    if (rolingDice) rolingDice->OnDisableDice();
}

}  // namespace Ludo::SamoLD
