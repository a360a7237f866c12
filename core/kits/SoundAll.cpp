/*
 * Plays a scene's clips by index through the single source fxSound. Awake turns the saved setting
 * into isNotSound, and each method that starts a clip checks that flag and the source first, while
 * stop, pause and resume work even when muted. One-shot effects leave the source's clip alone; the
 * loop methods replace it and fade the source's volume.
 */
#include "core/kits/SoundAll.h"

#include <string>

#include "core/data/PlayerDataManager.h"
#include "core/game/GameManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"

void SoundAll::Awake() {
    if (!Pelican::GameManager::Instance() && objAudio) objAudio->SetActive(true);
    Pelican::PlayerDataManager* store = Pelican::PlayerDataManager::Instance();
    // Without a data manager the player is audible.
    bool on = store ? (isBGMusic ? store->GetMusicSetting() : store->GetSoundSetting()) : true;
    isNotSound = !on;
}

engine::AudioClipRef SoundAll::Clip(int numAudio) const {
    if (numAudio < 0 || numAudio >= static_cast<int>(audioClips.size())) {
        engine::Log::Warning("SoundAll: no clip at index " + std::to_string(numAudio));
        return nullptr;
    }
    return audioClips[static_cast<size_t>(numAudio)];
}

void SoundAll::PlayFxSound(int numAudio) {
    if (isNotSound || !fxSound) return;
    if (auto clip = Clip(numAudio)) fxSound->PlayOneShot(clip);
}

void SoundAll::PlayFxSound(const engine::AudioClipRef& clip) {
    if (isNotSound || !fxSound || !clip) return;
    fxSound->PlayOneShot(clip);
}

// Cuts off what the source is playing before starting the new clip, even when the index turns out
// to have no clip.
void SoundAll::PlayFxSoundNext(int numAudio) {
    if (isNotSound || !fxSound) return;
    fxSound->Stop();
    if (auto clip = Clip(numAudio)) fxSound->PlayOneShot(clip);
}

// A request made while the source is busy is dropped, not queued.
void SoundAll::PlayFxSoundContinues(int numAudio) {
    if (isNotSound || !fxSound || fxSound->isPlaying()) return;
    if (auto clip = Clip(numAudio)) fxSound->PlayOneShot(clip);
}

void SoundAll::PlayFxSoundLoop(int numAudio) {
    if (isNotSound || !fxSound) return;
    if (auto clip = Clip(numAudio)) {
        fxSound->clip = clip;
        fxSound->Play();
    }
}

// The running fade is killed first, or two tweens would pull the same volume in different
// directions. Callers have already checked fxSound.
void SoundAll::FadeTo(float volume, float seconds) {
    engine::AudioSource* source = fxSound.get();
    engine::Tween::KillTarget(source);
    engine::Tweens::DOFade(source, volume, seconds);
}

// The flag isPlayLoop is true while a new loop may start: -1 sets it and fades out, a started clip
// clears it. After -1, a call with 2 starts clip 2 and a following 3 is ignored until the next -1.
void SoundAll::PlaySoundLoop(int numAudio) {
    if (isNotSound || !fxSound) return;
    if (numAudio == -1) {
        if (isPlayLoop) return;
        isPlayLoop = true;
        FadeTo(0.0f, 1.0f);
        return;
    }
    if (!isPlayLoop) return;
    engine::Log::Warning("SoundAll loop " + std::to_string(numAudio));
    auto clip = Clip(numAudio);
    if (!clip) return;
    fxSound->clip = clip;
    isPlayLoop = false;
    if (fxSound->volume != 1.0f) FadeTo(1.0f, 0.5f);
    fxSound->Play();
}

// Works without the isPlayLoop flag, so each valid index replaces the clip and restarts the source
// at once.
void SoundAll::PlaySoundLoop2(int numAudio) {
    if (isNotSound || !fxSound) return;
    if (numAudio == -1) {
        FadeTo(0.0f, 1.0f);
        return;
    }
    auto clip = Clip(numAudio);
    if (!clip) return;
    fxSound->clip = clip;
    if (fxSound->volume != 1.0f) FadeTo(1.0f, 0.5f);
    fxSound->Play();
}

void SoundAll::StopFxSound() {
    if (fxSound) fxSound->Stop();
}

void SoundAll::PauseFxSound() {
    if (fxSound) fxSound->Pause();
}

void SoundAll::ResumeFxSound() {
    if (fxSound) fxSound->UnPause();
}
