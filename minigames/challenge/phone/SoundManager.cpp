/*
 * Publishes the scene's sound player while it lives; a newer instance survives the older one's
 * destruction.
 */
#include "minigames/challenge/phone/SoundManager.h"

namespace Challenge::PhoneCharge {

SoundManager* SoundManager::Instance = nullptr;

void SoundManager::Awake() {
    Instance = this;
    GameSoundPlayer::Awake();
}

void SoundManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

}  // namespace Challenge::PhoneCharge
