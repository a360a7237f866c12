/*
 * Plays the game's sounds through one shared source, reached through a static Instance that is
 * valid between Awake and OnDestroy.
 */
#include "minigames/challenge/stackmoor/StackmoorSound.h"

#include "core/data/PlayerDataManager.h"
#include "engine/audio/AudioSource.h"

namespace Challenge::Stackmoor {

StackmoorSound* StackmoorSound::Instance = nullptr;

void StackmoorSound::Awake() {
    Instance = this;
    auto* store = Pelican::PlayerDataManager::Instance();
    if (audioSource && store && !store->GetSoundSetting()) audioSource->mute = true;
}

void StackmoorSound::OnDestroy() {
    // A newer object may have taken over Instance already, and its entry must survive.
    if (Instance == this) Instance = nullptr;
}

void StackmoorSound::PlayAudioTouch() {
    if (audioSource && audioTouch) audioSource->PlayOneShot(audioTouch);
}

void StackmoorSound::PlayAudioPushFirst(int n) {
    // A skin number without a clip is silently ignored.
    if (audioSource && n >= 0 && n < static_cast<int>(audioPush.size()))
        audioSource->PlayOneShot(audioPush[static_cast<size_t>(n)]);
}

void StackmoorSound::PlayAudioPush(int n) {
    if (audioSource && audioSource->isPlaying()) return;
    PlayAudioPushFirst(n);
}

}  // namespace Challenge::Stackmoor
