#include "engine/ui/UiPopAnimation.h"

#include "engine/scene/Transform.h"
#include "engine/tween/TweenShortcuts.h"

namespace engine {

void UiPopAnimation::Awake() {
    restScale_ = transform()->localScale();
}

void UiPopAnimation::OnDisable() {
    // A press cut short by a closing screen must not leave the element shrunk.
    tween_.Kill();
    transform()->setLocalScale(restScale_);
}

void UiPopAnimation::Play(Vector3 target, float duration, Ease ease) {
    tween_.Kill();
    tween_ = Tweens::DOScale(transform(), target, duration).SetEase(ease).SetUpdate(true);
}

void UiPopAnimation::PlayPopOut() {
    Play(restScale_ * popOutScale, popOutDuration, popOutEase);
}

void UiPopAnimation::PlayPopIn() {
    Play(restScale_, popInDuration, popInEase);
}

}  // namespace engine
