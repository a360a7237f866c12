/*
 * Drives one audio source for music, two for one-shot effects and one for the sound started by
 * PlaySoundLoop. Callers name a sound by enumerator, by clip or through a dedicated method; named
 * sounds take their clips from soundData, and one-shots pass through OneShot. Starting and
 * stopping music share one tween handle, so a new fade replaces the running one. The settings
 * methods write volume and mute on the sources, and bgVol carries the music level over to later
 * fades.
 */
#include "core/sound/SoundManager.h"

#include "core/data/PlayerDataManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"

namespace Pelican {

void SoundManager::Start() {
    PlayerDataManager* store = PlayerDataManager::Instance();
    // With no player data store, both effects and music default to on.
    SettingFxSound(store ? store->GetSoundSetting() : true);
    SettingMusic(store ? store->GetMusicSetting() : true);
    isPlayFootStep = false;
}

void SoundManager::NotSupported(const std::string& name) {
    engine::Log::Error(name + " is not supported");
}

void SoundManager::OutOfRange(const std::string& name) {
    engine::Log::Error("Specified argument was out of the range of valid values. Parameter name: " + name);
}

void SoundManager::SettingFxSound(bool isOn) {
    for (auto* s : {fxSound.get(), fxSound2.get(), fxSoundFootStep.get()}) {
        if (!s) continue;
        // Volume is written along with mute, so switching on also restores the full level after
        // SetUpChickenSound has halved it.
        s->volume = isOn ? 1.0f : 0.0f;
        s->mute = !isOn;
    }
}

// Works on the same three sources as SettingFxSound, at half level. Whichever of the two ran last
// decides the volume.
void SoundManager::SetUpChickenSound(bool isOn) {
    for (auto* s : {fxSound.get(), fxSound2.get(), fxSoundFootStep.get()}) {
        if (!s) continue;
        s->volume = isOn ? 0.5f : 0.0f;
        s->mute = !isOn;
    }
}

void SoundManager::SettingMusic(bool isOn) {
    // Set even when there is no music source, because PlayBGM uses it as its fade target. With
    // music off the target is 0, so a track started then still runs, but at volume 0.
    bgVol = isOn ? 1.0f : 0.0f;
    if (!bgMusic) return;
    bgMusic->volume = bgVol;
    bgMusic->mute = !isOn;
}

void SoundManager::PlayBGM(const engine::AudioClipRef& clip) {
    engine::AudioSource* music = bgMusic.get();
    if (!music) return;
    music->loop = true;
    music->clip = clip;
    // The new track starts at volume 0 and the tween below raises it to bgVol.
    music->volume = 0.0f;
    // An earlier fade left running would keep writing the volume, and a fade-out would stop the
    // new track on completion.
    musicFade_.Kill();
    musicFade_ =
        engine::Tween::To(
            music, [music] { return music->volume; }, [music](float v) { music->volume = v; }, bgVol, 1.0f)
            .SetUpdate(true);
    music->Play();
}

void SoundManager::PlayBGM(int index) {
    if (!soundData || index < 0 || index >= static_cast<int>(soundData->AudioBgs.size())) {
        OutOfRange("index");
        return;
    }
    PlayBGM(soundData->AudioBgs[static_cast<size_t>(index)]);
}

void SoundManager::OneShot(engine::AudioSource* source, const engine::AudioClipRef& clip) {
    // The one place that checks source and clip, so an unassigned clip in the scene data simply
    // makes no sound.
    if (source && clip) source->PlayOneShot(clip);
}

void SoundManager::PlayFxSound(GameSound sound) {
    SoundData* d = soundData.get();
    switch (sound) {
        case GameSound::BGM:
            StopSound(GameSound::BGM);
            return;
        case GameSound::Footstep:
            return;
        case GameSound::Lobby:
            if (d && !d->AudiosLobby.empty()) {
                // The upper bound is the list's size, so this relies on Range leaving it out: with
                // three tracks, i must be 0, 1 or 2. The list was checked for being empty first,
                // since no index would be valid then.
                int i = engine().random().Range(0, static_cast<int>(d->AudiosLobby.size()));
                PlayBGM(d->AudiosLobby[static_cast<size_t>(i)]);
            }
            return;
        case GameSound::Stamp_Acquired:
            if (d) OneShot(fxSound.get(), d->stampAcquired);
            return;
        case GameSound::Stamp_Flying:
            if (d) OneShot(fxSound.get(), d->stampFly);
            return;
        case GameSound::Firework:
            if (d) OneShot(fxSound.get(), d->firework);
            return;
        case GameSound::Story_Object_Appear:
            if (d) OneShot(fxSound.get(), d->storyObjectAppear);
            return;
        case GameSound::Story_Open_Gift:
            if (d) OneShot(fxSound.get(), d->storyOpenGift);
            return;
        case GameSound::Bubble_Pop:
            if (d) OneShot(fxSound.get(), d->bubblePop);
            return;
        case GameSound::Ring:
            if (d) OneShot(fxSound.get(), d->AudioRing);
            return;
        default:
            // Spin, RewardClick and CharacterDead end up here, as do values outside the
            // enumeration, for which the logged name is empty.
            OutOfRange(std::string(ToString(sound)));
            return;
    }
}

void SoundManager::PlayFxSound(LevelResult result) {
    if (result == LevelResult::Win) {
        PlaySoundWin();
    } else if (result == LevelResult::Lose) {
        PlaySoundLose();
    } else {
        // The leading :: selects the global ToString; a plain name would find the sound overloads
        // of this namespace first.
        OutOfRange(std::string(::ToString(result)));
    }
}

void SoundManager::PlayFxSound(const engine::AudioClipRef& clip) {
    OneShot(fxSound.get(), clip);
}
void SoundManager::PlayFxSound2(const engine::AudioClipRef& clip) {
    OneShot(fxSound2.get(), clip);
}
void SoundManager::PlaySoundWin() {
    if (soundData) OneShot(fxSound2.get(), soundData->AudioWin);
}
void SoundManager::PlaySoundLose() {
    if (soundData) OneShot(fxSound2.get(), soundData->AudioLose);
}

void SoundManager::FadeMusicOutAndStop() {
    engine::AudioSource* music = bgMusic.get();
    if (!music) return;
    musicFade_.Kill();
    // The completion callback runs later, so it tests this reference and skips the stop if the
    // source is gone by then.
    engine::Ref<engine::AudioSource> ref = music;
    // Only the source's volume goes down to 0. bgVol keeps its value, so the next PlayBGM fades up
    // to the level of the music setting again.
    musicFade_ =
        engine::Tween::To(
            music, [music] { return music->volume; }, [music](float v) { music->volume = v; }, 0.0f, 1.0f)
            .OnComplete([ref] {
                if (ref) ref->Stop();
            });
}

void SoundManager::StopSound(GameSound sound) {
    switch (sound) {
        case GameSound::BGM:
        case GameSound::Lobby:
            // Both names stand for whatever plays on the music source, so either one stops it,
            // whichever track was started.
            FadeMusicOutAndStop();
            return;
        case GameSound::Footstep:
            if (fxSoundFootStep) fxSoundFootStep->Stop();
            return;
        case GameSound::Spin:
        case GameSound::RewardClick:
            StopFxSound();
            return;
        default:
            // Sounds without a case cannot be stopped by name: Ring, for example, is only logged
            // as out of range.
            OutOfRange(std::string(ToString(sound)));
            return;
    }
}

void SoundManager::StopFootStep() {
    if (fxSoundFootStep) fxSoundFootStep->Stop();
    isPlayFootStep = false;
}

void SoundManager::StopFxSound() {
    if (fxSound && fxSound->isPlaying()) fxSound->Stop();
}

void SoundManager::StopFxSound2() {
    if (fxSound2 && fxSound2->isPlaying()) fxSound2->Stop();
}

void SoundManager::PlaySoundLoop(const engine::AudioClipRef& clip) {
    // The flag makes repeated calls harmless: the clip is not restarted while it is set. A
    // different clip is ignored as well until the flag is cleared, as StopFootStep does.
    if (isPlayFootStep || !fxSoundFootStep) return;
    isPlayFootStep = true;
    fxSoundFootStep->clip = clip;
    fxSoundFootStep->Play();
}

// A trace of the click for the console's information lines: a button press is no fault.
void SoundManager::PlaySoundButton() {
    engine::Log::Info("Button");
    if (soundData) OneShot(fxSound.get(), soundData->AudioClickBtn);
}

void SoundManager::PlaySoundBubble() {
    engine::Log::Info("Button");
    if (soundData) OneShot(fxSound.get(), soundData->AudioBubble);
}

void SoundManager::PlaySoundReward() {
    if (soundData) OneShot(fxSound.get(), soundData->AudioReward);
}

void SoundManager::PlaySoundCamThan(int n) {
    // With three clips, n may be 0, 1 or 2; other values, or absent sound data, are logged and
    // nothing plays.
    if (!soundData || n < 0 || n >= static_cast<int>(soundData->AudioCamThans.size())) {
        OutOfRange("n");
        return;
    }
    OneShot(fxSound.get(), soundData->AudioCamThans[static_cast<size_t>(n)]);
}

void SoundManager::PlaySound5sOnly() {
    if (soundData) OneShot(fxSound2.get(), soundData->Audio5sOnly);
}
void SoundManager::PlaySoundStampIn() {
    if (soundData) OneShot(fxSound.get(), soundData->stampAcquired);
}
void SoundManager::PlaySoundStampFly() {
    if (soundData) OneShot(fxSound.get(), soundData->stampFly);
}

bool SoundManager::IsOnVibration() const {
    // A preference that was never stored reads as 1, so vibration is on by default. A stored value
    // other than 1 means off.
    return engine().prefs().GetInt("OnVibration", 1) == 1;
}

}  // namespace Pelican
