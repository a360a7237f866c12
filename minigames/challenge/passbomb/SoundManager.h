#pragma once

#include "minigames/challenge/skeleton/GameSoundPlayer.h"

namespace Challenge::PassBomb {

// The pass-the-bomb sounds: the blast, a bomb passed on.
class SoundManager : public InstancedSoundPlayer<SoundManager> {
public:
    engine::AudioClipRef audioBomb;
    engine::AudioClipRef audioTake;

    void PlayAudioBomb() { PlayOnce(audioBomb); }
    void PlayAudioTake() { PlayOnce(audioTake); }
};

}  // namespace Challenge::PassBomb
