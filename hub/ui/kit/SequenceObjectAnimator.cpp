/*
 * Builds one tween per listed item and lays them into a single sequence with staggered starts.
 * Awake, OnEnable or a direct call enters through TriggerAnimation, which first gathers the
 * children if they are to be collected later and have not been yet, then waits for the end of the
 * frame. There the old sequence is killed, the layout is settled and its group switched off for
 * move types, and the new sequence is built. The group comes back on when that sequence completes
 * or is killed, so those steps must keep their order.
 */
#include "hub/ui/kit/SequenceObjectAnimator.h"

#include <algorithm>

#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace Assets::Scripts::_4::CORE::Extensions {

namespace Tw = engine::Tweens;

// True for the types whose tween in MakeTween reads EndValueFloat; the others read
// EndValueVector3.
bool SequenceObjectAnimator::UseFloat() const {
    switch (AnimType) {
        case AnimationTypes::LocalMoveX:
        case AnimationTypes::LocalMoveY:
        case AnimationTypes::UI_AnchorPosX:
        case AnimationTypes::UI_AnchorPosY:
        case AnimationTypes::Fade:
            return true;
        default:
            return false;
    }
}

void SequenceObjectAnimator::Awake() {
    if (ApperType == TriggerTypes::WhenCreated)
        TriggerAnimation(false);
    else if (InitChildObjectLater && !InitChildObjectWhenEnabled)
        StartCoroutine(CollectChildren(false, false));
}

void SequenceObjectAnimator::OnEnable() {
    if (ApperType == TriggerTypes::WhenEnabled)
        TriggerAnimation(false);
    else if (InitChildObjectLater && InitChildObjectWhenEnabled)
        StartCoroutine(CollectChildren(false, false));
}

void SequenceObjectAnimator::OnDestroy() {
    _animSequence.Kill();
    StopAllCoroutines();
}

void SequenceObjectAnimator::TriggerAnimation(bool isReverse) {
    if (InitChildObjectLater && !_isCacheObjects)
        StartCoroutine(CollectChildren(true, isReverse));
    else
        StartCoroutine(PlayAtEndOfFrame(isReverse));
}

engine::Routine SequenceObjectAnimator::CollectChildren(bool andPlay, bool isReverse) {
    if (DelayTimeInitChildObject > 0.0f) {
        if (IsRealTime) {
            engine::WaitRealtime wait(DelayTimeInitChildObject);
            co_await wait;
        } else {
            engine::WaitSeconds wait(DelayTimeInitChildObject);
            co_await wait;
        }
    }
    // Tested after the wait, since another collection may have finished meanwhile. Children
    // already in GameObjectList are not added twice, and ones created after this point are not
    // picked up.
    if (!_isCacheObjects) {
        for (const auto& child : gameObject()->children()) {
            engine::SceneObject* c = child.get();
            bool known = std::any_of(GameObjectList.begin(), GameObjectList.end(),
                                     [c](const engine::Ref<engine::SceneObject>& r) { return r.get() == c; });
            if (!known) GameObjectList.emplace_back(c);
        }
        _isCacheObjects = true;
    }
    if (andPlay) {
        engine::WaitRoutine play(StartCoroutine(PlayAtEndOfFrame(isReverse)));
        co_await play;
    }
}

// Waiting for the end of the frame lets items created or enabled during this frame take part.
engine::Routine SequenceObjectAnimator::PlayAtEndOfFrame(bool isReverse) {
    engine::EndOfFrame end;
    co_await end;
    // The old sequence goes first: its kill turns the layout group back on.
    _animSequence.Kill();
    Prepare();
    Play(isReverse);
}

void SequenceObjectAnimator::Prepare() {
    if (!AutoFixLayoutGroup) return;
    // Positions must be final before the group is switched off, because the tweens start from them
    // and an enabled group could overwrite the moving items.
    engine::Canvas::ForceUpdateCanvases(engine());
    if (auto* rect = GetComponent<engine::RectTransform>())
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    if (IsMoveType())
        if (auto* layout = GetComponent<engine::LayoutGroup>()) layout->setEnabled(false);
}

