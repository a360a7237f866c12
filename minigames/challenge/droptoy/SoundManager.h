#pragma once

#include "minigames/challenge/skeleton/GameSoundPlayer.h"

namespace Challenge::DropToy {

// The drop-toy sounds: a toy dropped, a toy's first knock, a toy through the gap.
class SoundManager : public InstancedSoundPlayer<SoundManager> {
public:
    engine::AudioClipRef audioDrop;
    engine::AudioClipRef audioHit;
    engine::AudioClipRef audioExit;

    void PlayAudioDrop() { PlayOnce(audioDrop); }
    void PlayAudioHit() { PlayOnce(audioHit); }
    void PlayAudioExit() { PlayOnce(audioExit); }
};

}  // namespace Challenge::DropToy
