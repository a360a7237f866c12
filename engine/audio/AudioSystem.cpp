/*
 * Keeps the set of sources, drives them once a frame and records what starts. An update first
 * advances the sources, then lets the waiting ones start, then drops cleared slots. Starts come in
 * through RecordStart, which feeds both the bounded log and the output callback.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void AudioSystem::Add(AudioSource* source) {
    for (auto& s : sources_)
        if (s.get() == source) return;
    sources_.emplace_back(source);
}

// Clears the slot instead of erasing it, so a removal made while Update is walking the list shifts
// no other source past the current index; the sweep at the end of Update drops it.
void AudioSystem::Remove(AudioSource* source) {
    for (auto& s : sources_)
        if (s.get() == source) s.reset();
}

void AudioSystem::Update(Engine&, float, float unscaledDt) {
    for (size_t i = 0; i < sources_.size(); ++i)
        if (AudioSource* s = sources_[i].get()) s->Advance(unscaledDt, listenerPaused);
    // Sources woken this frame start now, at time 0.
    for (size_t i = 0; i < sources_.size(); ++i)
        if (AudioSource* s = sources_[i].get()) s->TakeAutoPlay();
    sources_.erase(
        std::remove_if(sources_.begin(), sources_.end(), [](const Ref<AudioSource>& s) { return !s; }),
        sources_.end());
}

void AudioSystem::RecordStart(const AudioSource& source, const AudioClip& clip, float volumeScale,
                              bool oneShot) {
    AudioStartRecord r;
    r.clipName = clip.name;
    r.sourceName = source.gameObject() ? source.gameObject()->name() : std::string();
    r.volume = source.EffectiveVolume(volumeScale);
    r.pitch = source.pitch;
    r.clipLength = clip.length();
    r.oneShot = oneShot;
    // A one-shot is recorded as not looping even when its source loops its own clip.
    r.loop = !oneShot && source.loop;
    r.time = source.engine().time().unscaledTime;
    log_.push_back(r);
    while (log_.size() > maxLogEntries) log_.pop_front();
    // The output gets the local record, so it is called even if a maxLogEntries of 0 has just
    // emptied the log.
    if (output_) output_(r);
}

// Counts only starts still in the log, so those trimmed or cleared are missed.
int AudioSystem::CountStarts(const std::string& clipName) const {
    return static_cast<int>(std::count_if(log_.begin(), log_.end(),
                                          [&](const AudioStartRecord& r) { return r.clipName == clipName; }));
}

}  // namespace engine
