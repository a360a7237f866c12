/*
 * Plays soccer effects and a looping music track through engine audio sources, with volume and
 * mute driven by two on/off settings. Effects are looked up by enum index in the clip table and
 * fired as one-shots, while the stadium loop is routed to the music source and fades in. Stopping
 * the loop starts a coroutine that fades first and stops the source afterwards, so starting music
 * has to cancel that coroutine.
 */
#include "minigames/soccer/hub/SoundController.h"

#include "core/data/PlayerDataManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"

namespace Pelican::VintorSoccer {

void SoundController::Awake() {
    instance_ = this;
}

void SoundController::Start() {
    PlayerDataManager* data = PlayerDataManager::Instance();
    // Without a player data manager both settings count as on.
    SettingFxSound(data ? data->GetSoundSetting() : true);
    SettingMusic(data ? data->GetMusicSetting() : true);
    isPlayFootStep = false;
}

void SoundController::OnDestroy() {
    // Only the registered player clears the slot, so an older one destroyed late leaves its
    // successor in place.
    if (instance_.get() == this) instance_.reset();
}

void SoundController::SettingFxSound(bool on) {
    for (engine::AudioSource* s : {fxSound.get(), fxSoundFootStep.get(), fxSound2.get()}) {
        if (!s) continue;
        s->volume = on ? 1.0f : 0.0f;
        s->mute = !on;
    }
}

void SoundController::SettingMusic(bool on) {
    // The level is kept even without a source, because PlayBGM fades up to it; with music off that
    // fade runs from 0 to 0.
    bgVol = on ? 1.0f : 0.0f;
    if (engine::AudioSource* m = bgMusic.get()) {
        m->volume = bgVol;
        m->mute = !on;
    }
}

void SoundController::PlayFxSound(GameSound sound) {
    int i = static_cast<int>(sound);
    if (i < 0 || i >= kGameSoundCount) {
        Reject(std::to_string(i).append(" is not a soccer sound"));
        return;
    }
    if (sound == GameSound::STD_LOOP) {
        PlayBGM(clips[static_cast<size_t>(i)]);
        return;
    }
    PlayFxSound(clips[static_cast<size_t>(i)]);
}

void SoundController::PlayFxSound(const engine::AudioClipRef& clip) {
    if (engine::AudioSource* s = fxSound.get(); s && clip) s->PlayOneShot(clip);
}

void SoundController::PlayBGM(const engine::AudioClipRef& clip) {
    engine::AudioSource* m = bgMusic.get();
    if (!m) return;
    // A fade-out still waiting would stop the source within the next second and cut off the music
    // started here.
    if (fade_) StopCoroutine(fade_);
    engine::Tween::KillTarget(m);
    m->loop = true;
    m->clip = clip;
    m->volume = 0.0f;
    engine::Tweens::DOFade(m, bgVol, 1.0f).SetUpdate(true);
    m->Play();
}

void SoundController::StopSound(GameSound sound) {
    switch (sound) {
        case GameSound::STD_LOOP:
            if (fade_) StopCoroutine(fade_);
            fade_ = StartCoroutine(FadeMusicOut());
            return;
        case GameSound::WARNING_TIMER:
            // One-shots share fxSound, so this also cuts any other effect playing there.
            StopFxSound();
            return;
        default:
            Reject(std::to_string(static_cast<int>(sound)).append(" is out of range for StopSound"));
    }
}

engine::Routine SoundController::FadeMusicOut() {
    engine::AudioSource* m = bgMusic.get();
    if (!m) co_return;
    engine::Tween::KillTarget(m);
    engine::Tweens::DOFade(m, 0.0f, 1.0f);
    co_await engine::WaitSeconds(1.0f);
    // Fetched again because the source may be gone after the one second wait.
    if (engine::AudioSource* again = bgMusic.get()) again->Stop();
}

void SoundController::StopFxSound() {
    if (engine::AudioSource* s = fxSound.get(); s && s->isPlaying()) s->Stop();
}

void SoundController::Reject(const std::string& message) {
    engine::Log::Error(std::string("[SoundController] ").append(message));
}

}  // namespace Pelican::VintorSoccer
