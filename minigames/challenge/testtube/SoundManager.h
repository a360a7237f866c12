#pragma once

#include "minigames/challenge/skeleton/GameSoundPlayer.h"

namespace Challenge::TestTube {

// The test tubes' sounds: a tube caught, a tube let fall.
class SoundManager : public GameSoundPlayer {
public:
    static SoundManager* Instance;
    engine::AudioClipRef audioCatch;
    engine::AudioClipRef audioDrop;

    void Awake() override;
    void OnDestroy() override;
    void PlayAudioCatch() { PlayOnce(audioCatch); }
    void PlayAudioDrop() { PlayOnce(audioDrop); }
};

}  // namespace Challenge::TestTube
