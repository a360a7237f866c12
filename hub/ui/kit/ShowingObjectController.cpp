/*
 * Tweens the listed items one at a time from a coroutine that waits between starts. Awake and
 * OnEnable act on the trigger type, put scaled items at their start size and call Run, which stops
 * the show in progress and starts Show. Children can be collected at once or after a delay;
 * Collect then replaces the list and enters Created or Enabled again so that the new items are
 * shown. Move types also depend on _fromPosCached, which must be read before the items are moved.
 */
#include "hub/ui/kit/ShowingObjectController.h"

#include <algorithm>

#include "engine/scene/Transform.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"

namespace Assets::Scripts::_4::CORE::Extensions {

namespace Tw = engine::Tweens;

void ShowingObjectController::Awake() {
    Created();
}

void ShowingObjectController::Created() {
    if (ApperType == ApperTypes::WhenCreated) {
        ResetItems();
        Run(false);
    } else if (ApperType == ApperTypes::Calling) {
        ResetItems();
    }
    if (IsMoveType()) RefreshChildObject();
    if (InitChildObjectLater && !InitChildObjectWhenEnabled) StartCollecting();
}

void ShowingObjectController::OnEnable() {
    // Collecting comes first, so with no delay the show started by Enabled already uses the new
    // list.
    if (InitChildObjectLater && InitChildObjectWhenEnabled) StartCollecting();
    Enabled();
}

void ShowingObjectController::Enabled() {
    if (ApperType == ApperTypes::WhenEnabled) {
        ResetItems();
        Run(false);
    }
}

void ShowingObjectController::OnDestroy() {
    StopAllCoroutines();
}

void ShowingObjectController::Active() {
    Run(false);
}

void ShowingObjectController::Deactive() {
    if (ApperType == ApperTypes::WhenEnabled) Run(true);
}

void ShowingObjectController::RefreshChildObject() {
    _fromPosCached.clear();
    for (const auto& ref : _gameObjectList)
        if (engine::SceneObject* o = ref.get()) _fromPosCached.push_back(o->transform()->position());
}

// Sets the start size ahead of Show, because its scale tween begins at the size the item has then.
void ShowingObjectController::ResetItems() {
    if (AnimType != AnimTypes::Scale) return;
    for (const auto& ref : _gameObjectList)
        if (engine::SceneObject* o = ref.get()) o->transform()->setLocalScale(_fromScale);
}

void ShowingObjectController::StartCollecting() {
    if (_isCacheObjects) return;
    if (DelayTimeInitChildObject > 0.0f)
        StartCoroutine(CollectAfterDelay());
    else
        Collect();
}

engine::Routine ShowingObjectController::CollectAfterDelay() {
    engine::WaitRoutine wait(StartCoroutine(Wait(DelayTimeInitChildObject)));
    co_await wait;
    Collect();
}

void ShowingObjectController::Collect() {
    // Each enabling during the delay can start another wait; the first to end collects and the
    // rest stop here.
    if (_isCacheObjects) return;
    std::vector<engine::Ref<engine::SceneObject>> fresh;
    for (const auto& child : gameObject()->children()) {
        engine::SceneObject* c = child.get();
        bool known = std::any_of(_gameObjectList.begin(), _gameObjectList.end(),
                                 [c](const engine::Ref<engine::SceneObject>& r) { return r.get() == c; });
        if (!known) fresh.emplace_back(c);
    }
    // Just the children not listed before remain: with A listed and children A and B, the list
    // becomes B alone.
    _gameObjectList = std::move(fresh);
    // Set before Created is entered, which can call StartCollecting again and with no delay would
    // otherwise recurse without end.
    _isCacheObjects = true;
    // The start positions belong to the new items.
    if (IsMoveType()) RefreshChildObject();
    if (ApperType == ApperTypes::WhenEnabled)
        Enabled();
    else if (ApperType == ApperTypes::WhenCreated)
        Created();
}

void ShowingObjectController::Run(bool isReverse) {
    if (_actionCoroutine) StopCoroutine(_actionCoroutine);
    // Items that came after the last reading get their start position now.
    if (IsMoveType() && _fromPosCached.size() < _gameObjectList.size()) {
        // With 2 positions stored and 5 live items, the first 2 are passed over and 3 are added.
        size_t have = _fromPosCached.size();
        size_t seen = 0;
        for (const auto& ref : _gameObjectList) {
            engine::SceneObject* o = ref.get();
            if (!o) continue;
            if (seen++ >= have) _fromPosCached.push_back(o->transform()->position());
        }
    }
    _actionCoroutine = StartCoroutine(Show(isReverse));
}

engine::Routine ShowingObjectController::Wait(float seconds) {
    if (seconds <= 0.0f) co_return;
    if (_isRealTime) {
        engine::WaitRealtime wait(seconds);
        co_await wait;
    } else {
        engine::WaitSeconds wait(seconds);
        co_await wait;
    }
}

engine::Routine ShowingObjectController::Show(bool isReverse) {
    if (_delayTimeStart > 0.0f) {
        engine::WaitRoutine first(StartCoroutine(Wait(_delayTimeStart)));
        co_await first;
    }
    if (_isRefreshChildBeforeActive) RefreshChildObject();
    // Counts tweened items, not list slots, to match _fromPosCached, which has no entry for an
    // empty reference.
    size_t index = 0;
    auto finish = [this](engine::TweenHandle t) {
        t.SetEase(_tweenType);
        if (_isRealTime) t.SetUpdate(true);
    };
    if (AnimType == AnimTypes::Fade) {
        for (size_t i = 0; i < _imageList.size(); ++i) {
            engine::Image* image = _imageList[i].get();
            if (!image) continue;
            // The start alpha is set first so the tween runs the full range: with the defaults 0
            // to 1, or 1 to 0 in reverse.
            image->color.a = isReverse ? _fadeMax : _fadeMin;
            finish(Tw::DOFade(image, isReverse ? _fadeMin : _fadeMax, _duration));
            if (_delayTimeBetween > 0.0f) {
                engine::WaitRoutine gap(StartCoroutine(Wait(_delayTimeBetween)));
                co_await gap;
            }
        }
        co_return;
    }
    for (size_t i = 0; i < _gameObjectList.size(); ++i) {
        engine::SceneObject* o = _gameObjectList[i].get();
        if (!o) continue;
        engine::Transform* t = o->transform();
        bool tweened = false;
        if (AnimType == AnimTypes::Scale) {
            finish(Tw::DOScale(t, _toScale, _duration));
            tweened = true;
        } else if (index < _fromPosCached.size()) {
            if (AnimType == AnimTypes::MovePos && index < _toPos.size()) {
                t->setPosition(_fromPosCached[index]);
                finish(Tw::DOLocalMove(t, _toPos[index], _duration));
                tweened = true;
            } else if (AnimType != AnimTypes::MovePos && index < _movePixel.size()) {
                t->setPosition(_fromPosCached[index]);
                // Read after the item is back at its start, so repeated shows do not add up: from
                // a local x of 100 with 50 in _movePixel, the target is 150 each time.
                engine::Vector3 local = t->localPosition();
                if (AnimType == AnimTypes::MoveToHorizontal)
                    finish(Tw::DOLocalMoveX(t, local.x + _movePixel[index], _duration));
                else
                    finish(Tw::DOLocalMoveY(t, local.y + _movePixel[index], _duration));
                tweened = true;
            }
        }
        // An item without a matching position or distance stays put, costs no wait and leaves
        // index unchanged.
        if (!tweened) continue;
        ++index;
        // The wait counts from the start of the tween, not its end: with 0.05 and a duration of
        // 0.3, neighbours overlap.
        if (_delayTimeBetween > 0.0f) {
            engine::WaitRoutine gap(StartCoroutine(Wait(_delayTimeBetween)));
            co_await gap;
        }
    }
}

}  // namespace Assets::Scripts::_4::CORE::Extensions
