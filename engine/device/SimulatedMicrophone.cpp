/*
 * Fills audio clips with computed samples as time passes. Start stores a Recording under the
 * resolved device name, and Tick writes the samples that have fallen due in each active one,
 * taking their values from SampleAt. The source is shared by the devices and read at writing time,
 * so changing it during a recording affects only later samples.
 */
#include "engine/device/SimulatedMicrophone.h"

#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/Log.h"

namespace engine::device {

namespace {
// Together these limits keep lengthSeconds * frequency inside an int: 3600 * 192000 is
// 691,200,000.
constexpr int kMaxLengthSeconds = 3600;
constexpr int kMaxFrequency = 192000;
}  // namespace

SimulatedMicrophone::SimulatedMicrophone() : devices_{kDefaultDevice} {}

void SimulatedMicrophone::SetSampleFunction(SampleFunction function) {
    function_ = std::move(function);
    script_.clear();
}

void SimulatedMicrophone::SetLoudnessScript(std::vector<LoudnessStep> steps) {
    script_ = std::move(steps);
    // SampleAt asks the function first, so one left in place would hide the script.
    function_ = nullptr;
}

void SimulatedMicrophone::SetConstantLoudness(float level) {
    // An endless step covers every time, so the silence after the last step is never reached.
    SetLoudnessScript({{level, std::numeric_limits<double>::infinity()}});
}

std::string SimulatedMicrophone::Resolve(const std::string& device) const {
    if (devices_.empty()) return "";
    if (device.empty()) return devices_.front();
    for (const std::string& d : devices_) {
        if (d == device) return d;
    }
    // Start refuses an empty name, so no recording is stored under it and lookups for an unknown
    // device find nothing.
    return "";
}

std::shared_ptr<AudioClipData> SimulatedMicrophone::Start(const std::string& device, bool loop,
                                                          int lengthSeconds, int frequency) {
    std::string name = Resolve(device);
    if (name.empty()) {
        Log::Warning(devices_.empty() ? "Microphone: the device has no microphone"
                                      : "Microphone: no device named \"" + device + "\"");
        return nullptr;
    }
    if (lengthSeconds <= 0 || lengthSeconds > kMaxLengthSeconds || frequency <= 0 ||
        frequency > kMaxFrequency) {
        Log::Warning("Microphone: cannot record " + std::to_string(lengthSeconds) + " s at " +
                     std::to_string(frequency) + " Hz");
        return nullptr;
    }
    Recording recording;
    recording.clip = std::make_shared<AudioClipData>("Microphone", lengthSeconds * frequency, 1, frequency);
    recording.loop = loop;
    recording.active = true;
    // Replaces any earlier recording of the device, with time and position back at zero. The old
    // clip stays with its holders but is no longer filled.
    recordings_[name] = recording;
    return recording.clip;
}

void SimulatedMicrophone::End(const std::string& device) {
    auto it = recordings_.find(Resolve(device));
    if (it != recordings_.end()) it->second.active = false;
}

bool SimulatedMicrophone::IsRecording(const std::string& device) const {
    auto it = recordings_.find(Resolve(device));
    return it != recordings_.end() && it->second.active;
}

int SimulatedMicrophone::GetPosition(const std::string& device) const {
    auto it = recordings_.find(Resolve(device));
    if (it == recordings_.end() || !it->second.active) return 0;
    // Wraps for loops: 50000 frames written into a 48000-frame clip give position 2000.
    return static_cast<int>(it->second.written % it->second.clip->SampleCount());
}

float SimulatedMicrophone::SampleAt(long long index, int frequency) const {
    double t = static_cast<double>(index) / frequency;
    if (function_) return function_(t);
    double stepStart = 0.0;
    for (const LoudnessStep& step : script_) {
        // With steps of 0.5 and 0.2 lasting 1 s each, sample 1500 at 1000 Hz has t = 1.5, falls in
        // the second step and, being even, is +0.2.
        if (t < stepStart + step.seconds) return index % 2 == 0 ? step.level : -step.level;
        stepStart += step.seconds;
    }
    return 0.0f;
}

void SimulatedMicrophone::Tick(double unscaledDt) {
    if (unscaledDt <= 0.0) return;
    for (auto& [name, rec] : recordings_) {
        if (!rec.active) continue;
        AudioClipData& clip = *rec.clip;
        rec.elapsed += unscaledDt;
        // Derived from the total time, not from this tick alone, so fractions of a sample are not
        // lost between ticks.
        long long target = static_cast<long long>(std::floor(rec.elapsed * clip.Frequency() + 1e-9));
        for (long long s = rec.written; s < target; ++s) {
            if (!rec.loop && s >= clip.SampleCount()) {
                rec.active = false;  // a one-shot recording ends when its clip is full
                break;
            }
            clip.At(static_cast<size_t>(s % clip.SampleCount())) = SampleAt(s, clip.Frequency());
        }
        rec.written = target;
    }
}

}  // namespace engine::device
