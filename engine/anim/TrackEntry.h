#pragma once

#include <limits>
#include <memory>
#include <string>

#include "engine/anim/CallbackList.h"
#include "engine/anim/SkeletonData.h"

namespace engine {

class TrackEntry;
using TrackEntryRef = std::shared_ptr<TrackEntry>;

// One animation placed on a track of an AnimationState. The fields are live: changing TrackTime or
// TimeScale affects the playback from the next update.
class TrackEntry {
public:
    int TrackIndex = 0;
    bool Loop = false;
    float Delay = 0.0f;      // seconds before it starts (queued entries: after the start of the previous one)
    float TrackTime = 0.0f;  // seconds since it started
    float TrackEnd =
        std::numeric_limits<float>::infinity();  // the track is cleared when TrackTime reaches it
    float TimeScale = 1.0f;
    float Alpha = 1.0f;
    float MixDuration = 0.0f;  // cross-fade from the previous entry
    float MixTime = 0.0f;

    CallbackList<TrackEntry*> Start, Interrupt, End, Dispose, Complete;
    CallbackList<TrackEntry*, const SkeletonEvent&> Event;

    const SkeletonClip& Animation() const { return clip_; }
    const std::string& animationName() const { return clip_.name; }
    // Time inside the animation (wrapped for loops, held at the end otherwise).
    float AnimationTime() const;
    bool IsComplete() const { return TrackTime >= clip_.duration; }
    // TrackTime at which the current (or, for a non-looping one, the only) pass completes.
    float TrackComplete() const;
    const TrackEntryRef& Next() const { return next_; }
    const TrackEntryRef& MixingFrom() const { return mixingFrom_; }

private:
    friend class AnimationState;
    SkeletonClip clip_;
    TrackEntryRef next_;
    TrackEntryRef mixingFrom_;
    bool fresh_ = true;  // not advanced yet: keys at 0 still due
    bool completedOnce_ = false;
    bool ended_ = false;
};

}  // namespace engine
