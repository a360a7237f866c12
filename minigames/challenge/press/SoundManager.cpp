/*
 * Publishes the live sound player through Instance from Awake until its destruction.
 */
#include "minigames/challenge/press/SoundManager.h"

namespace Challenge::Hydra {

SoundManager* SoundManager::Instance = nullptr;

void SoundManager::Awake() {
    Instance = this;
    GameSoundPlayer::Awake();
}

void SoundManager::OnDestroy() {
    // A newer player that has taken over Instance stays registered when an older one goes.
    if (Instance == this) Instance = nullptr;
}

}  // namespace Challenge::Hydra
