/*
 * Runs skeletal animation entries on numbered tracks and reports their progress to listeners. The
 * Set and Add methods build entries with NewEntry and either make them current through SetCurrent
 * or chain them on next_. Update moves the clocks, ends finished cross-fades, fires events through
 * Advance and hands over to queued entries. A replaced entry with a mix time lives on as
 * mixingFrom_ of its successor until that time is up. Listeners may change tracks while they are
 * called, so Update checks the track again after firing.
 */
#include "engine/anim/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

// The position within the clip: with duration 2 and TrackTime 5, a looping entry is at 1 and a
// non-looping one is held at 2.
float TrackEntry::AnimationTime() const {
    float d = clip_.duration;
    if (d <= 0.0f) return 0.0f;
    if (Loop) return std::fmod(TrackTime, d);
    return std::min(TrackTime, d);
}

// The track time at which the running pass ends: a looping entry of duration 2 at TrackTime 5
// gives 2 * (1 + 2) = 6. A non-looping entry past its end gives its present TrackTime.
float TrackEntry::TrackComplete() const {
    float d = clip_.duration;
    if (d <= 0.0f) return TrackTime;
    if (Loop) return d * (1.0f + std::floor(TrackTime / d));
    return TrackTime < d ? d : TrackTime;
}

AnimationState::AnimationState(SkeletonDataAsset data) : data_(std::move(data)) {
    emptyClip_.name = "<empty>";
}

void AnimationState::SetMix(const std::string& from, const std::string& to, float duration) {
    mixes_[{from, to}] = duration;
}

const SkeletonClip* AnimationState::FindClip(const std::string& name, const char* op) const {
    const SkeletonClip* c = data_ ? data_->FindAnimation(name) : nullptr;
    if (!c) Log::Error(std::string("AnimationState.") + op + ": animation not found: " + name);
    return c;
}

// The mix time comes from the pair of clip names set with SetMix, or from DefaultMix when there is
// no such pair. Without a previous entry it is 0; the empty-animation methods pass none and then
// set their own.
TrackEntryRef AnimationState::NewEntry(int track, const SkeletonClip& clip, bool loop,
                                       const TrackEntry* last) {
    auto e = std::make_shared<TrackEntry>();
    e->TrackIndex = track;
    e->Loop = loop;
    e->clip_ = clip;
    float mix = DefaultMix;
    if (last) {
        auto it = mixes_.find({last->clip_.name, clip.name});
        if (it != mixes_.end()) mix = it->second;
    } else {
        mix = 0.0f;
    }
    e->MixDuration = mix;
    return e;
}

void AnimationState::FireStart(TrackEntry* e) {
    e->Start(e);
    Start(e);
}
void AnimationState::FireInterrupt(TrackEntry* e) {
    e->Interrupt(e);
    Interrupt(e);
}
void AnimationState::FireEnd(TrackEntry* e) {
    // Lets End and Dispose fire once per entry, even if a listener causes the same entry to be
    // ended again.
    if (e->ended_) return;
    e->ended_ = true;
    e->End(e);
    End(e);
    e->Dispose(e);
    Dispose(e);
}
void AnimationState::FireComplete(TrackEntry* e) {
    e->Complete(e);
    Complete(e);
}
void AnimationState::FireEvent(TrackEntry* e, const SkeletonEvent& ev) {
    e->Event(e, ev);
    Event(e, ev);
}

void AnimationState::DisposeQueue(TrackEntry* e) {
    // Queued entries never started: they are only disposed.
    TrackEntryRef n = std::move(e->next_);
    while (n) {
        // Marked as ended, the entry cannot be announced again by a later FireEnd.
        n->ended_ = true;
        n->Dispose(n.get());
        Dispose(n.get());
        n = std::move(n->next_);
    }
}

// Stores the new entry before any listener runs, so a listener that asks for the current entry
// already sees it. The old entry's Interrupt comes first, then End and Dispose of what is over,
// then the new entry's Start.
void AnimationState::SetCurrent(int track, TrackEntryRef entry) {
    if (track >= static_cast<int>(tracks_.size())) tracks_.resize(static_cast<size_t>(track) + 1);
    TrackEntryRef old = tracks_[static_cast<size_t>(track)];
    tracks_[static_cast<size_t>(track)] = entry;
    if (old) {
        FireInterrupt(old.get());
        // Only one level of fading is kept: whatever the old entry was still fading from ends now.
        if (old->mixingFrom_) {
            FireEnd(old->mixingFrom_.get());
            old->mixingFrom_.reset();
        }
        if (entry->MixDuration > 0.0f) {
            entry->mixingFrom_ = old;
        } else {
            FireEnd(old.get());
        }
    }
    FireStart(entry.get());
}

