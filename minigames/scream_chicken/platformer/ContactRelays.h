#pragma once

#include <functional>

#include "engine/physics2d/Collision2D.h"
#include "engine/scene/Component.h"

namespace engine {
class Collider2D;
}

namespace Quillo::Minigame::HoriEndless {

// Hands the 2D triggers on its object to callbacks (each takes the other collider).
class TriggerEvent : public engine::Component {
public:
    std::function<void(engine::Collider2D*)> EnterTrigger2D;
    std::function<void(engine::Collider2D*)> ExitTrigger2D;

    void OnTriggerEnter2D(engine::Collider2D* other) override {
        if (EnterTrigger2D) EnterTrigger2D(other);
    }
    void OnTriggerExit2D(engine::Collider2D* other) override {
        if (ExitTrigger2D) ExitTrigger2D(other);
    }
};

// Hands the 2D collisions on its object to callbacks.
class CollideEvent : public engine::Component {
public:
    std::function<void(const engine::Collision2D&)> OnEnterCollide;
    std::function<void(const engine::Collision2D&)> OnExitCollide;

    void OnCollisionEnter2D(const engine::Collision2D& c) override {
        if (OnEnterCollide) OnEnterCollide(c);
    }
    void OnCollisionExit2D(const engine::Collision2D& c) override {
        if (OnExitCollide) OnExitCollide(c);
    }
};

}  // namespace Quillo::Minigame::HoriEndless
