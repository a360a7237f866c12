/*
 * Enabling plays the burst sound at once and starts the fire source two seconds later; disabling
 * stops both the source and the wait. The sound setting is read once in Awake, so a later change
 * does not reach this instance.
 */
#include "minigames/board_arcade/flappydunk/ParticalBall.h"

#include "core/data/PlayerDataManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "minigames/board_arcade/flappydunk/GameManager.h"

namespace FlappyDunk::SamoLD {

void ParticalBall::Awake() {
    Pelican::PlayerDataManager* data = Pelican::PlayerDataManager::Instance();
    isSoundOn = data && data->GetSoundSetting();
}

void ParticalBall::OnEnable() {
    if (!isSoundOn) return;
    if (fireSoundCoroutine) StopCoroutine(fireSoundCoroutine);
    fireSoundCoroutine = StartCoroutine(FireSound());
}

void ParticalBall::OnDisable() {
    if (fireSound) fireSound->Stop();
    // Without this, a wait cut short by disabling could still start the fire sound afterwards.
    if (fireSoundCoroutine) StopCoroutine(fireSoundCoroutine);
    fireSoundCoroutine = {};
}

void ParticalBall::SetLifeTime(float seconds) {
    particalStartLifeTime = seconds;
    for (auto& ps : myParticles)
        if (ps) ps->startLifetime = seconds;
}

engine::Routine ParticalBall::FireSound() {
    if (GameManager* gm = GameManager::instance.get())
        gm->PlaySound(MiniGame::HorseRacing::SoundEffect::FireBoom);
    co_await engine::WaitSeconds(kLoopDelay);
    if (fireSound) fireSound->Play();
    // The routine is over here, so the handle is emptied and nobody tries to stop it.
    fireSoundCoroutine = {};
}

}  // namespace FlappyDunk::SamoLD
