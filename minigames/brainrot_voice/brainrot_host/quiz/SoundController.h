#pragma once

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class AudioSource;
}

namespace Minigame::ValdekJO {

// The quizzes' and the shooting's sounds on one source: a spoken question (the question clip, then the
// character's song once the question clip has ended), the right-answer, shot and lose sounds, and a
// target's song. The sound setting is read once, when the controller is created; with sound off nothing
// plays.
class SoundController : public engine::Component {
public:
    // The controller created last.
    static inline engine::Ref<SoundController> Instance;

    engine::Ref<engine::AudioSource> audioSource;
    engine::AudioClipRef whoIsAudioClip;
    engine::AudioClipRef correctAnswerClip;
    engine::AudioClipRef loseSoundClip;
    engine::AudioClipRef shootingSoundClip;
    bool isNotSound = false;

    void Awake() override;
    void OnDestroy() override;

    // Cuts a spoken question still running and asks a new one about the character with this song.
    void PlayVoiceQuestion(const engine::AudioClipRef& characterVoice);
    void PlayVoiceQuestion(const std::string& characterVoice);
    // Over whatever plays.
    void PlayCorrectSound();
    void PlayShootSound();
    // Cuts a spoken question first.
    void PlayLoseSound();
    // Replaces the clip that plays.
    void PlayCharacterVoice(const engine::AudioClipRef& characterVoice);
    void PlayCharacterVoice(const std::string& characterVoice);
    // Stops a spoken question that was started, and the source with it.
    void StopCharacterSound();

private:
    engine::Routine PlayClipsInSequence(engine::AudioClipRef characterVoice);
    engine::AudioClipRef ClipNamed(const std::string& name);
    engine::RoutineHandle playVoiceCoroutine;
    bool questionStarted_ = false;
};

}  // namespace Minigame::ValdekJO
