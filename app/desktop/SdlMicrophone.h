#pragma once

#include <SDL.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/device/Microphone.h"

namespace desktop {

// The machine's microphones through SDL audio capture. A machine without one (or without sound at all)
// gets a single silent device, so games that listen still run. A held key stands in for a voice: while it
// is down the newest samples carry a loudness that grows the longer it is held (over a real microphone
// too, whichever is louder).
class SdlMicrophone : public engine::device::Microphone {
public:
    static constexpr const char* kSilentDevice = "Silent Microphone";

    // With useCapture false only the silent device is offered (tests, headless runs).
    explicit SdlMicrophone(bool useCapture = true);
    ~SdlMicrophone() override;

    std::vector<std::string> Devices() const override;
    std::shared_ptr<engine::device::AudioClipData> Start(const std::string& device, bool loop,
                                                         int lengthSeconds, int frequency) override;
    void End(const std::string& device) override;
    bool IsRecording(const std::string& device) const override;
    int GetPosition(const std::string& device) const override;
    void Tick(double unscaledDt) override;

    bool hasCaptureDevices() const { return !captureNames_.empty(); }
    // Whether a recording runs without a capture device behind it: the game listens to nothing but the key.
    bool RecordingWithoutCapture() const;

    // The key that makes a sound. Its loudness starts at kKeyQuietLevel and reaches kKeyLoudLevel after
    // kKeyRampSeconds of holding (the level of a shout to the voice games).
    void SetKeyHeld(bool held);
    bool keyHeld() const { return keyHeld_; }
    float KeyLevel() const;
    static constexpr float kKeyQuietLevel = 0.03f;
    static constexpr float kKeyLoudLevel = 0.3f;
    static constexpr double kKeyRampSeconds = 3.0;

private:
    struct Recording {
        std::shared_ptr<engine::device::AudioClipData> clip;
        SDL_AudioDeviceID sdlDevice = 0;  // 0: the silent device
        bool loop = true;
        bool active = false;
        double elapsed = 0.0;
        long long written = 0;
    };
    std::string Resolve(const std::string& device) const;
    void Write(Recording& rec, const float* samples, long long count);
    static void Close(Recording& rec);

    std::vector<std::string> captureNames_;
    std::map<std::string, Recording> recordings_;
    std::vector<float> scratch_;
    bool keyHeld_ = false;
    double keySeconds_ = 0.0;
    long long keySample_ = 0;  // the sign of the key's samples alternates
};

}  // namespace desktop
