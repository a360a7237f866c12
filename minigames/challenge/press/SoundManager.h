#pragma once

#include "minigames/challenge/skeleton/GameSoundPlayer.h"

namespace Challenge::Hydra {

// The press toy's sounds: a press hit that broke something, and one that broke nothing.
class SoundManager : public GameSoundPlayer {
public:
    static SoundManager* Instance;
    engine::AudioClipRef hitDone;
    engine::AudioClipRef hitFalse;

    void Awake() override;
    void OnDestroy() override;
    void PlayHitDone() { PlayOnce(hitDone); }
    void PlayHitFalse() { PlayOnce(hitFalse); }
};

}  // namespace Challenge::Hydra
