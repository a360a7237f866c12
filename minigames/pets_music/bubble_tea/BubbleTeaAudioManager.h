/*
 * Gives each game sound a named call that leads to one of two private players, PlayFx for single
 * effects and PlayLoop for the lasting ones. Missing clips or sources are skipped.
 */
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class AudioSource;
}

namespace Minigame::BubbleTea {

// The game's three sources: one-shot effects, the looping suck and hit, and the background music.
class BubbleTeaAudioManager : public engine::Component {
public:
    engine::Ref<engine::AudioSource> sfxSource, BGMSource, sfxLoopSource;
    engine::AudioClipRef detect, detected, giggle, hit, suckEnd, suckIn, suckStart, surprise;
    // Silences PlayFx and PlayLoop but not the music, which has its own setting.
    bool isNotSound = false;

    void PlayDetectSound() { PlayFx(detect); }
    void PlayDetectedSound() { PlayFx(detected); }
    void PlayGiggleSound() { PlayFx(giggle); }
    void PlaySuckEndSound() { PlayFx(suckEnd); }
    void PlaySuckStart() { PlayFx(suckStart); }
    void PlaySurprise() { PlayFx(surprise); }
    // Suck and hit share sfxLoopSource, so starting one replaces the other, and StopLoop ends
    // whichever is current.
    void PlaySuckIn() { PlayLoop(suckIn); }
    void PlayHitSound() { PlayLoop(hit); }
    void StopLoop();
    void StopBGM();

    void Start() override;

private:
    void PlayFx(const engine::AudioClipRef& clip);
    void PlayLoop(const engine::AudioClipRef& clip);
};

}  // namespace Minigame::BubbleTea
