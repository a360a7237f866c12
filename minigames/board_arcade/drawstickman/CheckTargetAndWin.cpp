/*
 * Ends a level when something enters a trigger zone: the goal answers to the target's tag, a
 * hazard to the hand's layer. Both leave a burst, set their flag in GameManager, play a sound and
 * report the result. Both zones test both flags first, so whichever fires first decides the level
 * and later contacts are ignored.
 */
#include "minigames/board_arcade/drawstickman/CheckTargetAndWin.h"

#include "core/kits/horse_racing/SoundManager.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Layers.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "minigames/board_arcade/drawstickman/GameManager.h"
#include "minigames/board_arcade/drawstickman/HandController.h"
#include "minigames/board_arcade/drawstickman/TargetController.h"

namespace DrawStickMan::SamoLD {

namespace {

using MiniGame::HorseRacing::SoundEffect;

// Puts the burst beside the zone, under the same parent, at the point of the other collider
// nearest the zone's position: for a zone at (0, 0) and a circle of radius 1 at (3, 0) that is (2,
// 0). Null when no maker is set or it makes nothing.
engine::SceneObject* Spawn(const std::function<engine::SceneObject*(engine::Transform*)>& make,
                           engine::Component* at, engine::Collider2D* other) {
    if (!make) return nullptr;
    engine::SceneObject* fx = make(at->transform()->parent());
    if (!fx) return nullptr;
    engine::Vector2 p = other->ClosestPoint({at->transform()->position().x, at->transform()->position().y});
    fx->transform()->setPosition({p.x, p.y, 0});
    fx->transform()->setRotation(engine::Quaternion());
    return fx;
}

// Looks on the object, then below it, then up through its parents, since the collider that touched
// may not sit on the object with the body.
engine::Rigidbody2D* BodyOf(engine::SceneObject* o) {
    if (auto* rb = o->GetComponent<engine::Rigidbody2D>()) return rb;
    if (auto* rb = o->GetComponentInChildren<engine::Rigidbody2D>()) return rb;
    for (engine::SceneObject* p = o->parentObject(); p; p = p->parentObject())
        if (auto* rb = p->GetComponent<engine::Rigidbody2D>()) return rb;
    return nullptr;
}

}  // namespace

void CheckTargetAndWin::OnTriggerEnter2D(engine::Collider2D* other) {
    GameManager* gm = GameManager::Instance();
    if (!gm || !other || !other->gameObject()->CompareTag(TargetController::kTag) || gm->isWin || gm->isLose)
        return;
    spawned = Spawn(succesSpawn, this, other);
    gm->isWin = true;
    MiniGame::HorseRacing::SoundManager::PlaySound(SoundEffect::CorrectSound);
    gm->WinGame();
}

void LosingArena::OnTriggerEnter2D(engine::Collider2D* other) {
    GameManager* gm = GameManager::Instance();
    if (!gm || !other || gm->isWin || gm->isLose) return;
    if (other->gameObject()->layer() != engine::Layers::NameToLayer(HandController::kLayer)) return;
    // A static body is not moved by forces or velocity, so what hit the hazard stops there.
    if (engine::Rigidbody2D* body = BodyOf(other->gameObject()))
        body->setBodyType(engine::RigidbodyType2D::Static);
    spawned = Spawn(failSpawn, this, other);
    gm->isLose = true;
    MiniGame::HorseRacing::SoundManager::PlaySound(SoundEffect::WrongSound);
    gm->LoseGame();
}

}  // namespace DrawStickMan::SamoLD
