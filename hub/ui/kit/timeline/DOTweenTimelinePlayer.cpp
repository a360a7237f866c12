/*
 * Plays a timeline under the player's own settings. Order and interval are written to the timeline
 * before its sequence is built; delay and loops are set on the finished sequence.
 */
#include "hub/ui/kit/timeline/DOTweenTimelinePlayer.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "hub/ui/kit/timeline/DOTweenTimeline.h"

namespace Dott {

void DOTweenTimelinePlayer::Awake() {
    if (!timeline) timeline = GetComponent<DOTweenTimeline>();
}

void DOTweenTimelinePlayer::OnEnable() {
    if (playOnEnable) Play();
}

void DOTweenTimelinePlayer::Play() {
    if (!timeline) timeline = GetComponent<DOTweenTimeline>();
    DOTweenTimeline* t = timeline.get();
    if (!t) {
        engine::Log::Warning("DOTweenTimelinePlayer on '" + gameObject()->name() + "' has no timeline.");
        return;
    }
    // Restart would reuse an active sequence with its old order and interval, so killing it forces
    // a rebuild.
    t->Sequence.Kill();
    t->sequential = sequential;
    t->tweenInterval = tweenInterval;
    engine::SequenceHandle seq = t->Restart();
    if (delay > 0.0f) seq.SetDelay(delay);
    seq.SetLoops(loops, loopType);
}

}  // namespace Dott
