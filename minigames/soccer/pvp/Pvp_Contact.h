#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Rigidbody2D;
}

namespace Pelican::VintorSoccer {

class PvpCollisionHandler;

// On a kicker's body: a match ball that hits it never pushes it.
class Pvp_Contact : public engine::Component {
public:
    engine::Ref<PvpCollisionHandler> collisionHandler;
    engine::Ref<engine::Rigidbody2D> rigidbody2D;

    engine::Rigidbody2D* Rigidbody2D() const { return rigidbody2D.get(); }
    void Init(PvpCollisionHandler* registry) { collisionHandler = registry; }
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
};

}  // namespace Pelican::VintorSoccer
