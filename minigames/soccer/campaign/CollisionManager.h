/*
 * Maps ball colliders to their balls, so that trigger code can ask whether the thing that touched
 * it is a ball and get hold of it.
 */
#pragma once

#include <map>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Collider2D;
}
class Projectile;

namespace Pelican::VintorSoccer {

// The level's ball registry: the goal, keys and teleports recognise a ball by its collider here.
class CollisionManager : public engine::Component {
public:
    std::map<const engine::Collider2D*, engine::Ref<Projectile>> dictExistProjectile;

    void Init() { dictExistProjectile.clear(); }
    // Adding a collider that is already listed replaces its ball.
    void AddProjectile(const engine::Collider2D* key, Projectile* value) { dictExistProjectile[key] = value; }
    void RemoveProjectile(const engine::Collider2D* key) { dictExistProjectile.erase(key); }
    bool TryGetValue(const engine::Collider2D* key, Projectile*& out) const {
        auto it = dictExistProjectile.find(key);
        // An entry whose ball has been destroyed counts as missing, and `out` then keeps the
        // caller's value.
        if (it == dictExistProjectile.end() || !it->second) return false;
        out = it->second.get();
        return true;
    }
    bool Contains(const engine::Collider2D* key) const {
        Projectile* ball = nullptr;
        return TryGetValue(key, ball);
    }
};

}  // namespace Pelican::VintorSoccer
