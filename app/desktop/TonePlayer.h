#pragma once

#include <SDL.h>

#include <string>
#include <vector>

namespace engine {
struct AudioStartRecord;
}

namespace desktop {

// Sound output as short tones: every clip that starts plays a beep whose pitch is fixed by the clip's
// name (so the same sound always beeps the same), scaled by the source's pitch and volume. Tones are
// mixed in the audio callback; without an output device nothing is played.
class TonePlayer {
public:
    static constexpr int kRate = 44100;
    static constexpr size_t kMaxVoices = 16;

    struct Tone {
        float frequency = 440.0f;
        double seconds = 0.15;
        float amplitude = 0.2f;
    };

    TonePlayer() = default;
    ~TonePlayer();
    TonePlayer(const TonePlayer&) = delete;
    TonePlayer& operator=(const TonePlayer&) = delete;

    // Opens the default output device; false (logged) when there is none.
    bool Open();
    bool isOpen() const { return device_ != 0; }
    void Play(const engine::AudioStartRecord& record);
    int tonesStarted() const { return started_; }

    // The tone of a start: 220..880 Hz chosen by the clip name, times the pitch; at most a quarter of a
    // second (music and loops a short soft blip); loudness from the heard volume.
    static Tone ToneFor(const engine::AudioStartRecord& record);
    // Mixes the voices into a buffer of mono samples and moves them on (the audio callback's work).
    void Mix(float* out, int count);

private:
    struct Voice {
        float frequency = 0;
        float amplitude = 0;
        double phase = 0;
        int position = 0;
        int length = 0;
    };
    static void Callback(void* self, Uint8* stream, int bytes);

    SDL_AudioDeviceID device_ = 0;
    std::vector<Voice> voices_;
    int started_ = 0;
};

}  // namespace desktop
