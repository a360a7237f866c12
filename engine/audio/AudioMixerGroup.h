#pragma once

#include <memory>
#include <string>

namespace engine {

// An output bus: sources routed to it are scaled by its volume (0..1) and silenced when muted.
struct AudioMixerGroup {
    std::string name;
    float volume = 1.0f;
    bool mute = false;

    AudioMixerGroup() = default;
    explicit AudioMixerGroup(std::string n, float v = 1.0f) : name(std::move(n)), volume(v) {}
    float gain() const { return mute ? 0.0f : volume; }
};

using AudioMixerGroupRef = std::shared_ptr<AudioMixerGroup>;

}  // namespace engine
