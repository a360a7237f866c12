/*
 * Turns trigger contacts on the cat and on the band around the screen into game events, judged by
 * the tag of the object that owns the collider. A hazard touching the cat ends a running game. One
 * reaching the band is destroyed and struck off the current level's count, while a VatChan object
 * is destroyed without counting.
 */
#include "minigames/pets_music/save_cat/SaveCatTriggers.h"

#include "engine/core/Engine.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "minigames/pets_music/save_cat/GameManagerSaveCat.h"
#include "minigames/pets_music/save_cat/LevelController.h"

namespace Minigame::SaveTheCat {

namespace {
// The object a collider belongs to as a whole: its body's object when it has one.
engine::SceneObject* Owner(engine::Collider2D* c) {
    if (engine::Rigidbody2D* body = c->attachedRigidbody()) return body->gameObject();
    return c->gameObject();
}
}  // namespace

void CatCharacter::OnTriggerEnter2D(engine::Collider2D* other) {
    GameManagerSaveCat* game = GameManagerSaveCat::Instance;
    if (!other || !game || game->IsGameOver() || !Owner(other)->CompareTag("Obstacle")) return;
    game->TriggerGameOver();
}

void KillZone::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other) return;
    engine::SceneObject* owner = Owner(other);
    if (owner->CompareTag("Obstacle")) {
        GameManagerSaveCat* game = GameManagerSaveCat::Instance;
        engine().Destroy(owner);
        // The hazard is destroyed even when there is no manager or level to count it out.
        if (game && game->currentLevelInstance) game->currentLevelInstance->UnregisterHazard();
    } else if (owner->CompareTag("VatChan")) {
        engine().Destroy(owner);
    }
}

}  // namespace Minigame::SaveTheCat
