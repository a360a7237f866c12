#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"

namespace MiniGame::HorseRacing {

// One named effect: its base volume, mixer group and the clips one of which is picked per play.
struct SoundList {
    std::string name;
    float volume = 1.0f;
    engine::AudioMixerGroupRef mixer;
    std::vector<engine::AudioClipRef> sounds;
};

// The effect table of the shared effect player, indexed by SoundEffect.
struct SoundData {
    std::vector<SoundList> sounds;
};

}  // namespace MiniGame::HorseRacing
