/*
 * Passes each trigger contact on to ElasticManager by the tag of the object met. The tags are
 * tested one by one, and without a manager the contact is ignored.
 */
#include "minigames/challenge/elastic/PlayerCheck.h"

#include "engine/physics3d/Collider3D.h"
#include "engine/scene/SceneObject.h"
#include "minigames/challenge/elastic/ElasticManager.h"
#include "minigames/challenge/elastic/UIMicCar.h"

namespace Challenge::Elastic {

void PlayerCheck::OnTriggerEnter(engine::Collider3D* other) {
    ElasticManager* m = ElasticManager::Ins.get();
    if (!other || !m) return;
    engine::SceneObject* o = other->gameObject();
    if (o->CompareTag("BoxCheckItem")) m->KnockBack();
    if (o->CompareTag("Finish")) m->WinGame();
    if (o->CompareTag("Missile") && m->uIMicCar) m->uIMicCar->ChangeTut2();
    if (o->CompareTag("Wall")) m->GoRevive();
}

}  // namespace Challenge::Elastic
