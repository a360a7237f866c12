#pragma once

#include "minigames/challenge/skeleton/GameSoundPlayer.h"

namespace Challenge::TestTube {

// The test tubes' sounds: a tube caught, a tube let fall.
class SoundManager : public InstancedSoundPlayer<SoundManager> {
public:
    engine::AudioClipRef audioCatch;
    engine::AudioClipRef audioDrop;

    void PlayAudioCatch() { PlayOnce(audioCatch); }
    void PlayAudioDrop() { PlayOnce(audioDrop); }
};

}  // namespace Challenge::TestTube
