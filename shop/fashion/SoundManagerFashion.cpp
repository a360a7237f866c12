/*
 * Plays the fashion scene's clips through three audio sources, one each for effects, rate-limited
 * effects and music. Every play request passes the same gate: a missing clip, a missing source or
 * a switched-off setting makes it do nothing. The switches are read at the moment of the request,
 * so turning one off here does not stop what is already playing.
 */
#include "shop/fashion/SoundManagerFashion.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/device/DeviceServices.h"
#include "engine/sdk/PlatformServices.h"
#include "engine/tween/TweenShortcuts.h"
#include "shop/fashion/PlayerDataManagerFashion.h"

namespace Pelican {

namespace {

// The manager may not exist yet, so the preference is then read directly, with the same key and
// default.
bool SoundOn() {
    PlayerDataManagerFashion* data = PlayerDataManagerFashion::Instance();
    return data ? data->GetSound() : engine::Engine::Current()->prefs().GetInt("SoundSetting", 1) == 1;
}

bool MusicOn() {
    PlayerDataManagerFashion* data = PlayerDataManagerFashion::Instance();
    return data ? data->GetMusic() : engine::Engine::Current()->prefs().GetInt("MusicSetting", 1) == 1;
}

}  // namespace

SoundManagerFashion::SoundManagerFashion() {
    instance_ = this;
}

SoundManagerFashion::~SoundManagerFashion() {
    if (instance_ == this) instance_ = nullptr;
}

void SoundManagerFashion::Awake() {
    instance_ = this;
}

engine::AudioClipRef SoundManagerFashion::Pick(const std::vector<engine::AudioClipRef>& clips) {
    if (clips.empty()) return nullptr;
    // Passing the size as the bound relies on the integer Range leaving out its upper end;
    // otherwise the index could run past the list.
    return clips[engine().random().Range(0, static_cast<int>(clips.size()))];
}

void SoundManagerFashion::Vibrate(int milliseconds) {
    engine().System<engine::PlatformServices>().device().Vibrate(milliseconds);
}

void SoundManagerFashion::PlaySound(const engine::AudioClipRef& clip) {
    if (!clip || !soundAudioSource || !SoundOn()) return;
    soundAudioSource->PlayOneShot(clip);
}

// With a soundBias of 0.05, calls at 1.00, 1.03 and 1.06 seconds play the first and third. The
// dropped call leaves prevTime_ alone, so a steady stream of requests still sounds at intervals.
void SoundManagerFashion::PlayContinueSound(const engine::AudioClipRef& clip) {
    if (!clip || !continueSoundAudioSource || !SoundOn()) return;
    float now = static_cast<float>(engine().time().time);
    if (now - prevTime_ < soundBias) return;
    prevTime_ = now;
    continueSoundAudioSource->PlayOneShot(clip);
}

void SoundManagerFashion::PlayMusic(const engine::AudioClipRef& clip) {
    if (!clip || !musicAudioSource || !MusicOn()) return;
    musicAudioSource->clip = clip;
    engine::Tweens::DOFade(musicAudioSource, 1.0f, 1.0f);
    musicAudioSource->Play();
}

// After a temporary pause this resumes the track where it stopped; otherwise it starts a random
// lobby clip.
void SoundManagerFashion::PlayLobbyMusic() {
    if (IsPauseTemp) {
        if (musicAudioSource) musicAudioSource->UnPause();
        IsPauseTemp = false;
        return;
    }
    PlayMusic(Pick(soundData.AudioLobbies));
}

void SoundManagerFashion::PauseLobbyMusic() {
    IsPauseTemp = true;
    if (musicAudioSource) musicAudioSource->Pause();
}

void SoundManagerFashion::PlaySoundLeftOrRightLOR(float delay) {
    StartCoroutine(LeftOrRightRoutine(delay));
}

engine::Routine SoundManagerFashion::LeftOrRightRoutine(float delay) {
    co_await engine::WaitSeconds(delay);
    // Drawn once, before both clips, so left and right come in the same voice.
    bool male = engine().random().Value() > 0.5f;
    engine::AudioClipRef left = male ? soundData.leftMaleLOR : soundData.leftFemaleLOR;
    engine::AudioClipRef right = male ? soundData.rightMaleLOR : soundData.rightFemaleLOR;
    PlaySound(left);
    // Waits for the first clip to end plus a gap of 0.35 seconds; a missing left clip leaves just
    // the gap.
    co_await engine::WaitSeconds((left ? left->length() : 0.0f) + 0.35f);
    PlaySound(right);
}

void SoundManagerFashion::PlaySoundBtnClick(bool isVibrate) {
    PlaySound(soundData.AudioClickBtn);
    if (isVibrate) Vibrate(30);
}

void SoundManagerFashion::PlaySoundPick() {
    PlaySound(soundData.AudioPick);
    Vibrate(50);
}

}  // namespace Pelican
