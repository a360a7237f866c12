/*
 * Plays the computer footballer's turn as timed steps on the turn manager. Aim and launch speed
 * are worked out first and kept in decision, a booster may then be switched on, and after an
 * aiming pause Shoot launches the ball from those stored values and reports the kick. Setup has to
 * come before the first turn, since it supplies the player to aim at and resets the accuracy
 * state.
 */
#include "minigames/soccer/pvp/Pvp_Enemy.h"

#include "core/data/PlayerDataManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/scene/Transform.h"
#include "minigames/soccer/hub/FeelManager.h"
#include "minigames/soccer/hub/SimpleLevelMenuManager.h"
#include "minigames/soccer/hub/SoundController.h"
#include "minigames/soccer/pvp/PvpProjectile.h"
#include "minigames/soccer/pvp/Pvp_Baller.h"
#include "minigames/soccer/pvp/Pvp_EnemyBoosterManager.h"
#include "minigames/soccer/pvp/Pvp_Player.h"
#include "minigames/soccer/pvp/Pvp_Sizer.h"
#include "minigames/soccer/pvp/Pvp_TurnManager.h"

namespace Pelican::VintorSoccer {

namespace {

FeelManager* EnemyFeel() {
    SimpleLevelMenuManager* hub = SimpleLevelMenuManager::Instance();
    return hub ? hub->FeelManager() : nullptr;
}

}  // namespace

engine::Vector3 Pvp_Enemy::ShootPoint() const {
    return baller ? baller->StartPos()->position() : transform()->position();
}

void Pvp_Enemy::SetCurrentBall(PvpProjectile* ball) {
    currentBall = ball;
}

// The wins passed here set the accuracy tier for the match, while the booster chance in
// EnemyAction reads the saved win count afresh each turn.
void Pvp_Enemy::Setup(Pvp_Player* target, int storedWins) {
    decision.StartMatch(storedWins);
    isDead = false;
    state = PlayerState::IDLE;
    isFacingRight = true;
    numberOfBoosterCanUse = 3;
    player = target;
    if (sizer) sizer->Init();
}

void Pvp_Enemy::CalculateShootInfo() {
    // Without a player the aim falls back to the world origin. Gravity goes in as a magnitude
    // because LaunchVelocity answers its cap for a negative value.
    engine::Vector3 target = player ? player->transform()->position() : engine::Vector3{};
    decision.CalculateShootInfo(ShootPoint(), target, engine::Physics2D::Get().gravity().magnitude(),
                                engine().random());
}

void Pvp_Enemy::EnemyAction(Pvp_TurnManager& turns, Pvp_EnemyBoosterManager& boosters) {
    // CurrentBall answers null from here until Shoot or SetCurrentBall stores a ball.
    currentBall.reset();
    // The steps run later, so those that use the enemy hold it through a Ref and test it first. tm
    // and bm are plain pointers and must outlive the routine.
    engine::Ref<Pvp_Enemy> self(this);
    Pvp_TurnManager* tm = &turns;
    Pvp_EnemyBoosterManager* bm = &boosters;
    turns.StartRoutine({
        {0.0f,
         [tm] {
             tm->StartCounting();
             engine::Log::Info("_ENEMY TURN NE");
         }},
        {1.0f,
         [self, bm] {
             if (!self) return;
             self->CalculateShootInfo();
             bm->CheckBooster();  // a booster that runs out marks this turn booster-free
         }},
        {0.5f,
         [self, tm, bm] {
             if (!self) return;
             bool used = false;
             if (self->isThisTurnDeactivateBooster) {
                 self->isThisTurnDeactivateBooster = false;
             } else {
                 Pelican::PlayerDataManager* data = Pelican::PlayerDataManager::Instance();
                 int wins = data ? data->GetNumberOfWinPvp() : 0;
                 TypePvpEnemyBooster type = TypePvpEnemyBooster::GROW_SIZE;
                 if (Pvp_EnemyDecision::IsUsingBooster(wins, bm->IsActivatingAnyBooster(),
                                                       self->engine().random(), type)) {
                     bm->ActivateBooster(type);
                     used = true;
                 }
             }
             float aimWait = self->engine().random().Range(1.0f, 1.5f);
             // The kick gets its own routine because its first delay depends on whether a booster
             // was just switched on. The empty step only keeps the aiming state up for aimWait
             // before Shoot.
             tm->StartRoutine({{used ? 0.5f : 0.0f,
                                [self] {
                                    if (!self) return;
                                    if (FeelManager* feel = EnemyFeel())
                                        feel->PlayFeedback(TypeFeedback::AIMING_CAMERA_SHAKE, true);
                                    self->state = PlayerState::AIMING;
                                }},
                               {aimWait, [] {}},
                               {0.0f, [self, tm] {
                                    if (self) self->Shoot(*tm);
                                }}});
         }},
    });
}

void Pvp_Enemy::Shoot(Pvp_TurnManager& turns) {
    currentBall = baller ? baller->ShootByVelocity(decision.direction, decision.currentVelocity) : nullptr;
    state = PlayerState::IDLE;
    if (FeelManager* feel = EnemyFeel()) feel->StopFeedback(TypeFeedback::AIMING_CAMERA_SHAKE);
    // The turn is reported as kicked even when there is no baller and currentBall is null.
    turns.OnKicked(TypeTurn::ENEMY);
    SoundController::Play(GameSound::BALL_KICK);
}

void Pvp_Enemy::CheckFlip() {
    if (isDead || !player) return;
    engine::Vector3 d = player->transform()->position() - transform()->position();
    float len = d.magnitude();
    // A player at the same spot or straight above gives u.x = 0, which counts as right. With the
    // player at x = -3 and the enemy at x = 2, u.x is negative, so a right-facing enemy flips once
    // and the second test then fails.
    engine::Vector3 u = len > 0.00001f ? d * (1.0f / len) : engine::Vector3{};
    if (isFacingRight && u.x < 0.0f) Flip();
    if (!isFacingRight && u.x >= 0.0f) Flip();
}

void Pvp_Enemy::Flip() {
    isFacingRight = !isFacingRight;
    if (baller) baller->Flip(isFacingRight);
}

}  // namespace Pelican::VintorSoccer
