#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/device/Microphone.h"

namespace engine::device {

// Microphones fed by a script instead of a sound card. The source is one of:
//   - a sample function of the time in seconds since the recording started;
//   - a loudness script: levels held for given durations, recorded as samples of alternating sign whose
//     magnitude is the level, so the magnitude of any newest sample is the scripted loudness; silence after
//     the last step;
//   - silence (the default).
class SimulatedMicrophone : public Microphone {
public:
    struct LoudnessStep {
        float level = 0.0f;
        double seconds = 0.0;
    };
    using SampleFunction = std::function<float(double seconds)>;

    static constexpr const char* kDefaultDevice = "Simulated Microphone";

    SimulatedMicrophone();

    std::vector<std::string> Devices() const override { return devices_; }
    std::shared_ptr<AudioClipData> Start(const std::string& device, bool loop, int lengthSeconds,
                                         int frequency) override;
    void End(const std::string& device) override;
    bool IsRecording(const std::string& device) const override;
    int GetPosition(const std::string& device) const override;
    void Tick(double unscaledDt) override;

    // Knobs.
    void SetDevices(std::vector<std::string> devices) { devices_ = std::move(devices); }
    void SetSampleFunction(SampleFunction function);
    void SetLoudnessScript(std::vector<LoudnessStep> steps);
    void SetConstantLoudness(float level);

private:
    struct Recording {
        std::shared_ptr<AudioClipData> clip;
        bool loop = true;
        bool active = false;
        double elapsed = 0.0;
        long long written = 0;  // frames written since the start
    };

    std::string Resolve(const std::string& device) const;
    float SampleAt(long long index, int frequency) const;

    std::vector<std::string> devices_;
    SampleFunction function_;
    std::vector<LoudnessStep> script_;
    std::map<std::string, Recording> recordings_;
};

}  // namespace engine::device
