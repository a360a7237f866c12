/*
 * Zeroes the kicker body's velocity when a registered ball strikes it, which cancels the push;
 * without a registry from Init, or for other colliders, nothing changes.
 */
#include "minigames/soccer/pvp/Pvp_Contact.h"

#include "engine/physics2d/Collision2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "minigames/soccer/pvp/PvpCollisionHandler.h"

namespace Pelican::VintorSoccer {

void Pvp_Contact::OnCollisionEnter2D(const engine::Collision2D& collision) {
    PvpCollisionHandler* registry = collisionHandler.get();
    if (!registry || !registry->Contains(collision.collider)) return;
    if (engine::Rigidbody2D* body = rigidbody2D.get()) body->setVelocity({0, 0});
}

}  // namespace Pelican::VintorSoccer
