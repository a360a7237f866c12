#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/CallbackList.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/TrackEntry.h"

namespace engine {

class Skeleton;

// Plays skeletal animations on numbered tracks. Listener calls, entry listeners before the state's:
//   Start     when an entry becomes current;
//   Interrupt when another entry replaces it; End and Dispose when it is replaced (after its cross-fade),
//             cleared, or reaches TrackEnd;
//   Event     for each keyed event passed;
//   Complete  each time a looping entry finishes a pass, once for a non-looping one (which then holds its
//             last frame and stays current).
class AnimationState {
public:
    explicit AnimationState(SkeletonDataAsset data);

    float TimeScale = 1.0f;
    float DefaultMix = 0.0f;
    CallbackList<TrackEntry*> Start, Interrupt, End, Dispose, Complete;
    CallbackList<TrackEntry*, const SkeletonEvent&> Event;

    const SkeletonDataAsset& Data() const { return data_; }
    void SetMix(const std::string& from, const std::string& to, float duration);

    void Update(float delta);
    // Poses are not modelled; answers whether any track plays.
    bool Apply(Skeleton& skeleton);

    // Replaces the track's entry (and drops its queue). Null, with an error logged, for an unknown name.
    TrackEntryRef SetAnimation(int track, const std::string& animationName, bool loop);
    // Queues after the track's last entry. A delay of 0 or less counts from that entry's completion
    // (less the mix); a positive delay counts from its start.
    TrackEntryRef AddAnimation(int track, const std::string& animationName, bool loop, float delay);
    TrackEntryRef SetEmptyAnimation(int track, float mixDuration);
    TrackEntryRef AddEmptyAnimation(int track, float mixDuration, float delay);
    void ClearTrack(int track);
    void ClearTracks();
    TrackEntryRef GetCurrent(int track) const;
    const std::vector<TrackEntryRef>& Tracks() const { return tracks_; }

private:
    TrackEntryRef NewEntry(int track, const SkeletonClip& clip, bool loop, const TrackEntry* last);
    const SkeletonClip* FindClip(const std::string& name, const char* op) const;
    void SetCurrent(int track, TrackEntryRef entry);
    void Advance(TrackEntry& entry, float delta);
    void FireStart(TrackEntry* e);
    void FireInterrupt(TrackEntry* e);
    void FireEnd(TrackEntry* e);
    void FireComplete(TrackEntry* e);
    void FireEvent(TrackEntry* e, const SkeletonEvent& ev);
    void DisposeQueue(TrackEntry* e);

    SkeletonDataAsset data_;
    std::vector<TrackEntryRef> tracks_;
    std::map<std::pair<std::string, std::string>, float> mixes_;
    SkeletonClip emptyClip_;
};

}  // namespace engine
