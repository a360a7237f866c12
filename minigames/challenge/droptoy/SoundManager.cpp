/*
 * Publishes the awake sound player as Instance; a player that was replaced does not clear its
 * successor's entry.
 */
#include "minigames/challenge/droptoy/SoundManager.h"

namespace Challenge::DropToy {

SoundManager* SoundManager::Instance = nullptr;

void SoundManager::Awake() {
    Instance = this;
    GameSoundPlayer::Awake();
}

void SoundManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

}  // namespace Challenge::DropToy
