#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/device/AudioClipData.h"

namespace engine::device {

// The device's microphones. Start records into a clip of its own (mono) that the recorder keeps filling as
// frames pass; an empty device name means the first device.
class Microphone {
public:
    virtual ~Microphone() = default;

    // May be empty: the device has no microphone.
    virtual std::vector<std::string> Devices() const = 0;
    // The clip being recorded, or null (and a warning) when there is no such device or the sizes are invalid.
    // Starting a device that records already starts it afresh with a new clip.
    virtual std::shared_ptr<AudioClipData> Start(const std::string& device, bool loop, int lengthSeconds,
                                                 int frequency) = 0;
    virtual void End(const std::string& device) = 0;
    virtual bool IsRecording(const std::string& device) const = 0;
    // The frame the recorder writes next; 0 before the first sample and when not recording.
    virtual int GetPosition(const std::string& device) const = 0;
    // Moves the recording on by the unscaled frame time (called once per frame).
    virtual void Tick(double unscaledDt) = 0;
};

}  // namespace engine::device
