#pragma once

#include "minigames/soccer/campaign/BoosterManager.h"

namespace Pelican::VintorSoccer {

// The player's two match boosters; each lasts `turnLifetime` of the player's turns, counted down at the
// start of every player turn.
class PvpTurnBooster : public Booster {
public:
    int turnLifetime = 3;
    int currentTurn = 0;

    void Start() override;
    void CheckLifetime() override;
    bool IsActive() const override { return isActivating; }
};

// One size larger per use (up to LONG); back to SHORT when it ends.
class GrowSizeBooster : public PvpTurnBooster {
public:
    GrowSizeBooster() { typeBooster = TypeBooster::PVP_GROW_SIZE; }
    void ActivateBooster() override;
    void DeactivateBooster() override;
    bool IsActive() const override;
};

// The player's goal shrinks while it lasts.
class ShrinkGoalBooster : public PvpTurnBooster {
public:
    ShrinkGoalBooster() { typeBooster = TypeBooster::PVP_SHRINK_GOAL; }
    void ActivateBooster() override;
    void DeactivateBooster() override;
};

// The turn counts of both match boosters.
const D_BoosterConfig& PvpBoosterConfig();

}  // namespace Pelican::VintorSoccer
