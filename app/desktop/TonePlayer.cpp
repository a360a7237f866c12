/*
 * Turns clip starts into short sine tones that fade out. Play gets a tone from ToneFor and queues
 * it as a voice; SDL calls Callback on its audio thread, where Mix adds the voices into the output
 * buffer and drops finished ones. Both threads touch voices_, so Play changes it only under the
 * device lock once a device is open.
 */
#include "app/desktop/TonePlayer.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"

namespace desktop {

TonePlayer::~TonePlayer() {
    // Closing the device ends the callbacks before voices_ is destroyed.
    if (device_) SDL_CloseAudioDevice(device_);
}

bool TonePlayer::Open() {
    if (device_) return true;
    if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine::Log::Warning(std::string("Desktop: no sound output (") + SDL_GetError() + ")");
        return false;
    }
    SDL_AudioSpec want{};
    want.freq = kRate;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 1024;
    want.callback = &TonePlayer::Callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // With no format changes allowed, SDL converts for the hardware itself, so Mix can rely on
    // mono floats at kRate.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!device_) {
        engine::Log::Warning(std::string("Desktop: no sound output device (") + SDL_GetError() + ")");
        return false;
    }
    // SDL opens devices paused; the callback starts running here.
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

TonePlayer::Tone TonePlayer::ToneFor(const engine::AudioStartRecord& record) {
    Tone tone;
    size_t h = std::hash<std::string>{}(record.clipName);
    // Two octaves from A3 on a pentatonic-like grid of 24 steps, so tones are told apart.
    int step = static_cast<int>(h % 24);
    // Each step is a semitone: step 12 gives 440 Hz and step 23, the highest, about 831 Hz before
    // the pitch.
    tone.frequency = 220.0f * std::pow(2.0f, static_cast<float>(step) / 12.0f);
    float pitch = record.pitch > 0.05f ? std::min(record.pitch, 4.0f) : 1.0f;
    tone.frequency *= pitch;
    bool longSound = record.loop || record.clipLength > 3.0f;
    double length = record.clipLength > 0.0f ? record.clipLength : 0.15;
    // A 1 s clip beeps for 0.25 s, one of unknown length for 0.15 s, and a loop for 0.08 s.
    tone.seconds = longSound ? 0.08 : std::clamp(length, 0.05, 0.25);
    tone.amplitude = std::clamp(record.volume, 0.0f, 1.0f) * (longSound ? 0.06f : 0.2f);
    return tone;
}

void TonePlayer::Play(const engine::AudioStartRecord& record) {
    Tone tone = ToneFor(record);
    if (tone.amplitude <= 0.0f) return;
    Voice v;
    v.frequency = tone.frequency;
    v.amplitude = tone.amplitude;
    v.length = static_cast<int>(tone.seconds * kRate);
    if (device_) SDL_LockAudioDevice(device_);
    // New voices go to the back, so the front one is the oldest and makes room.
    if (voices_.size() >= kMaxVoices) voices_.erase(voices_.begin());
    voices_.push_back(v);
    if (device_) SDL_UnlockAudioDevice(device_);
    ++started_;
}

void TonePlayer::Mix(float* out, int count) {
    std::fill(out, out + count, 0.0f);
    constexpr double kTwoPi = 6.283185307179586;
    for (Voice& v : voices_) {
        // The rise takes a quarter of the tone but at most 220 samples (about 5 ms), which avoids
        // a click at the start; the rest falls linearly towards zero.
        int attack = std::max(1, std::min(v.length / 4, kRate / 200));
        // Position and phase live in the voice, so a tone longer than one buffer carries on
        // smoothly in the next call.
        for (int i = 0; i < count && v.position < v.length; ++i, ++v.position) {
            float envelope = v.position < attack ? static_cast<float>(v.position) / static_cast<float>(attack)
                                                 : static_cast<float>(v.length - v.position) /
                                                       static_cast<float>(std::max(1, v.length - attack));
            out[i] += v.amplitude * envelope * static_cast<float>(std::sin(v.phase));
            v.phase += kTwoPi * v.frequency / kRate;
            if (v.phase > kTwoPi) v.phase -= kTwoPi;
        }
    }
    voices_.erase(
        std::remove_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.position >= v.length; }),
        voices_.end());
    // Sixteen voices at 0.2 could add up to 3.2, beyond the range of a float sample.
    for (int i = 0; i < count; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void TonePlayer::Callback(void* self, Uint8* stream, int bytes) {
    static_cast<TonePlayer*>(self)->Mix(reinterpret_cast<float*>(stream),
                                        bytes / static_cast<int>(sizeof(float)));
}

}  // namespace desktop
