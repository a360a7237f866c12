/*
 * Plays the puzzle's clips and stroke notes and keeps the player's volume choice. Awake fills the
 * clip map and reads the stored volume, and Start then applies it to the sound source, draws the
 * button and picks the first instrument. SetupSound restarts the run of notes that PlaySoundPipe
 * advances one step at a time.
 */
#include "minigames/tap_timing/one_stroke/AudioManager.h"

#include "core/data/PlayerDataManager.h"
#include "core/data/TypeSpecialItem.h"
#include "core/sound/SBridge_SoundController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace OnelineGame {

AudioManager* AudioManager::instance = nullptr;

void AudioManager::PlaySound(AudioClipType type) {
    auto it = audioDic.find(type);
    // A type with no clip, or a missing source, is silent.
    if (it == audioDic.end() || !AS_SOUND) return;
    AS_SOUND->PlayOneShot(it->second);
}

void AudioManager::SetupSound() {
    engine::Random& random = engine().random();
    indexSound = 0;
    dir = random.Value() > 0.5f ? 1 : -1;
    if (sBridge_SoundController)
        sBridge_SoundController->SetInstrument(static_cast<Quillo::Minigame::StickBridge::TypeInstrument>(
            random.Range(0, Quillo::Minigame::StickBridge::kInstrumentCount)));
}

void AudioManager::PlaySoundPipe() {
    // The direction holds for the whole run, while the index only grows until SetupSound resets
    // it; wrapping is left to the controller.
    if (sBridge_SoundController) sBridge_SoundController->PlayNoteWrapping(indexSound, dir);
    indexSound += 1;
}

void AudioManager::ChangeSoundStatus() {
    // The toggle knows only off and full: a stored 0.4 goes to 0, and the next press gives 1.
    soundVolume = soundVolume > 0.0f ? 0.0f : 1.0f;
    if (AS_SOUND) AS_SOUND->volume = soundVolume;
    if (AS_MUSIC) AS_MUSIC->volume = soundVolume;
    ShowSoundButton();
    engine().prefs().SetFloat(kVolumeKey, soundVolume);
    engine().prefs().Save();
}

void AudioManager::ShowSoundButton() {
    if (!bSound) return;
    bool on = soundVolume > 0.0f;
    if (auto* image = bSound->GetComponent<engine::Image>())
        image->setSprite(engine::SpriteLibrary::Load(on ? sprMusicOn : sprMusicOff));
    if (auto* label = bSound->GetComponentInChildren<engine::Text>(true))
        label->setText(on ? "SOUND ON" : "SOUND OFF");
}

void AudioManager::Awake() {
    instance = this;
    // When a type is listed twice, its first clip is kept.
    for (const AudioStruct& entry : listAudioStruct) audioDic.try_emplace(entry.type, entry.clip);
    soundVolume = engine().prefs().GetFloatInRange(kVolumeKey, 1.0f, 0.0f, 1.0f);
    Pelican::PlayerDataManager* store = Pelican::PlayerDataManager::Instance();
    // This setting mutes the sources apart from their volume, so the button's toggle does not lift
    // it.
    if (store && !store->GetSoundSetting()) {
        if (AS_SOUND) AS_SOUND->mute = true;
        if (AS_MUSIC) AS_MUSIC->mute = true;
        for (auto& source : listAudioSourcePlacePipe)
            if (source) source->mute = true;
    }
}

void AudioManager::Start() {
    if (AS_SOUND) AS_SOUND->volume = soundVolume;
    ShowSoundButton();
    SetupSound();
}

void AudioManager::OnDestroy() {
    // A manager that has since taken over the instance is left in place.
    if (instance == this) instance = nullptr;
}

}  // namespace OnelineGame
