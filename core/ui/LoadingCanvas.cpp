/*
 * Runs the loading cover as two tweened sequences on the iris and the icon. OpenLoading activates
 * the overlay, shrinks the iris and pops the icon in; CloseLoading shrinks the icon, widens the
 * iris and then deactivates the overlay. Both work without an icon or a mask: a delayed call of
 * the same length then stands in for the tween that would have reported completion.
 */
#include "core/ui/LoadingCanvas.h"

#include <utility>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"

namespace {

engine::TweenHandle ScaleTo(engine::SceneObject* o, engine::Vector3 end, float duration) {
    engine::Ref<engine::SceneObject> ref(o);
    return engine::Tween::To(
               o, [ref] { return ref ? ref->transform()->localScale() : engine::Vector3(); },
               [ref](engine::Vector3 v) {
                   if (ref) ref->transform()->setLocalScale(v);
               },
               end, duration)
        .SetUpdate(true);
}

}  // namespace

engine::SceneObject* LoadingCanvas::Root() {
    // Without a separate parent object, the canvas switches its own object on and off.
    return objParent ? objParent.get() : gameObject();
}

void LoadingCanvas::OpenLoading(std::function<void()> actDone) {
    Root()->SetActive(true);
    covering_ = true;
    if (engine::SceneObject* mask = circleMask.get()) {
        // Ends a tween left from an earlier open or close, which would otherwise keep writing the
        // same scale.
        engine::Tween::KillTarget(mask);
        mask->transform()->setLocalScale(circleMaskOpenStartScale);
        ScaleTo(mask, circleMaskOpenEndScale, circleMaskOpenDuration);
    }
    engine::SceneObject* iconT = icon.get();
    if (!iconT) {
        // Without an icon the cover is complete when the icon would have popped in.
        engine::Tween::DelayedCall(iconOpenDelay + iconOpenDuration, [actDone = std::move(actDone)] {
            if (actDone) actDone();
        }).SetTarget(this);
        return;
    }
    engine::Tween::KillTarget(iconT);
    // Starts at zero because the pop-in is delayed. With the defaults it waits 0.15 s and grows
    // for 0.3 s, so actDone runs at about 0.45 s, after the iris has closed at 0.3 s.
    iconT->transform()->setLocalScale(engine::Vector3(0, 0, 0));
    ScaleTo(iconT, iconOpenEndScale, iconOpenDuration)
        .SetEase(iconOpenEase)
        .SetDelay(iconOpenDelay)
        .OnComplete([actDone = std::move(actDone)] {
            if (actDone) actDone();
        });
}

void LoadingCanvas::CloseLoading(std::function<void()> actDone) {
    engine::Ref<LoadingCanvas> self(this);
    // The covering flag is cleared and the overlay hidden before actDone, so the callback already
    // sees IsCovering() as false. If the canvas is gone by then, actDone still runs.
    auto finish = [self, actDone = std::move(actDone)] {
        if (self) {
            self->covering_ = false;
            self->Root()->SetActive(false);
        }
        if (actDone) actDone();
    };
    if (engine::SceneObject* iconT = icon.get()) {
        engine::Tween::KillTarget(iconT);
        ScaleTo(iconT, iconCloseEndScale, iconCloseDuration);
    }
    if (engine::SceneObject* mask = circleMask.get()) {
        engine::Tween::KillTarget(mask);
        // The default delay of 0.2 s equals the icon's shrink time, so the iris starts to widen
        // when the icon has vanished and finishes at 0.5 s.
        ScaleTo(mask, circleMaskCloseEndScale, circleMaskCloseDuration)
            .SetDelay(circleMaskCloseDelay)
            .OnComplete(std::move(finish));
        return;
    }
    engine::Tween::DelayedCall(circleMaskCloseDelay + circleMaskCloseDuration, std::move(finish))
        .SetTarget(this);
}
