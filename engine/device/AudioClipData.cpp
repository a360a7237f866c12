/*
 * Ring-style access to a clip's interleaved samples. Reads and writes turn a frame offset into a
 * value index, wrap it once through Wrap, then step on modulo the buffer size.
 */
#include "engine/device/AudioClipData.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"

namespace engine::device {

// The buffer is sized from the clamped counts, so a negative length gives an empty clip.
AudioClipData::AudioClipData(std::string name, int sampleCount, int channels, int frequency)
    : name_(std::move(name)),
      sampleCount_(std::max(0, sampleCount)),
      channels_(std::max(1, channels)),
      frequency_(std::max(0, frequency)),
      data_(static_cast<size_t>(sampleCount_) * static_cast<size_t>(channels_), 0.0f) {}

// Needs a non-empty buffer, which callers check first. The remainder keeps the sign of the index:
// with size 10, -3 stays -3 and becomes 7.
size_t AudioClipData::Wrap(long long index) const {
    long long size = static_cast<long long>(data_.size());
    long long wrapped = index % size;
    if (wrapped < 0) wrapped += size;
    return static_cast<size_t>(wrapped);
}

bool AudioClipData::GetData(std::vector<float>& out, int offsetSamples) const {
    if (data_.empty()) {
        Log::Warning("Audio clip " + name_ + " has no samples to read");
        return false;
    }
    size_t start = Wrap(static_cast<long long>(offsetSamples) * channels_);
    for (size_t i = 0; i < out.size(); ++i) out[i] = data_[(start + i) % data_.size()];
    return true;
}

std::vector<float> AudioClipData::GetData(int offsetSamples, size_t count) const {
    // An empty clip leaves these zeros as the answer, so the caller gets silence of the requested
    // length.
    std::vector<float> out(count, 0.0f);
    GetData(out, offsetSamples);
    return out;
}

bool AudioClipData::SetData(const std::vector<float>& values, int offsetSamples) {
    if (data_.empty()) {
        Log::Warning("Audio clip " + name_ + " has no room for samples");
        return false;
    }
    size_t start = Wrap(static_cast<long long>(offsetSamples) * channels_);
    // Input longer than the clip laps it, later values overwriting earlier ones.
    for (size_t i = 0; i < values.size(); ++i) data_[(start + i) % data_.size()] = values[i];
    return true;
}

}  // namespace engine::device
