#pragma once

#include "minigames/challenge/skeleton/GameSoundPlayer.h"

namespace Challenge::PassBomb {

// The pass-the-bomb sounds: the blast, a bomb passed on.
class SoundManager : public GameSoundPlayer {
public:
    static SoundManager* Instance;
    engine::AudioClipRef audioBomb;
    engine::AudioClipRef audioTake;

    void Awake() override;
    void OnDestroy() override;
    void PlayAudioBomb() { PlayOnce(audioBomb); }
    void PlayAudioTake() { PlayOnce(audioTake); }
};

}  // namespace Challenge::PassBomb
