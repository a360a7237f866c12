/*
 * Publishes the latest awakened sound player through a static pointer.
 */
#include "minigames/challenge/testtube/SoundManager.h"

namespace Challenge::TestTube {

SoundManager* SoundManager::Instance = nullptr;

void SoundManager::Awake() {
    Instance = this;
    GameSoundPlayer::Awake();
}

void SoundManager::OnDestroy() {
    // A newer instance may hold the pointer by now and must keep it.
    if (Instance == this) Instance = nullptr;
}

}  // namespace Challenge::TestTube
