/*
 * Gives each side of the turn-based match two timed boosters, one that enlarges its kicker and one
 * that shrinks its own goal. Activation fills a turn counter and applies the effect through the
 * live match; each CheckLifetime call takes one turn off and deactivates the booster at zero. The
 * player's boosters take their duration from a config in Start, while the rival's set three turns
 * on activation. Kickers and goals are looked up through the match singleton when needed, and a
 * missing one is skipped.
 */
#include "minigames/soccer/pvp/PvpBoosters.h"

#include "engine/core/Log.h"
#include "minigames/soccer/hub/SoundController.h"
#include "minigames/soccer/pvp/PvpGameplayManager.h"
#include "minigames/soccer/pvp/Pvp_Enemy.h"
#include "minigames/soccer/pvp/Pvp_Goal.h"
#include "minigames/soccer/pvp/Pvp_Player.h"
#include "minigames/soccer/pvp/Pvp_Sizer.h"

namespace Pelican::VintorSoccer {

namespace {

// Null when there is no match or no player, which callers treat as nothing to resize.
Pvp_Sizer* PlayerSizer() {
    PvpGameplayManager* match = PvpGameplayManager::Instance();
    return match && match->player ? match->player->Sizer() : nullptr;
}

}  // namespace

const D_BoosterConfig& PvpBoosterConfig() {
    static const D_BoosterConfig config = [] {
        D_BoosterConfig c;
        c.dictBoosterConfig[TypeBooster::PVP_GROW_SIZE] = {true, 3};
        c.dictBoosterConfig[TypeBooster::PVP_SHRINK_GOAL] = {true, 3};
        return c;
    }();
    return config;
}

void PvpTurnBooster::Start() {
    // A config assigned to the booster wins over the built-in table.
    const D_BoosterConfig* config = dataBoosterConfig ? dataBoosterConfig : &PvpBoosterConfig();
    auto it = config->dictBoosterConfig.find(typeBooster);
    // A booster the table lacks keeps the default lifetime of 3.
    if (it == config->dictBoosterConfig.end()) {
        engine::Log::Error("[PvpTurnBooster] no turn count for this booster.");
        return;
    }
    turnLifetime = it->second.turnLifetime;
}

void PvpTurnBooster::CheckLifetime() {
    if (!isActivating) return;
    --currentTurn;
    // With a lifetime of 3 the count goes 3, 2, 1, 0, so the third check after activation ends the
    // booster.
    if (currentTurn <= 0) DeactivateBooster();
}

void GrowSizeBooster::ActivateBooster() {
    Pvp_Sizer* sizer = PlayerSizer();
    // There is no size above LONG. Returning before the counter is touched also leaves a running
    // countdown as it is.
    if (!sizer || sizer->CurrentTypeSize() == TypeSize::LONG) return;
    isActivating = true;
    // Using it again below LONG refills the full count and does not add to what is left.
    currentTurn = turnLifetime;
    sizer->ChangeType(static_cast<TypeSize>(static_cast<int>(sizer->CurrentTypeSize()) + 1));
    SoundController::Play(GameSound::BOOSTER_UPSIZE);
}

void GrowSizeBooster::DeactivateBooster() {
    isActivating = false;
    // Goes straight to SHORT, however many uses enlarged the kicker.
    if (Pvp_Sizer* sizer = PlayerSizer()) sizer->ChangeType(TypeSize::SHORT);
    SoundController::Play(GameSound::BOOSTER_SHRINKSIZE);
}

// Judged by size and not by isActivating: below LONG the booster does not count as active, even
// while its countdown runs.
bool GrowSizeBooster::IsActive() const {
    Pvp_Sizer* sizer = PlayerSizer();
    return sizer && sizer->CurrentTypeSize() == TypeSize::LONG;
}

void ShrinkGoalBooster::ActivateBooster() {
    PvpGameplayManager* match = PvpGameplayManager::Instance();
    // Without a goal the booster is not marked active, so no countdown starts.
    if (!match || !match->playerGoal) return;
    isActivating = true;
    currentTurn = turnLifetime;
    match->playerGoal->Shrink();
}

void ShrinkGoalBooster::DeactivateBooster() {
    isActivating = false;
    PvpGameplayManager* match = PvpGameplayManager::Instance();
    if (match && match->playerGoal) match->playerGoal->BackToNormal();
}

// The countdown starts before Apply and does not depend on it, so it runs even if Apply finds
// nothing to change.
void Pvp_EnemyTurnBooster::ActivateBooster() {
    isActivating = true;
    turnLifetime = 3;
    currentTurn = turnLifetime;
    Apply();
}

void Pvp_EnemyTurnBooster::CheckLifetime() {
    if (!isActivating) return;
    --currentTurn;
    if (currentTurn > 0) return;
    DeactivateBooster();
    PvpGameplayManager* match = PvpGameplayManager::Instance();
    // Set only when the turns run out, which marks this rival turn as one without a booster.
    if (match && match->enemy) match->enemy->isThisTurnDeactivateBooster = true;
}

void Pvp_GrowSizeEnemyBooster::Apply() {
    PvpGameplayManager* match = PvpGameplayManager::Instance();
    if (Pvp_Sizer* sizer = match && match->enemy ? match->enemy->Sizer() : nullptr)
        if (sizer->CurrentTypeSize() != TypeSize::LONG)
            sizer->ChangeType(static_cast<TypeSize>(static_cast<int>(sizer->CurrentTypeSize()) + 1));
    SoundController::Play(GameSound::BOOSTER_UPSIZE);
}

void Pvp_GrowSizeEnemyBooster::DeactivateBooster() {
    isActivating = false;
    Remove();
}

void Pvp_GrowSizeEnemyBooster::Remove() {
    PvpGameplayManager* match = PvpGameplayManager::Instance();
    if (Pvp_Sizer* sizer = match && match->enemy ? match->enemy->Sizer() : nullptr)
        sizer->ChangeType(TypeSize::SHORT);
    SoundController::Play(GameSound::BOOSTER_SHRINKSIZE);
}

void Pvp_ShrinkGoalEnemyBooster::Apply() {
    PvpGameplayManager* match = PvpGameplayManager::Instance();
    if (match && match->enemyGoal) match->enemyGoal->Shrink();
}

void Pvp_ShrinkGoalEnemyBooster::DeactivateBooster() {
    isActivating = false;
    Remove();
}

void Pvp_ShrinkGoalEnemyBooster::Remove() {
    PvpGameplayManager* match = PvpGameplayManager::Instance();
    if (match && match->enemyGoal) match->enemyGoal->BackToNormal();
}

}  // namespace Pelican::VintorSoccer
