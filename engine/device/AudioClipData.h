#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace engine::device {

// Sample data of a clip: interleaved floats in -1..1, `SampleCount()` frames of `Channels()` values each.
// Reads and writes wrap around the end, as a looping recording buffer needs.
class AudioClipData {
public:
    AudioClipData(std::string name, int sampleCount, int channels, int frequency);

    const std::string& Name() const { return name_; }
    int SampleCount() const { return sampleCount_; }
    int Channels() const { return channels_; }
    int Frequency() const { return frequency_; }
    double LengthSeconds() const {
        return frequency_ > 0 ? static_cast<double>(sampleCount_) / frequency_ : 0.0;
    }

    // Fills `out` (its size says how many values) starting at the frame `offsetSamples`, wrapping around the
    // end; a negative offset counts back from the end. False, and `out` untouched, for an empty clip.
    bool GetData(std::vector<float>& out, int offsetSamples) const;
    std::vector<float> GetData(int offsetSamples, size_t count) const;
    // Writes the values starting at the frame, wrapping the same way.
    bool SetData(const std::vector<float>& values, int offsetSamples);

    const std::vector<float>& Samples() const { return data_; }
    float& At(size_t index) { return data_[index]; }

private:
    size_t Wrap(long long index) const;

    std::string name_;
    int sampleCount_;
    int channels_;
    int frequency_;
    std::vector<float> data_;
};

}  // namespace engine::device
