#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/scene/Component.h"

namespace engine {

// Plays clips on unscaled time: the clip itself (Play, looping or once) and any number of overlapping
// one-shots. Playback runs `pitch` times as fast; a paused listener freezes it unless ignoreListenerPause.
// Every start is written to the audio system's log. Disabling the source stops it.
class AudioSource : public Component {
public:
    AudioClipRef clip;
    AudioMixerGroupRef outputAudioMixerGroup;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;
    bool ignoreListenerPause = false;
    bool ignoreListenerVolume = false;
    float spatialBlend = 0.0f;  // kept for scene data; sound is not positioned
    int priority = 128;

    void Play();
    void PlayDelayed(float delaySeconds);
    void Stop();
    void Pause();
    void UnPause();
    void PlayOneShot(const AudioClipRef& oneShotClip, float volumeScale = 1.0f);

    // The clip or a one-shot is sounding (a delayed start counts; a paused source does not).
    bool isPlaying() const;
    bool isPaused() const { return paused_; }
    // Position in the clip.
    float time() const { return time_; }
    void setTime(float seconds);
    int timeSamples() const;
    void setTimeSamples(int samples);
    // Volume after mute, mixer group and listener volume.
    float EffectiveVolume(float volumeScale = 1.0f) const;

    void OnEnable() override;
    void OnDisable() override;

    // Called by the audio system once per frame.
    void Advance(float unscaledDt, bool listenerPaused);
    void TakeAutoPlay();

private:
    struct OneShot {
        AudioClipRef clip;
        float time = 0.0f;
    };
    bool CanPlay(const char* op) const;
    void StartClip();

    bool playing_ = false;
    bool paused_ = false;
    bool autoPending_ = false;
    float delay_ = 0.0f;
    float time_ = 0.0f;
    std::vector<OneShot> oneShots_;
};

}  // namespace engine
