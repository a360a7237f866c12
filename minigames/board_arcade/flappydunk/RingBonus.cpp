/*
 * Returns the pair to the pool and, on disabling, revives both rings, each with its own random
 * turn.
 */
#include "minigames/board_arcade/flappydunk/RingBonus.h"

#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "minigames/board_arcade/flappydunk/ObjectPool.h"

namespace FlappyDunk::SamoLD {

void RingBonus::Update() {
    bool feverGone = !ringFever || !ringFever->activeSelf();
    bool scoreGone = !ringScore || !ringScore->activeSelf();
    // Either ring gone is enough, unlike Lock, which waits for both of its parts; a ring not set
    // counts as gone.
    if ((feverGone || scoreGone) && objectPool) objectPool->ReturnObjectToPool(gameObject());
}

void RingBonus::OnDisable() {
    for (engine::SceneObject* ring : {ringFever.get(), ringScore.get()}) {
        if (!ring) continue;
        ring->SetActive(true);
        ring->transform()->setLocalRotation(
            engine::Quaternion::Euler(0, 0, engine().random().Range(0.0f, kMaxTurn)));
    }
}

}  // namespace FlappyDunk::SamoLD
