#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class AudioSource;
class SceneObject;
}  // namespace engine

// A minigame scene's effect player: one source and a list of clips played by index. It reads the sound
// setting (or the music setting for a background player) once when created and stays silent when it is off.
class SoundAll : public engine::Component {
public:
    engine::Ref<engine::AudioSource> fxSound;
    std::vector<engine::AudioClipRef> audioClips;
    bool isNotSound = false;
    engine::Ref<engine::SceneObject> objAudio;
    bool isPlayLoop = false;
    bool isBGMusic = false;

    void PlayFxSound(int numAudio);
    void PlayFxSound(const engine::AudioClipRef& clip);
    void PlayFxSoundIndexContinue(int numAudio) { PlayFxSound(numAudio); }
    void PlayFxSoundNext(int numAudio);
    void PlayFxSoundContinues(int numAudio);
    void PlayFxSoundLoop(int numAudio);
    void PlaySoundLoop(int numAudio);
    void PlaySoundLoop2(int numAudio);
    void StopFxSound();
    void PauseFxSound();
    void ResumeFxSound();

    void Awake() override;

private:
    // The clip at an index, or null (with a warning) outside the list.
    engine::AudioClipRef Clip(int numAudio) const;
    void FadeTo(float volume, float seconds);
};
