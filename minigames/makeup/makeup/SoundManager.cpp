/*
 * Plays the make-up scenes' sound through three sources: music, one-shot effects, and a loop
 * shared by footsteps and tool work. Start applies the saved sound settings, and later calls look
 * clips up by name, index or voice and pass them to the matching source. Missing sources and clips
 * are tolerated, so a gap in the data gives silence. The loop is guarded by isPlayFootStep, which
 * PlayFootStep sets and StopFootStep clears.
 */
#include "minigames/makeup/makeup/SoundManager.h"

#include <string>

#include "core/data/PlayerDataManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "minigames/makeup/makeup/LevelController.h"
#include "minigames/makeup/makeup/MakeUpKit.h"

namespace TobiRK::Minigame::MakeUpASMR {

namespace {
SoundManager* gInstance = nullptr;
}

// An unknown name gives an empty clip, which PlayFxSound ignores. Using find keeps the lookup from
// adding entries to the map.
engine::AudioClipRef SoundDataMakeUp::Clip(const std::string& name) const {
    auto it = clips.find(name);
    return it == clips.end() ? engine::AudioClipRef() : it->second;
}

SoundManager* SoundManager::Instance() {
    return gInstance;
}

void SoundManager::Awake() {
    gInstance = this;
}

void SoundManager::OnDestroy() {
    // Only the registered manager clears the pointer, so a replacement that woke earlier survives
    // this one's end.
    if (gInstance == this) gInstance = nullptr;
}

void SoundManager::Start() {
    Pelican::PlayerDataManager* store = Pelican::PlayerDataManager::Instance();
    // With no player data store, both sound and music default to on.
    SettingFxSound(store ? store->GetSoundSetting() : true);
    SettingMusic(store ? store->GetMusicSetting() : true);
    isPlayFootStep = false;
}

void SoundManager::SettingFxSound(bool isOn) {
    // One setting governs the effects and the loop together.
    for (engine::AudioSource* source : {fxSound.get(), fxSoundFootStep.get()}) {
        if (!source) continue;
        source->volume = isOn ? 1.0f : 0.0f;
        source->mute = !isOn;
    }
}

void SoundManager::SettingMusic(bool isOn) {
    // Stored even when there is no music source, because PlayBGM fades up to this level; with
    // music off, the fade ends at 0.
    bgVol = isOn ? 1.0f : 0.0f;
    if (!bgMusic) return;
    bgMusic->volume = bgVol;
    bgMusic->mute = !isOn;
}

void SoundManager::PlayBGM(const engine::AudioClipRef& clip) {
    if (!bgMusic) return;
    bgMusic->loop = true;
    bgMusic->clip = clip;
    bgMusic->volume = 0.0f;
    // The old fade must go before the new one is made: left running it would pull the volume its
    // own way, and killing afterwards would remove the new fade as well, since both carry this
    // source as their target.
    engine::Tween::KillTarget(bgMusic.get());
    engine::Tweens::DOFade(bgMusic.get(), bgVol, 1.0f).SetTarget(bgMusic.get());
    bgMusic->Play();
}

void SoundManager::PlayBGM(int index) {
    // A bad index leaves the current music playing.
    if (index < 0 || index >= static_cast<int>(soundData.AudioBgs.size())) return;
    PlayBGM(soundData.AudioBgs[static_cast<size_t>(index)]);
}

void SoundManager::PlayBGWorm() {
    PlayBGM(soundData.AudioWorm);
}

// Fades the music out over one second and stops the source only when the fade ends. Any other
// sound is refused with a logged error.
void SoundManager::StopSound(GameSound sound) {
    if (sound != GameSound::BGM) {
        engine::Log::Error("Make-up sound: only the music can be stopped, not sound " +
                           std::to_string(static_cast<int>(sound)) + ".");
        return;
    }
    if (!bgMusic) return;
    engine::Ref<engine::AudioSource> music = bgMusic;
    engine::Tweens::DOFade(bgMusic.get(), 0.0f, 1.0f).SetTarget(bgMusic.get()).OnComplete([music] {
        if (music) music->Stop();
    });
}

void SoundManager::PlayFootStep() {
    // Callers may repeat this while a tool is in use; the flag keeps the clip from restarting each
    // time.
    if (isPlayFootStep) return;
    isPlayFootStep = true;
    if (fxSoundFootStep) fxSoundFootStep->Play();
}

void SoundManager::StopFootStep() {
    if (fxSoundFootStep) fxSoundFootStep->Stop();
    isPlayFootStep = false;
}

// Changing the clip does not restart playback while the flag is set, so StopFootStep has to come
// first for Play to run on the new loop.
void SoundManager::PlayLoop(const std::string& bankName) {
    if (fxSoundFootStep) fxSoundFootStep->clip = soundData.Clip(bankName);
    PlayFootStep();
}

// The switch only selects the clip; starting it goes through the same guard as the footsteps, and
// StopFootStep ends it.
void SoundManager::PlaySoundClean(TypeActionClean type) {
    const char* name = nullptr;
    switch (type) {
        case TypeActionClean::LOP_BAN:
            name = "AudioClean";
            break;
        case TypeActionClean::SHAVE:
            name = "AudioCaoRau";
            break;
        case TypeActionClean::CHE_KHUYET_DIEM:
            name = "AudioBoiMask";
            break;
        case TypeActionClean::MOI_KHO:
            name = "AudioSonMoi";
            break;
        case TypeActionClean::TEETH:
            break;  // the loop keeps its last clip
        case TypeActionClean::HAIR:
            name = "AudioChaiToc";
            break;
        case TypeActionClean::SCAR:
            name = "AudioScar";
            break;
        case TypeActionClean::FOOT_RUNG:
            name = "AudioMayRung";
            break;
        case TypeActionClean::FOOT_GIUA:
            name = "AudioGiuaMong";
            break;
    }
    if (name && fxSoundFootStep) fxSoundFootStep->clip = soundData.Clip(name);
    PlayFootStep();
}

void SoundManager::PlayOneShot(const std::string& bankName) {
    PlayFxSound(soundData.Clip(bankName));
}

void SoundManager::PlayFxSound(const engine::AudioClipRef& clip) {
    // The clip test is what lets the callers pass a failed lookup straight in.
    if (fxSound && clip) fxSound->PlayOneShot(clip);
}

void SoundManager::PlayFxSound(const engine::AudioClipRef& clip, engine::AudioSource* source) {
    if (source && clip) source->PlayOneShot(clip);
}

void SoundManager::StopFxSound() {
    if (fxSound) fxSound->Stop();
}

void SoundManager::PlaySoundUhOh(TypeSex typeSex) {
    if (!dataTexture) return;
    // This table holds a single clip per voice, so there is nothing to draw at random.
    auto it = dataTexture->AudioUhOh.find(typeSex);
    if (it != dataTexture->AudioUhOh.end()) PlayFxSound(it->second);
}

void SoundManager::PlayRandom(const std::map<TypeSex, std::vector<engine::AudioClipRef>>& table,
                              TypeSex typeSex) {
    auto it = table.find(typeSex);
    // A voice without clips stays silent, and the check also keeps the random range from being
    // empty.
    if (it == table.end() || it->second.empty()) return;
    // The result is used directly as an index, so three clips must give 0, 1 or 2.
    int at = engine().random().Range(0, static_cast<int>(it->second.size()));
    PlayFxSound(it->second[static_cast<size_t>(at)]);
}

void SoundManager::PlaySoundOuch(TypeSex typeSex) {
    if (dataTexture) PlayRandom(dataTexture->AudioOuch, typeSex);
}

void SoundManager::PlaySoundHappy1(TypeSex typeSex) {
    if (dataTexture) PlayRandom(dataTexture->AudioHappy1, typeSex);
}

void SoundManager::PlaySoundHappy2(TypeSex typeSex) {
    if (dataTexture) PlayRandom(dataTexture->AudioHappy2, typeSex);
}

// The caller picks the line by number; one outside the voice's list is ignored.
void SoundManager::PlaySoundCamThan(TypeSex typeSex, int numSound) {
    if (!dataTexture) return;
    auto it = dataTexture->AudioCamThan.find(typeSex);
    if (it == dataTexture->AudioCamThan.end() || numSound < 0 ||
        numSound >= static_cast<int>(it->second.size()))
        return;
    PlayFxSound(it->second[static_cast<size_t>(numSound)]);
}

void SoundManager::PlaySoundMainFirst(int numMain) {
    if (numMain < 0 || numMain >= static_cast<int>(soundData.audioMainFirst.size())) return;
    PlayFxSound(soundData.audioMainFirst[static_cast<size_t>(numMain)]);
}

void SoundManager::PlaySoundMainSecond() {
    // Cuts off effects still sounding on the shared source, so that the spoken line is not talked
    // over.
    StopFxSound();
    PlayFxSound(soundData.audioMainSencond);
}

// The level argument is ignored: the clip comes from the current level controller. Without one,
// running effects are still stopped and nothing new plays.
void SoundManager::PlaySoundActorFirst(TypeLevel) {
    StopFxSound();
    if (LevelController* level = Kit::Level()) PlayFxSound(level->AudioActor);
}

void SoundManager::PlaySoundNhoMat() {
    PlayOneShot("AudioNhoMat");
    Kit::Vibrate(35);
}

}  // namespace TobiRK::Minigame::MakeUpASMR
