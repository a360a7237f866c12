/*
 * Builds sequences that hold one callback placed at the clip's delay. The real one invokes the
 * event; the preview runs an empty function, so previewing does not fire the event.
 */
#include "hub/ui/kit/timeline/DOTweenCallback.h"

#include "engine/tween/Tween.h"

namespace Dott {

engine::TweenHandle DOTweenCallback::CreateTween(bool regenerateIfExists, bool andPlay) {
    if (tween.IsActive()) {
        // The active tween is returned as it stands; andPlay is not applied to it.
        if (!regenerateIfExists) return tween;
        tween.Kill();
    }
    tween = engine::Tween::Sequence();
    tween.SetTarget(this);
    tween.InsertCallback(delay, [this] { onCallback.Invoke(); });
    if (andPlay)
        tween.Play();
    else
        tween.Pause();
    return tween;
}

engine::TweenHandle DOTweenCallback::CreateEditorPreview() {
    engine::SequenceHandle preview = engine::Tween::Sequence();
    preview.InsertCallback(delay, [] {});
    return preview;
}

}  // namespace Dott