// Gives an empty handle when a fade finds neither a Graphic nor a CanvasGroup; Play then skips the
// item. Anchor types fall back to local moves on items without a RectTransform.
engine::TweenHandle SequenceObjectAnimator::MakeTween(engine::SceneObject* item) const {
    engine::Transform* t = item->transform();
    auto* rect = item->GetComponent<engine::RectTransform>();
    const engine::Vector3 v = EndValueVector3;
    const float f = EndValueFloat;
    switch (AnimType) {
        case AnimationTypes::Move:
            return Tw::DOMove(t, v, Duration);
        case AnimationTypes::LocalMove:
            return Tw::DOLocalMove(t, v, Duration);
        case AnimationTypes::LocalMoveX:
            return Tw::DOLocalMoveX(t, f, Duration);
        case AnimationTypes::LocalMoveY:
            return Tw::DOLocalMoveY(t, f, Duration);
        case AnimationTypes::UI_AnchorPos:
            return rect ? Tw::DOAnchorPos(rect, {v.x, v.y}, Duration) : Tw::DOLocalMove(t, v, Duration);
        case AnimationTypes::UI_AnchorPosX:
            return rect ? Tw::DOAnchorPosX(rect, f, Duration) : Tw::DOLocalMoveX(t, f, Duration);
        case AnimationTypes::UI_AnchorPosY:
            return rect ? Tw::DOAnchorPosY(rect, f, Duration) : Tw::DOLocalMoveY(t, f, Duration);
        case AnimationTypes::Scale:
            return Tw::DOScale(t, v, Duration);
        case AnimationTypes::Rotate:
            return Tw::DORotate(t, v, Duration);
        case AnimationTypes::LocalRotate:
            return Tw::DOLocalRotate(t, v, Duration);
        case AnimationTypes::Fade:
            if (auto* g = item->GetComponent<engine::Graphic>()) return Tw::DOFade(g, f, Duration);
            if (auto* group = item->GetComponent<engine::CanvasGroup>())
                return Tw::DOFade(group, f, Duration);
            return {};
    }
    return {};
}

void SequenceObjectAnimator::Play(bool isReverse) {
    _animSequence.Kill();
    engine::SequenceHandle seq = engine::Tween::Sequence();
    seq.SetTarget(this);
    if (IsRealTime) seq.SetUpdate(true);
    if (AutoFixLayoutGroup && IsMoveType()) {
        if (auto* layout = GetComponent<engine::LayoutGroup>()) {
            engine::Ref<engine::LayoutGroup> ref(layout);
            auto back = [ref] {
                if (auto* l = ref.get()) l->setEnabled(true);
            };
            // Both callbacks are set so that the group returns whether the sequence ends or is cut
            // short.
            seq.OnComplete(back);
            seq.OnKill(back);
        }
    }
    float at = DelayTimeStart;
    for (const auto& ref : GameObjectList) {
        engine::SceneObject* item = ref.get();
        // Items skipped here or below do not advance the start time, so they leave no gap: with A,
        // an inactive B and C and a gap of 0.05, C starts 0.05 after A.
        if (!item || !item->activeInHierarchy()) continue;
        engine::TweenHandle tween = MakeTween(item);
        if (!tween.IsActive()) continue;
        tween.SetEase(EaseType);
        if (IsRelative && AnimType != AnimationTypes::Fade) tween.SetRelative(true);
        // When exactly one of the two flags is set, the tween runs from the end value to the
        // present one; when both are set they cancel out. An item at scale 1 with an end value of
        // 0, played in reverse with IsFrom off, grows from 0 to 1.
        if (isReverse != IsFrom) tween.From(IsRelative && AnimType != AnimationTypes::Fade);
        seq.Insert(at, tween);
        at += DelayTimeBetween;
    }
    _animSequence = seq;
}

}  // namespace Assets::Scripts::_4::CORE::Extensions
