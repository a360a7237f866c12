/*
 * Models playback of one main clip and overlapping one-shots by counting time. Starts are reported
 * to the audio system through RecordStart, and Advance moves the clocks and ends what has run out.
 * Enabling registers the source and may arm an automatic start, which TakeAutoPlay carries out;
 * disabling stops everything and unregisters.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace engine {

bool AudioSource::CanPlay(const char* op) const {
    if (!isActiveAndEnabled()) {
        Log::Warning(std::string("AudioSource.") + op + ": cannot play a disabled audio source on '" +
                     gameObject()->name() + "'");
        return false;
    }
    return true;
}

void AudioSource::StartClip() {
    engine().System<AudioSystem>().RecordStart(*this, *clip, 1.0f, false);
}

void AudioSource::Play() {
    // An explicit play replaces the pending automatic one, which would otherwise restart the clip.
    autoPending_ = false;
    if (!CanPlay("Play")) return;
    if (!clip) {
        Log::Warning("AudioSource.Play: no clip on '" + gameObject()->name() + "'");
        return;
    }
    playing_ = true;
    paused_ = false;
    delay_ = 0.0f;
    time_ = 0.0f;
    StartClip();
}

void AudioSource::PlayDelayed(float delaySeconds) {
    if (delaySeconds <= 0.0f) {
        Play();
        return;
    }
    autoPending_ = false;
    if (!CanPlay("PlayDelayed")) return;
    if (!clip) {
        Log::Warning("AudioSource.PlayDelayed: no clip on '" + gameObject()->name() + "'");
        return;
    }
    playing_ = true;
    paused_ = false;
    time_ = 0.0f;
    // The start is not recorded yet: Advance calls StartClip when the delay runs out. Meanwhile
    // isPlaying() already answers true.
    delay_ = delaySeconds;
}

void AudioSource::Stop() {
    autoPending_ = false;
    playing_ = false;
    paused_ = false;
    delay_ = 0.0f;
    time_ = 0.0f;
    oneShots_.clear();
}

void AudioSource::Pause() {
    // An idle source ignores the pause; otherwise a later one-shot would be held, since
    // PlayOneShot does not clear paused_.
    if (playing_ || !oneShots_.empty()) paused_ = true;
}

void AudioSource::UnPause() {
    paused_ = false;
}

void AudioSource::PlayOneShot(const AudioClipRef& oneShotClip, float volumeScale) {
    if (!oneShotClip) {
        Log::Warning("AudioSource.PlayOneShot was called with no clip on '" + gameObject()->name() + "'");
        return;
    }
    if (!CanPlay("PlayOneShot")) return;
    oneShots_.push_back({oneShotClip, 0.0f});
    engine().System<AudioSystem>().RecordStart(*this, *oneShotClip, volumeScale, true);
}

bool AudioSource::isPlaying() const {
    return !paused_ && (playing_ || !oneShots_.empty());
}

void AudioSource::setTime(float seconds) {
    float len = clip ? clip->length() : 0.0f;
    time_ = Mathf::Clamp(seconds, 0.0f, std::max(len, 0.0f));
}

int AudioSource::timeSamples() const {
    return clip ? static_cast<int>(std::floor(time_ * static_cast<float>(clip->frequency()))) : 0;
}

void AudioSource::setTimeSamples(int samples) {
    if (clip) setTime(static_cast<float>(samples) / static_cast<float>(clip->frequency()));
}

float AudioSource::EffectiveVolume(float volumeScale) const {
    if (mute) return 0.0f;
    float v = volume * volumeScale;
    if (outputAudioMixerGroup) v *= outputAudioMixerGroup->gain();
    if (!ignoreListenerVolume)
        if (auto* s = engine().FindSystem<AudioSystem>()) v *= s->listenerVolume;
    // Clamped after all factors, so a volumeScale above 1 can make up for a low one: volume 0.5,
    // scale 2 and group gain 0.5 give 0.5.
    return Mathf::Clamp01(v);
}

void AudioSource::OnEnable() {
    engine().System<AudioSystem>().Add(this);
    // Only armed here, so a clip assigned after enabling but before TakeAutoPlay still plays.
    if (playOnAwake) autoPending_ = true;
}

void AudioSource::OnDisable() {
    Stop();
    if (auto* s = engine().FindSystem<AudioSystem>()) s->Remove(this);
}

void AudioSource::TakeAutoPlay() {
    if (!autoPending_) return;
    autoPending_ = false;
    if (playOnAwake && clip && isActiveAndEnabled()) Play();
}

void AudioSource::Advance(float unscaledDt, bool listenerPaused) {
    // Either pause holds the one-shots and the start delay as well as the main clip.
    if (paused_ || (listenerPaused && !ignoreListenerPause)) return;
    // A negative pitch runs the clock forward at the same speed, and pitch 0 holds it still. The
    // start delay ignores pitch.
    float rate = std::fabs(pitch);
    for (OneShot& o : oneShots_) o.time += unscaledDt * rate;
    oneShots_.erase(std::remove_if(oneShots_.begin(), oneShots_.end(),
                                   [](const OneShot& o) { return o.time >= o.clip->length(); }),
                    oneShots_.end());
    if (!playing_) return;
    float dt = unscaledDt;
    if (delay_ > 0.0f) {
        delay_ -= dt;
        if (delay_ > 0.0f) return;
        // Carries the overshoot into the clip: with 0.01 s of delay left and a 0.03 s frame,
        // delay_ becomes -0.02 and playback starts 0.02 s in.
        dt = -delay_;
        delay_ = 0.0f;
        if (!clip) {
            playing_ = false;
            return;
        }
        StartClip();
    }
    if (!clip) {
        playing_ = false;
        return;
    }
    time_ += dt * rate;
    float len = clip->length();
    if (time_ >= len) {
        // A looping clip of zero length ends like a non-looping one, which keeps zero out of fmod.
        // Otherwise the remainder carries over: length 2 and time 2.3 continue at 0.3.
        if (loop && len > 0.0f) {
            time_ = std::fmod(time_, len);
        } else {
            playing_ = false;
            time_ = 0.0f;
        }
    }
}

}  // namespace engine
