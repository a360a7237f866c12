#pragma once

#include "minigames/challenge/skeleton/GameSoundPlayer.h"

namespace Challenge::Kneading {

// The shape tray's sounds: a shape fitted, a bubble popped, a stage done.
class SoundManager : public InstancedSoundPlayer<SoundManager> {
public:
    engine::AudioClipRef audioNote;
    engine::AudioClipRef audioPop;
    engine::AudioClipRef audioWin;

    void PlaySoundNote() { PlayOnce(audioNote); }
    void PlaySoundPop() { PlayOnce(audioPop); }
    void PlaySoundWin() { PlayOnce(audioWin); }
};

}  // namespace Challenge::Kneading
