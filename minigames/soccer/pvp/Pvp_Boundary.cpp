/*
 * Passes a collider's exit from the trigger on to the turn manager, but only when the match's
 * collision registry knows it as a ball.
 */
#include "minigames/soccer/pvp/Pvp_Boundary.h"

#include "minigames/soccer/pvp/PvpCollisionHandler.h"
#include "minigames/soccer/pvp/PvpGameplayManager.h"

namespace Pelican::VintorSoccer {

void Pvp_Boundary::OnTriggerExit2D(engine::Collider2D* other) {
    PvpGameplayManager* match = PvpGameplayManager::Instance();
    if (!match || !match->CollisionHandler() || !match->CollisionHandler()->Contains(other)) return;
    match->TurnManager().OnBallLeftField();
}

}  // namespace Pelican::VintorSoccer
