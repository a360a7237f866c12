/*
 * Keeps Instance pointing at the latest awakened player and clears it when that player is
 * destroyed.
 */
#include "minigames/challenge/pinwood/SoundManager.h"

namespace Challenge::PinWood {

SoundManager* SoundManager::Instance = nullptr;

void SoundManager::Awake() {
    Instance = this;
    GameSoundPlayer::Awake();
}

void SoundManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

}  // namespace Challenge::PinWood
