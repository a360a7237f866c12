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

// The rival's two boosters; each lasts `turnLifetime` of the rival's turns, counted down at the start of
// every rival turn. The turn in which one runs out uses no booster.
class Pvp_EnemyTurnBooster : public Booster {
public:
    int turnLifetime = 3;
    int currentTurn = 0;

    void Start() override { turnLifetime = 3; }
    void ActivateBooster() override;
    void CheckLifetime() override;
    bool IsActive() const override { return isActivating; }

protected:
    virtual void Apply() = 0;   // the booster's effect comes on
    virtual void Remove() = 0;  // and goes
};

// The rival grows one size (up to LONG); back to SHORT when it ends.
class Pvp_GrowSizeEnemyBooster : public Pvp_EnemyTurnBooster {
public:
    Pvp_GrowSizeEnemyBooster() { typeBooster = TypeBooster::PVP_GROW_SIZE; }
    void DeactivateBooster() override;

protected:
    void Apply() override;
    void Remove() override;
};

// The rival's own goal shrinks while it lasts.
class Pvp_ShrinkGoalEnemyBooster : public Pvp_EnemyTurnBooster {
public:
    Pvp_ShrinkGoalEnemyBooster() { typeBooster = TypeBooster::PVP_SHRINK_GOAL; }
    void DeactivateBooster() override;

protected:
    void Apply() override;
    void Remove() override;
};

// The turn counts of both match boosters.
const D_BoosterConfig& PvpBoosterConfig();

}  // namespace Pelican::VintorSoccer
