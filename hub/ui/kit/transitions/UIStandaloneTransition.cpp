/*
 * Runs a panel's open and close from two parts side by side: a fade of the canvas group and one
 * sequence holding the reversible tweens. Setup builds the sequence once, and PlayOpen and
 * PlayClose call it first, so they also work before Start. A close is finished by FadeOutEnded
 * when there are no reversible tweens, otherwise by OnSequenceRewound once the sequence is back at
 * its start. isClosing tells a rewind that ends a close from one that belongs to an open.
 */
#include "hub/ui/kit/transitions/UIStandaloneTransition.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/CanvasGroup.h"

namespace BosKE::Collections {

namespace {
bool Holds(const std::vector<engine::Ref<engine::TweenAnimation>>& list, const engine::TweenAnimation* a) {
    return std::any_of(list.begin(), list.end(), [a](const auto& r) { return r.get() == a; });
}
}  // namespace

void UIStandaloneTransition::Setup() {
    if (isInit) return;
    isInit = true;
    if (useCanvasGroup && !targetCanvasGroup) {
        auto* group = GetComponent<engine::CanvasGroup>();
        // A group is added when the object has none, so with useCanvasGroup set there is something
        // to fade.
        targetCanvasGroup = group ? group : gameObject()->AddComponent<engine::CanvasGroup>();
    }
    std::vector<engine::TweenAnimation*> gathered;
    for (const auto& r : reversibleAnimations)
        if (r) gathered.push_back(r.get());
    if (autoFindInChildren) {
        // Children that are already gathered are skipped, so no tween enters the sequence twice.
        // Those in the exclusive lists are left out because they play in one direction only.
        auto found = gameObject()->GetComponentsInChildren<engine::TweenAnimation>(true);
        childAnimations_ = static_cast<int>(found.size());
        for (engine::TweenAnimation* a : found)
            if (std::find(gathered.begin(), gathered.end(), a) == gathered.end() &&
                !Holds(exclusiveOnAnimations, a) && !Holds(exclusiveOffAnimations, a))
                gathered.push_back(a);
    }
    reversibleSequence = engine::Tween::Sequence();
    reversibleSequence.SetTarget(this);
    reversibleSequence.SetUpdate(true);
    for (engine::TweenAnimation* a : gathered) {
        a->autoPlay = false;
        if (!a->HasTween()) a->CreateTween();
        if (a->tween().IsActive()) reversibleSequence.Insert(0.0f, a->tween());
    }
    gathered_ = static_cast<int>(gathered.size());
    // The exclusive tweens are created but kept out of the sequence; PlayOpen and PlayClose start
    // them one by one.
    for (const auto* list : {&exclusiveOnAnimations, &exclusiveOffAnimations})
        for (const auto& r : *list)
            if (engine::TweenAnimation* a = r.get()) {
                a->autoPlay = false;
                if (!a->HasTween()) a->CreateTween();
            }
    reversibleSequence.SetAutoKill(false);
    reversibleSequence.Rewind();
    // Registered after the Rewind above, so that building the sequence does not report a rewind.
    reversibleSequence.OnRewind([this] { OnSequenceRewound(); });
}

void UIStandaloneTransition::Start() {
    hasStarted = true;
    Setup();
    if (openTrigger == TriggerType::WhenStarted || openTrigger == TriggerType::WhenEnabled) PlayOpen(false);
}

void UIStandaloneTransition::OnEnable() {
    // The first enabling comes before the first frame, which opens the panel itself; an enabling caused by
    // an open in progress is that open.
    if (hasStarted && !opening_ && openTrigger == TriggerType::WhenEnabled) PlayOpen(false);
}

int UIStandaloneTransition::ReversibleCount() const {
    // Children found by the search count even if they are listed too: 2 listed tweens that the
    // search finds again give 4. FadeOutEnded only asks whether the result is above 0.
    return static_cast<int>(reversibleAnimations.size()) + (autoFindInChildren ? childAnimations_ : 0);
}

void UIStandaloneTransition::SwitchOff() {
    if (gameObject()->activeSelf()) gameObject()->SetActive(false);
}

void UIStandaloneTransition::PlayOpen(bool immediate) {
    Setup();
    // Cleared before the sequence restarts, so a rewind reported on the way is not taken for the
    // end of a close.
    isClosing = false;
    isOpen_ = true;
    if (!gameObject()->activeSelf()) {
        // Switching the object on can run OnEnable, which would start a second open inside this
        // one without this flag.
        opening_ = true;
        gameObject()->SetActive(true);
        opening_ = false;
    }
    FadeIn(immediate ? 0.0f : openDuration);
    if (reversibleSequence.IsActive()) {
        reversibleSequence.SetTimeScale(1.0f);
        reversibleSequence.Restart();
    }
    for (const auto& r : exclusiveOnAnimations)
        if (engine::TweenAnimation* a = r.get()) a->DORestart();
}

void UIStandaloneTransition::PlayClose(bool immediate) {
    Setup();
    isClosing = true;
    if (immediate) {
        // With reversible tweens this sets the alpha to 0 but leaves the end of the close to the
        // rewind below.
        FadeOut(0.0f);
        if (reversibleSequence.IsActive()) {
            reversibleSequence.Rewind();
            // A sequence already at its start reports no rewind: finish the close here.
            if (isClosing) OnSequenceRewound();
        }
        for (const auto& r : exclusiveOffAnimations)
            if (engine::TweenAnimation* a = r.get()) a->DOComplete();
        return;
    }
    FadeOut(closeDuration);
    if (reversibleSequence.IsActive()) {
        // Scales the sequence but not the fade. At 1.25 a 0.5 second sequence takes 0.4 seconds,
        // so a 0.25 second fade ends first and the rewind finishes the close.
        reversibleSequence.SetTimeScale(closeTimeScale);
        reversibleSequence.PlayBackwards();
    }
    for (const auto& r : exclusiveOffAnimations)
        if (engine::TweenAnimation* a = r.get()) a->DORestart();
}

void UIStandaloneTransition::FadeIn(float duration) {
    engine::CanvasGroup* group = targetCanvasGroup.get();
    // Without a group there is nothing to fade, so the object itself is the only thing to switch.
    if (!group) {
        gameObject()->SetActive(true);
        return;
    }
    group->interactable = true;
    group->blocksRaycasts = true;
    // An earlier fade out must not go on, or its completion would still run FadeOutEnded during
    // this open.
    fade_.Kill();
    if (duration <= 0.0f)
        group->setAlpha(1.0f);
    else
        fade_ = engine::Tweens::DOFade(group, 1.0f, duration).SetUpdate(true);
}

void UIStandaloneTransition::FadeOut(float duration) {
    engine::CanvasGroup* group = targetCanvasGroup.get();
    if (!group) {
        SwitchOff();
        isOpen_ = false;
        return;
    }
    // Input is cut off at the start of the fade, so a panel on its way out takes no more clicks.
    group->interactable = false;
    group->blocksRaycasts = false;
    fade_.Kill();
    if (duration <= 0.0f) {
        group->setAlpha(0.0f);
        FadeOutEnded();
    } else {
        fade_ = engine::Tweens::DOFade(group, 0.0f, duration).SetUpdate(true).OnComplete([this] {
            FadeOutEnded();
        });
    }
}

void UIStandaloneTransition::FadeOutEnded() {
    // With reversible tweens the close ends when the sequence is back at its start.
    if (reversibleSequence.IsActive() && ReversibleCount() > 0) return;
    isOpen_ = false;
    if (deactivateOnCloseComplete) SwitchOff();
}

void UIStandaloneTransition::OnSequenceRewound() {
    // Opening rewinds the sequence as well; only a rewind during a close may hide the panel.
    // Clearing the flag next makes the end of a close run once.
    if (!isClosing) return;
    isClosing = false;
    if (engine::CanvasGroup* group = targetCanvasGroup.get()) {
        // Forces the final state, whatever point the fade has reached.
        group->setAlpha(0.0f);
        group->interactable = false;
        group->blocksRaycasts = false;
    } else {
        SwitchOff();
    }
    isOpen_ = false;
    if (deactivateOnCloseComplete) SwitchOff();
}

}  // namespace BosKE::Collections
