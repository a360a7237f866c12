/*
 * Runs a match as a cycle of turns: a kick moves PLAYER or ENEMY to WAIT, the ball's end moves
 * WAIT to EMPTY, and HandOver gives the turn to the side that did not kick last. Init must come
 * before InitializeTurn, since it supplies the hooks and starts the match clock. After that
 * UpdateInGame advances the timed routines, the current turn and both clocks. Turn changes go
 * through ChangeTurn, which calls the exit and enter handlers, and prevTurn remembers the last
 * kicker across the pauses.
 */
#include "minigames/soccer/pvp/Pvp_TurnManager.h"

#include <utility>

#include "minigames/soccer/pvp/Pvp_Secretary.h"

namespace Pelican::VintorSoccer {

namespace {
constexpr float kWarningBeforeEnd = 3.0f;
constexpr float kMinWait = 1.0f;
constexpr float kRestSpeed = 0.01f;
constexpr float kRollBackSpeed = 0.5f;
constexpr float kRemovalPause = 0.5f;
constexpr float kOutOfFieldPause = 1.5f;
}  // namespace

bool CheckIfEndWaitTurn(TypeTurn prevTurn, engine::Vector3 velocity, float waitElapsed, float waitMaxTime) {
    float speed = velocity.magnitude();
    // Starts true, so a prevTurn that names neither side ends the wait at 1 second. After a PLAYER
    // kick, a velocity of (-0.3, 0) counts as rolling back and ends it too, while (-0.8, 0) is
    // still too fast.
    bool rollingBack = true;
    if (prevTurn == TypeTurn::ENEMY) rollingBack = velocity.x > 0.0f && speed <= kRollBackSpeed;
    if (prevTurn == TypeTurn::PLAYER) rollingBack = velocity.x < 0.0f && speed <= kRollBackSpeed;
    if (waitElapsed >= waitMaxTime) return true;
    if (waitElapsed < kMinWait) return false;
    return speed <= kRestSpeed || rollingBack;
}

void Pvp_TurnManager::Init(Pvp_Secretary* keeper, float matchSeconds, Hooks h) {
    secretary = keeper;
    hooks = std::move(h);
    timeEachMatch = matchSeconds;
    matchTimer = 0.0f;
    isMatchCounting = true;
    isInit = true;
    matchOver = false;
}

// Enters the first turn without calling exit handlers, as no turn is being left.
void Pvp_TurnManager::InitializeTurn(TypeTurn t) {
    prevTurn = TypeTurn::PLAYER;
    currentTurn = t;
    TurnEnter(t);
}

void Pvp_TurnManager::ChangeTurn(TypeTurn t) {
    // Once the match is over only the idle turn may follow.
    if (matchOver && t != TypeTurn::EMPTY) return;
    isTransitioning = true;
    TypeTurn leaving = currentTurn;
    if (leaving == TypeTurn::PLAYER || leaving == TypeTurn::ENEMY) StopCounting();
    if (leaving == TypeTurn::WAIT) waitTurnElapsedTime = 0.0f;
    // Exit handlers run while currentTurn still names the turn being left; enter handlers already
    // see the new one.
    for (auto& handler : OnTurnExit) handler(leaving);
    currentTurn = t;
    TurnEnter(t);
    isTransitioning = false;
}

void Pvp_TurnManager::TurnEnter(TypeTurn t) {
    if (t == TypeTurn::PLAYER || t == TypeTurn::ENEMY) {
        // A kick late in the previous turn must not silence this turn's warning.
        isWarningSound = false;
    }
    // The player's turn clock waits for the camera: TurnUpdate calls StartCounting once its speed
    // has dropped to cameraArrivedSpeed.
    if (t == TypeTurn::PLAYER) isCamMoving = true;
    if (t == TypeTurn::WAIT) waitTurnElapsedTime = 0.0f;
    for (auto& handler : OnTurnEnter) handler(t);
}

void Pvp_TurnManager::StartCounting() {
    turnTimer = 0.0f;
    isCounting = true;
}

void Pvp_TurnManager::StopCounting() {
    turnTimer = 0.0f;
    isCounting = false;
}

void Pvp_TurnManager::UpdateInGame(float dt) {
    // Routines go first, so a hand-over due now is already in force when the turn is updated
    // below.
    UpdateRoutines(dt);
    if (isTransitioning) return;
    TypeTurn t = currentTurn;
    TurnUpdate(t, dt);
    for (auto& handler : OnTurnUpdate) handler(t);
    UpdateTimer(dt);
}

void Pvp_TurnManager::TurnUpdate(TypeTurn t, float dt) {
    if (t == TypeTurn::PLAYER && isCamMoving) {
        float speed = hooks.cameraSpeed ? hooks.cameraSpeed() : 0.0f;
        if (speed <= cameraArrivedSpeed) {
            isCamMoving = false;
            StartCounting();
            if (hooks.onCameraArrived) hooks.onCameraArrived();
        }
    } else if (t == TypeTurn::WAIT) {
        waitTurnElapsedTime += dt;
        engine::Vector3 v = hooks.ballVelocity ? hooks.ballVelocity() : engine::Vector3{};
        if (CheckIfEndWaitTurn(prevTurn, v, waitTurnElapsedTime, waitTurnMaxTime)) {
            waitTurnElapsedTime = 0.0f;
            // ChangeTurn leaves routines alone, so the removal queued here carries on through the
            // EMPTY turn.
            BallDespawnAction();
            ChangeTurn(TypeTurn::EMPTY);
        }
    }
}

void Pvp_TurnManager::UpdateTimer(float dt) {
    UpdateMatchTimer(dt);
    if (matchOver || !isCounting) return;
    turnTimer += dt;
    // With 20 seconds per turn the warning plays once, at 17.
    if (!isWarningSound && turnTimer >= timeEachTurn - kWarningBeforeEnd) {
        isWarningSound = true;
        if (hooks.playWarning) hooks.playWarning();
    }
    if (turnTimer < timeEachTurn) return;
    turnTimer = 0.0f;
    isWarningSound = false;
    if (currentTurn == TypeTurn::ENEMY) {
        if (hooks.stopKicker) hooks.stopKicker(TypeTurn::ENEMY);
        if (hooks.playWhistle) hooks.playWhistle();
        ChangeTurn(TypeTurn::PLAYER);
    } else if (currentTurn == TypeTurn::PLAYER) {
        bool launched = hooks.releaseHeldAim && hooks.releaseHeldAim();
        if (launched) {
            // The release may already have reported the kick and begun the wait; a second OnKicked
            // would leave and enter WAIT again.
            if (currentTurn != TypeTurn::WAIT) OnKicked(TypeTurn::PLAYER);
        } else {
            if (hooks.stopKicker) hooks.stopKicker(TypeTurn::PLAYER);
            if (hooks.playWhistle) hooks.playWhistle();
            ChangeTurn(TypeTurn::ENEMY);
        }
    }
}

void Pvp_TurnManager::UpdateMatchTimer(float dt) {
    if (!isInit || !isMatchCounting || matchOver) return;
    matchTimer += dt;
    if (matchTimer < timeEachMatch) return;
    matchTimer = 0.0f;
    switch (currentTurn) {
        case TypeTurn::ENEMY:
            StopAllRoutines();
            if (hooks.stopKicker) hooks.stopKicker(TypeTurn::ENEMY);
            break;
        case TypeTurn::PLAYER: {
            // A ball launched by the released aim does not keep the match going: it goes as in the wait.
            bool launched = hooks.releaseHeldAim && hooks.releaseHeldAim();
            if (launched) {
                prevTurn = TypeTurn::PLAYER;
                if (hooks.removeBallInPlay) hooks.removeBallInPlay();
            }
            if (hooks.stopKicker) hooks.stopKicker(TypeTurn::PLAYER);
            break;
        }
        case TypeTurn::WAIT:
            if (hooks.removeBallInPlay) hooks.removeBallInPlay();
            break;
        case TypeTurn::EMPTY:
            break;
    }
    // The order matters: ChangeTurn runs while the match is still open, and EndMatch comes before
    // the endgame hook, so a ResumeMatch called from that hook is not undone afterwards.
    ChangeTurn(TypeTurn::EMPTY);
    EndMatch();
    if (hooks.endgame) hooks.endgame(secretary != nullptr ? secretary->DecideResult() : LevelResult::Failed);
}

void Pvp_TurnManager::OnKicked(TypeTurn side) {
    if (matchOver) return;
    prevTurn = side;
    ChangeTurn(TypeTurn::WAIT);
}

void Pvp_TurnManager::OnBallLeftField() {
    if (matchOver || currentTurn != TypeTurn::WAIT) return;
    // Leaving WAIT first means that a second report of the ball leaving, even one made during its
    // removal, fails the check above.
    ChangeTurn(TypeTurn::EMPTY);
    if (hooks.removeBallInPlay) hooks.removeBallInPlay();
    StartRoutine({{kOutOfFieldPause, [this] { HandOver(); }}});
}

void Pvp_TurnManager::OnGoal(::Owner goalOwner) {
    if (matchOver) return;
    // The match clock stands still until AfterGoalCelebration resumes it, so the celebration costs
    // no match time.
    PauseMatchCouting();
    if (secretary != nullptr) {
        secretary->IncreaseScore(goalOwner == ::Owner::PLAYER ? ::Owner::ENEMY : ::Owner::PLAYER, 1);
    }
    ChangeTurn(TypeTurn::EMPTY);
}

void Pvp_TurnManager::AfterGoalCelebration() {
    if (matchOver) return;
    if (secretary != nullptr && secretary->CheckIfPlayerWin()) {
        EndMatch();
        if (hooks.endgame) hooks.endgame(LevelResult::Win);
        return;
    }
    if (secretary != nullptr && secretary->CheckIfPlayerLose()) {
        EndMatch();
        if (hooks.endgame) hooks.endgame(LevelResult::Lose);
        return;
    }
    HandOver();
    ResumeMatchCounting();
}

void Pvp_TurnManager::EndMatch() {
    matchOver = true;
    StopAllRoutines();
    StopCounting();
    isMatchCounting = false;
}

void Pvp_TurnManager::HandOver() {
    if (matchOver) return;
    ChangeTurn(prevTurn == TypeTurn::ENEMY ? TypeTurn::PLAYER : TypeTurn::ENEMY);
}

void Pvp_TurnManager::BallDespawnAction() {
    // Freezes the ball on the next routine update, removes it 0.5 seconds later and hands over
    // after another 0.5, about 1 second in all.
    StartRoutine({{0.0f,
                   [this] {
                       if (hooks.freezeBall) hooks.freezeBall();
                   }},
                  {kRemovalPause,
                   [this] {
                       if (hooks.removeBallInPlay) hooks.removeBallInPlay();
                   }},
                  {kRemovalPause, [this] { HandOver(); }}});
}

void Pvp_TurnManager::StartRoutine(std::vector<Step> steps) {
    routines.push_back(Routine{std::move(steps), 0, 0.0f});
}

void Pvp_TurnManager::UpdateRoutines(float dt) {
    // Routines started or stopped by an action take effect from the next frame.
    std::vector<Routine> running;
    // Working on a swapped-out list lets an action call StartRoutine without disturbing the loop.
    // StopAllRoutines cannot reach this local list, so a changed stopCount tells the loop to drop
    // it, while routines started after the stop stay in the member list.
    running.swap(routines);
    size_t stopsBefore = stopCount;
    for (auto& routine : running) {
        routine.waited += dt;
        while (routine.next < routine.steps.size() && routine.waited >= routine.steps[routine.next].delay) {
            // Surplus time carries over: a step of 0.5 reached at 0.6 leaves 0.1 towards the next
            // delay, and one long frame can run several steps.
            routine.waited -= routine.steps[routine.next].delay;
            auto action = routine.steps[routine.next].action;
            ++routine.next;
            if (action) action();
            if (stopCount != stopsBefore) return;
        }
    }
    for (auto& routine : running) {
        if (routine.next < routine.steps.size()) routines.push_back(std::move(routine));
    }
}

}  // namespace Pelican::VintorSoccer