TrackEntryRef AnimationState::SetAnimation(int track, const std::string& animationName, bool loop) {
    if (track < 0) {
        Log::Error("AnimationState.SetAnimation: track index must be 0 or more");
        return nullptr;
    }
    const SkeletonClip* clip = FindClip(animationName, "SetAnimation");
    if (!clip) return nullptr;
    TrackEntryRef cur = GetCurrent(track);
    if (cur) DisposeQueue(cur.get());
    TrackEntryRef e = NewEntry(track, *clip, loop, cur.get());
    SetCurrent(track, e);
    return e;
}

TrackEntryRef AnimationState::AddAnimation(int track, const std::string& animationName, bool loop,
                                           float delay) {
    if (track < 0) {
        Log::Error("AnimationState.AddAnimation: track index must be 0 or more");
        return nullptr;
    }
    const SkeletonClip* clip = FindClip(animationName, "AddAnimation");
    if (!clip) return nullptr;
    TrackEntryRef cur = GetCurrent(track);
    if (!cur) {
        TrackEntryRef e = NewEntry(track, *clip, loop, nullptr);
        // On an idle track the entry becomes current and fires Start at once, while its clock
        // waits for Delay to run out.
        e->Delay = std::max(delay, 0.0f);
        SetCurrent(track, e);
        return e;
    }
    TrackEntry* last = cur.get();
    while (last->next_) last = last->next_.get();
    TrackEntryRef e = NewEntry(track, *clip, loop, last);
    // Delay is compared with the last entry's TrackTime. After a non-looping clip of duration 2, a
    // mix of 0.5 and a delay of 0 give 1.5, so the new entry starts 0.5 before the clip's end.
    if (delay <= 0.0f) delay = std::max(delay + last->TrackComplete() - e->MixDuration, 0.0f);
    e->Delay = delay;
    last->next_ = e;
    return e;
}

TrackEntryRef AnimationState::SetEmptyAnimation(int track, float mixDuration) {
    TrackEntryRef cur = GetCurrent(track);
    if (cur) DisposeQueue(cur.get());
    TrackEntryRef e = NewEntry(track, emptyClip_, false, nullptr);
    e->MixDuration = mixDuration;
    // With TrackEnd at the mix time, Update clears the track once the entry has run that long and
    // nothing is queued.
    e->TrackEnd = mixDuration;
    SetCurrent(track, e);
    return e;
}

TrackEntryRef AnimationState::AddEmptyAnimation(int track, float mixDuration, float delay) {
    TrackEntryRef cur = GetCurrent(track);
    TrackEntryRef e = NewEntry(track, emptyClip_, false, nullptr);
    e->MixDuration = mixDuration;
    e->TrackEnd = mixDuration;
    if (!cur) {
        e->Delay = std::max(delay, 0.0f);
        SetCurrent(track, e);
        return e;
    }
    TrackEntry* last = cur.get();
    while (last->next_) last = last->next_.get();
    if (delay <= 0.0f) delay = std::max(delay + last->TrackComplete() - mixDuration, 0.0f);
    e->Delay = delay;
    last->next_ = e;
    return e;
}

void AnimationState::ClearTrack(int track) {
    if (track < 0 || track >= static_cast<int>(tracks_.size())) return;
    // The track is emptied before the listeners run, so they no longer find the entry there.
    TrackEntryRef cur = std::move(tracks_[static_cast<size_t>(track)]);
    tracks_[static_cast<size_t>(track)].reset();
    if (!cur) return;
    DisposeQueue(cur.get());
    if (cur->mixingFrom_) FireEnd(cur->mixingFrom_.get());
    cur->mixingFrom_.reset();
    FireEnd(cur.get());
}

void AnimationState::ClearTracks() {
    for (size_t i = 0; i < tracks_.size(); ++i) ClearTrack(static_cast<int>(i));
    tracks_.clear();
}

TrackEntryRef AnimationState::GetCurrent(int track) const {
    if (track < 0 || track >= static_cast<int>(tracks_.size())) return nullptr;
    return tracks_[static_cast<size_t>(track)];
}

