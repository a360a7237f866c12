/*
 * Plays the quiz and shooting sounds through one audio source. Spoken questions run as a routine
 * that sets the source's clip twice, while short effects are one-shots. The calls by name resolve
 * the clip and forward to the calls by clip.
 */
#include "minigames/brainrot_voice/brainrot_host/quiz/SoundController.h"

#include "core/data/PlayerDataManager.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"

namespace Minigame::ValdekJO {

void SoundController::Awake() {
    Instance = this;
    if (Pelican::PlayerDataManager* data = Pelican::PlayerDataManager::Instance())
        isNotSound = !data->GetSoundSetting();
}

// A newer controller may have taken Instance over already; it must not be cleared then.
void SoundController::OnDestroy() {
    if (Instance.get() == this) Instance.reset();
}

engine::AudioClipRef SoundController::ClipNamed(const std::string& name) {
    return name.empty() ? nullptr : engine::AudioClipLibrary::Of(engine()).Get(name);
}

void SoundController::PlayVoiceQuestion(const std::string& characterVoice) {
    PlayVoiceQuestion(ClipNamed(characterVoice));
}

void SoundController::PlayVoiceQuestion(const engine::AudioClipRef& characterVoice) {
    if (isNotSound) return;
    StopCharacterSound();
    questionStarted_ = true;
    playVoiceCoroutine = StartCoroutine(PlayClipsInSequence(characterVoice));
}

// The clip is taken by value because the routine outlives the call that started it.
engine::Routine SoundController::PlayClipsInSequence(engine::AudioClipRef characterVoice) {
    if (!audioSource) co_return;
    audioSource->clip = whoIsAudioClip;
    audioSource->Play();
    co_await engine::WaitSeconds(whoIsAudioClip ? whoIsAudioClip->length() : 0.0f);
    // The source is tested again since it can be gone after the wait.
    if (!audioSource || !characterVoice) co_return;
    audioSource->clip = characterVoice;
    audioSource->Play();
}

void SoundController::PlayCorrectSound() {
    if (!isNotSound && audioSource && correctAnswerClip) audioSource->PlayOneShot(correctAnswerClip);
}

void SoundController::PlayShootSound() {
    if (!isNotSound && audioSource && shootingSoundClip) audioSource->PlayOneShot(shootingSoundClip);
}

// The stop comes first, as it acts on the same source that plays the lose clip.
void SoundController::PlayLoseSound() {
    if (isNotSound) return;
    StopCharacterSound();
    if (audioSource && loseSoundClip) audioSource->PlayOneShot(loseSoundClip);
}

void SoundController::PlayCharacterVoice(const std::string& characterVoice) {
    PlayCharacterVoice(ClipNamed(characterVoice));
}

void SoundController::PlayCharacterVoice(const engine::AudioClipRef& characterVoice) {
    if (isNotSound || !audioSource || !characterVoice) return;
    audioSource->clip = characterVoice;
    audioSource->Play();
}

// Before the first spoken question this does nothing, so a song begun by PlayCharacterVoice is not
// cut by the lose sound.
void SoundController::StopCharacterSound() {
    if (isNotSound || !questionStarted_) return;
    StopCoroutine(playVoiceCoroutine);
    playVoiceCoroutine = {};
    if (audioSource) audioSource->Stop();
}

}  // namespace Minigame::ValdekJO
