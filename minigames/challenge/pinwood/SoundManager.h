#pragma once

#include "minigames/challenge/skeleton/GameSoundPlayer.h"

namespace Challenge::PinWood {

// The pin-wood sounds: a cat, a cat hit by a pin, a pin driven into the post.
class SoundManager : public InstancedSoundPlayer<SoundManager> {
public:
    engine::AudioClipRef audioCat;
    engine::AudioClipRef audioHit;
    engine::AudioClipRef audioPinHit;

    void PlayAudioCat() { PlayOnce(audioCat); }
    void PlayAudioHit() { PlayOnce(audioHit); }
    void PlayAudioPinHit() { PlayOnce(audioPinHit); }
};

}  // namespace Challenge::PinWood
