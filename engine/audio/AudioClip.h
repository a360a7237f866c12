#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

// A sound. Headless clips usually carry no samples, only a length; recorded or generated clips may hold
// interleaved samples.
class AudioClip {
public:
    AudioClip() = default;
    AudioClip(std::string clipName, float lengthSeconds, int frequencyHz = 44100, int channelCount = 1);
    // A clip of a number of sample frames with storage for them (silence).
    static std::shared_ptr<AudioClip> Create(std::string clipName, int lengthSamples, int channelCount,
                                             int frequencyHz);

    std::string name;
    float length() const { return length_; }
    int frequency() const { return frequency_; }
    int channels() const { return channels_; }
    int samples() const;  // sample frames
    bool hasSampleData() const { return !data_.empty(); }

    // Copies interleaved samples starting at a frame; wraps around the end like a looping recording.
    // False when the clip holds no samples.
    bool GetData(float* out, int count, int offsetSamples) const;
    bool SetData(const float* in, int count, int offsetSamples);

private:
    float length_ = 1.0f;
    int frequency_ = 44100;
    int channels_ = 1;
    std::vector<float> data_;
};

using AudioClipRef = std::shared_ptr<AudioClip>;

}  // namespace engine
