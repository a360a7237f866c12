/*
 * Shows and hides a panel by running a canvas group fade beside one sequence that holds the
 * reversible tweens. Setup builds that sequence once; Open restarts it and Close plays it
 * backwards. A delayed call, timed to the longer of fade and sequence, then runs the completion
 * events and the caller's callback.
 */
#include "hub/ui/kit/transitions/UICanvasGroupTransition.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/CanvasGroup.h"

namespace BosKE::Collections {

namespace {
constexpr float kCloseSpeed = 1.25f;
}

void UICanvasGroupTransition::Awake() {
    Setup();
}

void UICanvasGroupTransition::Setup() {
    // Open and Close call Setup too, so they also work when they come before Awake; the sequence
    // is still built only once.
    if (isInit) return;
    isInit = true;
    if (!canvasGroup) canvasGroup = GetComponent<engine::CanvasGroup>();
    reversibleSequence = engine::Tween::Sequence();
    reversibleSequence.SetTarget(this);
    reversibleSequence.SetUpdate(true);
    for (const auto& ref : reversibleAnimations) {
        engine::TweenAnimation* a = ref.get();
        if (!a) continue;
        // The sequence alone should drive these tweens, so they must not start by themselves.
        a->autoPlay = false;
        if (!a->HasTween()) a->CreateTween();
        // Inserting at 0 makes the tweens run side by side instead of one after another.
        if (a->tween().IsActive()) reversibleSequence.Insert(0.0f, a->tween());
    }
    // The sequence has to outlive its own completion, because it is replayed on each open and
    // close.
    reversibleSequence.SetAutoKill(false);
    reversibleSequence.Rewind();
}

float UICanvasGroupTransition::SequenceLength() const {
    float len = reversibleSequence.Duration(true);
    // A sequence that loops forever has no usable length; 0 makes the wait fall back to
    // fadeDuration.
    return std::isfinite(len) ? len : 0.0f;
}

void UICanvasGroupTransition::Open(std::function<void()> onComplete) {
    Setup();
    gameObject()->SetActive(true);
    engine::CanvasGroup* group = canvasGroup.get();
    // Ends a fade still running from an earlier call, so that two tweens do not write the alpha at
    // once.
    fadeTween.Kill();
    if (group) {
        group->interactable = true;
        group->blocksRaycasts = true;
        group->setAlpha(0.0f);
        fadeTween = engine::Tweens::DOFade(group, 1.0f, fadeDuration).SetEase(fadeEase).SetUpdate(true);
    }
    reversibleSequence.SetTimeScale(1.0f);
    reversibleSequence.Restart();
    RunTransitionEvents(transitionEvents, UITransitionEventType::OnOpenStart);
    float wait = std::max(fadeDuration, SequenceLength());
    engine::Tween::DelayedCall(
        wait,
        [this, onComplete] {
            RunTransitionEvents(transitionEvents, UITransitionEventType::OnOpenComplete);
            if (onComplete) onComplete();
        },
        true)
        .SetTarget(this);
}

void UICanvasGroupTransition::Close(std::function<void()> onComplete) {
    Setup();
    engine::CanvasGroup* group = canvasGroup.get();
    fadeTween.Kill();
    if (group) {
        group->interactable = false;
        group->blocksRaycasts = false;
        fadeTween = engine::Tweens::DOFade(group, 0.0f, fadeDuration).SetEase(fadeEase).SetUpdate(true);
    }
    reversibleSequence.SetTimeScale(kCloseSpeed);
    reversibleSequence.PlayBackwards();
    RunTransitionEvents(transitionEvents, UITransitionEventType::OnCloseStart);
    // Faster playback shortens the wait: a 1 second sequence takes 1 / 1.25 = 0.8 seconds, which
    // outlasts a fade of 0.3.
    float wait = std::max(fadeDuration, SequenceLength() / kCloseSpeed);
    engine::Tween::DelayedCall(
        wait,
        [this, onComplete] {
            // The object is already off when the completion events and the callback run.
            gameObject()->SetActive(false);
            RunTransitionEvents(transitionEvents, UITransitionEventType::OnCloseComplete);
            if (onComplete) onComplete();
        },
        true)
        .SetTarget(this);
}

}  // namespace BosKE::Collections
