#pragma once

#include <map>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Collider2D;
}
class PvpProjectile;

namespace Pelican::VintorSoccer {

// The match's ball registry: tells a kicked ball's collider from any other, in one lookup.
class PvpCollisionHandler : public engine::Component {
public:
    std::map<const engine::Collider2D*, engine::Ref<PvpProjectile>> dictBall;

    void Init() { dictBall.clear(); }
    // A collider that is already registered is refused with a logged error.
    void AddBall(const engine::Collider2D* collider, PvpProjectile* ball);
    void RemoveBall(const engine::Collider2D* collider) { dictBall.erase(collider); }
    bool TryGetValue(const engine::Collider2D* collider, PvpProjectile*& ball) const;
    bool Contains(const engine::Collider2D* collider) const {
        PvpProjectile* ball = nullptr;
        return TryGetValue(collider, ball);
    }
};

}  // namespace Pelican::VintorSoccer
