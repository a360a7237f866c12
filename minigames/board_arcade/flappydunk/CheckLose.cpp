/*
 * Reports a touch to the game manager as a hit, from a trigger or a solid collision. Both paths
 * ignore touches while isCollide or isLose is set, so one crash does not count twice.
 */
#include "minigames/board_arcade/flappydunk/CheckLose.h"

#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/scene/SceneObject.h"
#include "minigames/board_arcade/flappydunk/GameManager.h"
#include "minigames/board_arcade/flappydunk/ObjectPool.h"
#include "minigames/board_arcade/flappydunk/SpriteController.h"

namespace FlappyDunk::SamoLD {

void CheckLose::OnTriggerEnter2D(engine::Collider2D* other) {
    GameManager* gm = GameManager::instance.get();
    if (!gm || !other || gm->isCollide || gm->isLose) return;
    gm->TakeHit();
    // The piece that was hit leaves the course.
    for (engine::SceneObject* o = other->gameObject(); o; o = o->parentObject()) {
        // The collider may sit on a child, such as a saw, so the walk goes up to the piece's root
        // and returns the whole piece.
        if (o->GetComponent<SpriteController>()) {
            if (objectPool) objectPool->ReturnObjectToPool(o);
            break;
        }
    }
}

void CheckLose::OnCollisionEnter2D(const engine::Collision2D& collision) {
    GameManager* gm = GameManager::instance.get();
    if (!gm || !collision.gameObject || !collision.gameObject->CompareTag(kBallTag)) return;
    if (gm->isCollide || gm->isLose) return;
    gm->TakeHit();
}

}  // namespace FlappyDunk::SamoLD
