/*
 * Plays the game's sounds through separate sources, so an effect, a loop and the music can
 * overlap. Start applies the player's music and sound settings once, before which effects are not
 * muted.
 */
#include "minigames/pets_music/bubble_tea/BubbleTeaAudioManager.h"

#include "core/data/PlayerDataManager.h"
#include "engine/audio/AudioSource.h"

namespace Minigame::BubbleTea {

void BubbleTeaAudioManager::Start() {
    Pelican::PlayerDataManager* store = Pelican::PlayerDataManager::Instance();
    // Without a data store, both music and sound count as switched on.
    if (BGMSource && (!store || store->GetMusicSetting())) BGMSource->Play();
    isNotSound = store && !store->GetSoundSetting();
}

void BubbleTeaAudioManager::PlayFx(const engine::AudioClipRef& clip) {
    if (isNotSound || !sfxSource || !clip) return;
    // Effects share one source, so each new one replaces the clip before it.
    sfxSource->clip = clip;
    sfxSource->Play();
}

void BubbleTeaAudioManager::PlayLoop(const engine::AudioClipRef& clip) {
    if (isNotSound || !sfxLoopSource || !clip) return;
    sfxLoopSource->clip = clip;
    sfxLoopSource->Play();
}

void BubbleTeaAudioManager::StopLoop() {
    if (sfxLoopSource) sfxLoopSource->Stop();
}

void BubbleTeaAudioManager::StopBGM() {
    if (BGMSource) BGMSource->Stop();
}

}  // namespace Minigame::BubbleTea
