#pragma once

#include "minigames/challenge/skeleton/GameSoundPlayer.h"

namespace Challenge::Hydra {

// The press toy's sounds: a press hit that broke something, and one that broke nothing.
class SoundManager : public InstancedSoundPlayer<SoundManager> {
public:
    engine::AudioClipRef hitDone;
    engine::AudioClipRef hitFalse;

    void PlayHitDone() { PlayOnce(hitDone); }
    void PlayHitFalse() { PlayOnce(hitFalse); }
};

}  // namespace Challenge::Hydra
