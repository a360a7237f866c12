/*
 * Returns the piece to its pool once both rings are inactive or missing; disabling it switches
 * both rings on again, ready for the next use.
 */
#include "minigames/board_arcade/flappydunk/DoubleRing.h"

#include "engine/scene/SceneObject.h"
#include "minigames/board_arcade/flappydunk/ObjectPool.h"

namespace FlappyDunk::SamoLD {

void DoubleRing::Update() {
    bool upGone = !ringUp || !ringUp->activeSelf();
    bool downGone = !ringDown || !ringDown->activeSelf();
    if (upGone && downGone && objectPool) objectPool->ReturnObjectToPool(gameObject());
}

void DoubleRing::OnDisable() {
    if (ringUp) ringUp->SetActive(true);
    if (ringDown) ringDown->SetActive(true);
}

}  // namespace FlappyDunk::SamoLD
