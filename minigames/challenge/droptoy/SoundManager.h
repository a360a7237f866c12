#pragma once

#include "minigames/challenge/skeleton/GameSoundPlayer.h"

namespace Challenge::DropToy {

// The drop-toy sounds: a toy dropped, a toy's first knock, a toy through the gap.
class SoundManager : public GameSoundPlayer {
public:
    static SoundManager* Instance;
    engine::AudioClipRef audioDrop;
    engine::AudioClipRef audioHit;
    engine::AudioClipRef audioExit;

    void Awake() override;
    void OnDestroy() override;
    void PlayAudioDrop() { PlayOnce(audioDrop); }
    void PlayAudioHit() { PlayOnce(audioHit); }
    void PlayAudioExit() { PlayOnce(audioExit); }
};

}  // namespace Challenge::DropToy
