/*
 * Gives each kind of sight its shot: both send a sound number to GameManager, and the pistol also
 * plays its spark. Without a manager the sound is skipped, but a spark that is set still plays.
 */
#include "core/kits/horse_racing/SoundEffect.h"
#include "engine/render/ParticleSystem.h"
#include "minigames/board_arcade/taptoshoot/GameManager.h"
#include "minigames/board_arcade/taptoshoot/PistolShooting.h"
#include "minigames/board_arcade/taptoshoot/ScopeShooting.h"

namespace TapToShoot::SamoLD {

void PistolShooting::ShootingHandle() {
    if (GameManager* gm = GameManager::instance.get())
        gm->PlaySound(static_cast<int>(MiniGame::HorseRacing::SoundEffect::PistolShooting));
    if (gunSpark) gunSpark->Play();
}

void ScopeShooting::ShootingHandle() {
    if (GameManager* gm = GameManager::instance.get())
        gm->PlaySound(static_cast<int>(MiniGame::HorseRacing::SoundEffect::ScopeShooting));
}

}  // namespace TapToShoot::SamoLD
