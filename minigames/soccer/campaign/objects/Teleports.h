#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/MessageReceiver.h"
#include "engine/scene/Object.h"

namespace engine {
class SceneObject;
}

namespace Pelican::VintorSoccer {

class CollisionManager;
class EventTriggerHandler;

// A one-way teleport: a ball entering its trigger comes out at `output` with the speed it had.
class Teleportal : public engine::Component {
public:
    engine::Ref<EventTriggerHandler> triggerHandler;
    engine::Ref<engine::SceneObject> output;
    engine::Ref<CollisionManager> collisionManager;
    bool isInit = false;

    void Start() override;
    void OnDestroy() override;

private:
    void Enter(engine::Collider2D* other);
    uint64_t token_ = 0;
};

}  // namespace Pelican::VintorSoccer

// One end of a portal pair: anything but the ground is moved to the other end, and both ends rest for
// `teleportTimer` seconds after a pass.
class PortalController : public engine::Component, public engine::MessageReceiver {
public:
    float teleportTimer = 0.1f;
    double lastTeleportTime = 0.0;
    bool isTeleported = false;
    engine::Ref<engine::SceneObject> teleportLocation;

    void Awake() override;
    void Start() override { isTeleported = false; }
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void SetAvailable(bool isAvailable);
};
