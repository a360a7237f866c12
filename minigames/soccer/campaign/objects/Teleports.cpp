/*
 * Moves objects between places in two ways. Teleportal listens to a separate trigger handler,
 * accepts balls known to the level's collision manager and sends them to its output.
 * PortalController receives its own trigger events, takes nearly anything, and shares a short rest
 * with its partner through the "SetAvailable" message so that an arrival is not sent straight
 * back.
 */
#include "minigames/soccer/campaign/objects/Teleports.h"

#include "engine/core/Engine.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "minigames/soccer/campaign/CollisionManager.h"
#include "minigames/soccer/campaign/Projectile.h"
#include "minigames/soccer/campaign/SingleLobbyManager.h"
#include "minigames/soccer/campaign/objects/EventHandlers.h"

namespace Pelican::VintorSoccer {

void Teleportal::Start() {
    engine::Ref<Teleportal> self(this);
    if (EventTriggerHandler* h = triggerHandler.get())
        token_ = h->OnEnterTrigger.Add([self](engine::Collider2D* other) {
            if (self) self->Enter(other);
        });
}

void Teleportal::OnDestroy() {
    if (EventTriggerHandler* h = triggerHandler.get()) h->OnEnterTrigger.Remove(token_);
}

void Teleportal::Enter(engine::Collider2D* other) {
    if (!isInit) {
        if (SingleLobbyManager* level = SingleLobbyManager::Instance())
            collisionManager = level->CollisionManager();
        isInit = true;
    }
    Projectile* ball = nullptr;
    if (!collisionManager || !collisionManager->TryGetValue(other, ball) || !output) return;
    engine::Rigidbody2D* body = ball->Rb();
    if (!body) return;
    // The velocity is saved, cleared for the move and given back afterwards, so the ball leaves
    // with the same speed and direction. Body and transform are both placed, which keeps them in
    // agreement.
    engine::Vector2 v = body->velocity();
    body->setVelocity({0, 0});
    engine::Vector3 at = output->transform()->position();
    body->setPosition({at.x, at.y});
    ball->transform()->setPosition({at.x, at.y, 0});
    body->setVelocity(v);
}

}  // namespace Pelican::VintorSoccer

void PortalController::Awake() {
    RegisterMessage("SetAvailable", [this](const engine::MessageValue& v) {
        // A message that carries no bool counts as true.
        const bool* flag = std::get_if<bool>(&v);
        SetAvailable(flag ? *flag : true);
    });
}

void PortalController::Update() {
    // With the default timer, a pass at 10.0 seconds reopens this end in the first Update after
    // 10.1.
    if (engine().time().time > lastTeleportTime + teleportTimer) isTeleported = false;
}

void PortalController::OnTriggerEnter2D(engine::Collider2D* other) {
    engine::SceneObject* object = other ? other->gameObject() : nullptr;
    if (!object || object->tag() == "Platform" || isTeleported || !teleportLocation) return;
    // Both ends are closed before the object moves; otherwise its arrival would fire the other
    // end's trigger and bring it back.
    isTeleported = true;
    lastTeleportTime = engine().time().time;
    engine::SendMessage(teleportLocation.get(), "SetAvailable", true);
    engine::Vector3 at = teleportLocation->transform()->position();
    engine::SceneObject* moved =
        other->attachedRigidbody() ? other->attachedRigidbody()->gameObject() : object;
    if (engine::Rigidbody2D* body = other->attachedRigidbody()) body->setPosition({at.x, at.y});
    moved->transform()->setPosition({at.x, at.y, moved->transform()->position().z});
}

void PortalController::SetAvailable(bool isAvailable) {
    // Despite the name, true closes this end: isTeleported blocks entry until the timer in Update
    // runs out.
    isTeleported = isAvailable;
    lastTeleportTime = engine().time().time;
}
