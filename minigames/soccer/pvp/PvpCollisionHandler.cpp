/*
 * Maps ball colliders to their projectiles and answers lookups with null for a collider it does
 * not know.
 */
#include "minigames/soccer/pvp/PvpCollisionHandler.h"

#include "engine/core/Log.h"
#include "minigames/soccer/pvp/PvpProjectile.h"

namespace Pelican::VintorSoccer {

void PvpCollisionHandler::AddBall(const engine::Collider2D* collider, PvpProjectile* ball) {
    if (!collider || !ball) return;
    // On a duplicate key emplace changes nothing, so the ball registered first stays.
    if (!dictBall.emplace(collider, ball).second)
        engine::Log::Error("[PvpCollisionHandler] this ball is already registered.");
}

bool PvpCollisionHandler::TryGetValue(const engine::Collider2D* collider, PvpProjectile*& ball) const {
    auto it = dictBall.find(collider);
    // An entry whose reference has become empty also gives null and so counts as not found.
    ball = it == dictBall.end() ? nullptr : it->second.get();
    return ball != nullptr;
}

}  // namespace Pelican::VintorSoccer
