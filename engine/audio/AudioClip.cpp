/*
 * Describes a sound by length, rate and channels, with optional samples. The constructor makes
 * clips without samples, which GetData and SetData refuse; Create allocates silence that both can
 * use. Offsets count frames, but count is in single floats across all channels.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Rate and channel count are held at 1 or more because Create and samples() divide by them.
AudioClip::AudioClip(std::string clipName, float lengthSeconds, int frequencyHz, int channelCount)
    : name(std::move(clipName)),
      length_(std::max(lengthSeconds, 0.0f)),
      frequency_(std::max(frequencyHz, 1)),
      channels_(std::max(channelCount, 1)) {}

std::shared_ptr<AudioClip> AudioClip::Create(std::string clipName, int lengthSamples, int channelCount,
                                             int frequencyHz) {
    lengthSamples = std::max(lengthSamples, 0);
    auto c = std::make_shared<AudioClip>(std::move(clipName), 0.0f, frequencyHz, channelCount);
    // Uses the clamped rate: 22050 frames at 44100 Hz give 0.5 s.
    c->length_ = static_cast<float>(lengthSamples) / static_cast<float>(c->frequency_);
    c->data_.assign(static_cast<size_t>(lengthSamples) * static_cast<size_t>(c->channels_), 0.0f);
    return c;
}

int AudioClip::samples() const {
    if (!data_.empty()) return static_cast<int>(data_.size() / static_cast<size_t>(channels_));
    return static_cast<int>(std::lround(static_cast<double>(length_) * frequency_));
}

bool AudioClip::GetData(float* out, int count, int offsetSamples) const {
    if (data_.empty() || !out || count < 0) return false;
    size_t n = data_.size();
    // The empty check above keeps n from being zero. With 100 stereo frames n is 200, so offset
    // 103 gives 206 % 200 = 6, the first float of frame 3.
    size_t start = (static_cast<size_t>(std::max(offsetSamples, 0)) * static_cast<size_t>(channels_)) % n;
    for (int i = 0; i < count; ++i) out[i] = data_[(start + static_cast<size_t>(i)) % n];
    return true;
}

bool AudioClip::SetData(const float* in, int count, int offsetSamples) {
    if (data_.empty() || !in || count < 0) return false;
    size_t n = data_.size();
    size_t start = (static_cast<size_t>(std::max(offsetSamples, 0)) * static_cast<size_t>(channels_)) % n;
    for (int i = 0; i < count; ++i) data_[(start + static_cast<size_t>(i)) % n] = in[i];
    return true;
}

}  // namespace engine
