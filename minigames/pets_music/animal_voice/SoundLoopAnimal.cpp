/*
 * Starts and stops the looping backing track on the AudioSource it is given.
 */
#include "minigames/pets_music/animal_voice/SoundLoopAnimal.h"

#include "core/data/PlayerDataManager.h"
#include "engine/audio/AudioSource.h"

namespace Minigame::AnimalVoice {

void SoundLoopAnimal::PlaySoundLoop() {
    Pelican::PlayerDataManager* store = Pelican::PlayerDataManager::Instance();
    // Without a PlayerDataManager the track still plays; only a store that says music is off keeps
    // it silent.
    if (!audioSource || (store && !store->GetMusicSetting())) return;
    audioSource->Stop();
    audioSource->loop = true;
    audioSource->Play();
}

void SoundLoopAnimal::StopSoundLoop() {
    if (!audioSource) return;
    audioSource->loop = false;
    audioSource->Stop();
}

bool SoundLoopAnimal::IsPlaying() const {
    return audioSource && audioSource->isPlaying();
}

}  // namespace Minigame::AnimalVoice
