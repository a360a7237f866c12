#pragma once

#include <SDL.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/device/Microphone.h"

namespace desktop {

// The machine's microphones through SDL audio capture. A machine without one (or without sound at all)
// gets a single silent device, so games that listen still run and simply hear nothing.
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
};

}  // namespace desktop
