/*
 * Keeps Instance on the latest sound player to wake, and clears it on destruction only if it still
 * points to that player.
 */
#include "minigames/challenge/kneading/SoundManager.h"

namespace Challenge::Kneading {

SoundManager* SoundManager::Instance = nullptr;

void SoundManager::Awake() {
    Instance = this;
    GameSoundPlayer::Awake();
}

void SoundManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

}  // namespace Challenge::Kneading