void AnimationState::Advance(TrackEntry& e, float delta) {
    float prev = e.TrackTime;
    e.TrackTime += delta;
    float now = e.TrackTime;
    // On the first step a key exactly at the starting time counts too. Later steps cover the range
    // after prev up to now, so a key on the border between two steps fires once.
    bool inclusive = e.fresh_;
    e.fresh_ = false;
    if (now < prev) return;
    const SkeletonClip clip = e.clip_;  // listeners may replace the entry's track
    float d = clip.duration;
    auto passed = [&](float at) { return (at > prev || (inclusive && at >= prev)) && at <= now; };
    // A clip without duration completes on its first step, or on each step when looping, and fires
    // none of its keyed events.
    if (d <= 0.0f) {
        if (!e.completedOnce_ || e.Loop) {
            e.completedOnce_ = true;
            FireComplete(&e);
        }
        return;
    }
    if (!e.Loop) {
        for (const SkeletonEvent& ev : clip.events)
            if (ev.time <= d && passed(ev.time)) FireEvent(&e, ev);
        if (!e.completedOnce_ && passed(d)) {
            e.completedOnce_ = true;
            FireComplete(&e);
        }
        return;
    }
    int first = static_cast<int>(std::floor(prev / d));
    int last = static_cast<int>(std::floor(now / d));
    // A huge step is cut to its last nine passes, which bounds the number of listener calls.
    if (last - first > 8) first = last - 8;
    // Keys are shifted by whole durations. With duration 2, a key at 0.5 and a step from 1.5 to
    // 2.75, pass 0 fires Complete for time 2 and pass 1 fires the key at 2.5.
    for (int k = first; k <= last; ++k) {
        float base = static_cast<float>(k) * d;
        for (const SkeletonEvent& ev : clip.events)
            if (ev.time < d && passed(base + ev.time)) FireEvent(&e, ev);
        float end = base + d;
        if (end > prev && end <= now) FireComplete(&e);
    }
}

void AnimationState::Update(float delta) {
    delta *= TimeScale;
    for (size_t i = 0; i < tracks_.size(); ++i) {
        // This shared pointer keeps the entry alive if a listener replaces or clears the track.
        TrackEntryRef cur = tracks_[i];
        if (!cur) continue;
        float d = delta * cur->TimeScale;

        if (cur->mixingFrom_) {
            // The fade uses the state's delta without the entry's TimeScale, and it runs on during
            // Delay.
            cur->MixTime += delta;
            if (cur->MixTime >= cur->MixDuration) {
                TrackEntryRef from = std::move(cur->mixingFrom_);
                cur->mixingFrom_.reset();
                FireEnd(from.get());
            }
        }
        if (cur->Delay > 0.0f) {
            cur->Delay -= d;
            if (cur->Delay > 0.0f) continue;
            // The rest of the step is still played: a delay of 0.1 and a step of 0.25 leave 0.15.
            d = -cur->Delay;
            cur->Delay = 0.0f;
        }
        Advance(*cur, d);
        if (tracks_[i] != cur) continue;  // a listener replaced it

        // Hand over to the queued entry once its delay is reached.
        while (cur->next_ && cur->TrackTime >= cur->next_->Delay) {
            TrackEntryRef next = cur->next_;
            // Time beyond the hand-over goes to the next entry, converted between the two time
            // scales. With TrackTime 1.6, a delay of 1.5 and scales of 1 and 2, the next entry
            // advances by 0.2.
            float over = cur->TrackTime - next->Delay;
            cur->next_.reset();
            // The delay has served as queue time; left in place, the next Update would wait it out
            // again.
            next->Delay = 0.0f;
            SetCurrent(static_cast<int>(i), next);
            if (tracks_[i] != next) break;
            float scale = cur->TimeScale != 0.0f ? next->TimeScale / cur->TimeScale : 1.0f;
            Advance(*next, over * scale);
            if (tracks_[i] != next) break;
            cur = next;
        }
        if (tracks_[i] == cur && !cur->next_ && cur->TrackTime >= cur->TrackEnd)
            ClearTrack(static_cast<int>(i));
    }
}

bool AnimationState::Apply(Skeleton&) {
    for (const auto& t : tracks_)
        if (t) return true;
    return false;
}

}  // namespace engine
