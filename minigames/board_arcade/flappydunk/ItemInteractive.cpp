/*
 * Counts a heart when something enters its trigger, then returns it to the pool and plays the
 * burst and sound.
 */
#include "minigames/board_arcade/flappydunk/ItemInteractive.h"

#include "engine/scene/SceneObject.h"
#include "minigames/board_arcade/flappydunk/GameManager.h"
#include "minigames/board_arcade/flappydunk/ObjectPool.h"

namespace FlappyDunk::SamoLD {

void ItemInteractive::OnTriggerEnter2D(engine::Collider2D*) {
    GameManager* gm = GameManager::instance.get();
    if (!gm || !gameObject()->activeSelf()) return;
    ++gm->heartNum;
    gm->UpdateImageHeart();
    // Read before the heart goes back to the pool, so the burst plays where it was collected.
    engine::Vector3 at = transform()->position();
    if (objectPool) objectPool->ReturnObjectToPool(gameObject());
    if (playBurst) playBurst(at);
    gm->PlaySound(MiniGame::HorseRacing::SoundEffect::FlappyDunkGetItem);
}

}  // namespace FlappyDunk::SamoLD
