#pragma once

#include "engine/core/Event.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/scene/Component.h"

namespace Pelican::VintorSoccer {

// Raises its event when the object's collider starts touching another.
class EventCollideHandler : public engine::Component {
public:
    engine::Event<const engine::Collision2D&> OnEnterCollision;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override {
        OnEnterCollision.Invoke(collision);
    }
};

// Raises its event with the collider that enters the object's trigger.
class EventTriggerHandler : public engine::Component {
public:
    engine::Event<engine::Collider2D*> OnEnterTrigger;
    void OnTriggerEnter2D(engine::Collider2D* other) override { OnEnterTrigger.Invoke(other); }
};

}  // namespace Pelican::VintorSoccer
