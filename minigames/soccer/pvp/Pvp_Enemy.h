#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "minigames/soccer/campaign/PlayerState.h"
#include "minigames/soccer/pvp/Pvp_EnemyDecision.h"

class PvpProjectile;

namespace Pelican::VintorSoccer {

class Pvp_Baller;
class Pvp_EnemyBoosterManager;
class Pvp_Player;
class Pvp_Sizer;
class Pvp_TurnManager;

// The computer footballer on the field: in its turn it aims (at the player kicker or beside it), may
// switch on a booster, and kicks with the speed that carries the ball to the aimed point.
class Pvp_Enemy : public engine::Component {
public:
    engine::Ref<Pvp_Sizer> sizer;
    engine::Ref<Pvp_Baller> baller;
    Pvp_EnemyDecision decision;
    PlayerState state = PlayerState::IDLE;
    engine::Ref<Pvp_Player> player;
    bool isDead = false;
    bool isFacingRight = true;
    int numberOfBoosterCanUse = 3;
    bool isThisTurnDeactivateBooster = false;
    engine::Ref<PvpProjectile> currentBall;

    PlayerState AnimState() const { return state; }
    PvpProjectile* CurrentBall() const { return currentBall.get(); }
    Pvp_Baller* Baller() const { return baller.get(); }
    Pvp_Sizer* Sizer() const { return sizer.get(); }
    engine::Vector3 ShootPoint() const;
    void SetCurrentBall(PvpProjectile* ball);

    // A new match: the player kicker to aim at, the stored wins for the accuracy tier, the kick and size set
    // up.
    void Setup(Pvp_Player* target, int storedWins);
    void CalculateShootInfo();
    // The turn routine, run on the turn manager so that a match time-out stops it.
    void EnemyAction(Pvp_TurnManager& turns, Pvp_EnemyBoosterManager& boosters);
    void Shoot(Pvp_TurnManager& turns);
    void CheckFlip();
    void Flip();
};

}  // namespace Pelican::VintorSoccer
