#pragma once

#include <functional>
#include <vector>

#include "core/SharedEnums.h"
#include "engine/core/Math.h"
#include "minigames/soccer/campaign/PlayerState.h"

namespace Pelican::VintorSoccer {

class Pvp_Secretary;

// Who acts in a turn-based match: WAIT while a kicked ball is in play, EMPTY during a hand-over pause.
enum class TypeTurn : int { WAIT = 0, PLAYER = 1, EMPTY = 2, ENEMY = 3 };

// True when the wait after a kick is over: after 10 s always, never before 1 s, in between once the ball
// is at rest or rolling back towards the side that kicked it.
bool CheckIfEndWaitTurn(TypeTurn prevTurn, engine::Vector3 velocity, float waitElapsed,
                        float waitMaxTime = 10.0f);

// The turns and clocks of a match. The scene drives it once a frame with UpdateInGame and answers its
// questions through the hooks; timed routines (ball removal, out-of-field pause, the opponent's turn) run
// on it and all stop when the match ends.
class Pvp_TurnManager {
public:
    struct Hooks {
        std::function<float()> cameraSpeed;        // the main camera's speed; the player's clock waits for it
        std::function<void()> onCameraArrived;     // booster lifetime check, booster panel, first whistle
        std::function<bool()> releaseHeldAim;      // releases a held aim; true when that launched a ball
        std::function<void(TypeTurn)> stopKicker;  // the kicker's state to idle and the aiming shake off
        std::function<engine::Vector3()> ballVelocity;  // the ball in play
        std::function<void()> freezeBall;
        std::function<void()> removeBallInPlay;  // unregister the ball in play and return it to its pool
        std::function<void()> playWarning;
        std::function<void()> playWhistle;
        std::function<void(LevelResult)> endgame;
    };
    using TurnEvent = std::function<void(TypeTurn)>;

    float timeEachTurn = 20.0f;
    float timeEachMatch = 180.0f;
    float waitTurnMaxTime = 10.0f;
    float cameraArrivedSpeed = 0.2f;

    std::vector<TurnEvent> OnTurnEnter, OnTurnExit, OnTurnUpdate;

    void Init(Pvp_Secretary* secretary, float matchSeconds, Hooks hooks);
    void InitializeTurn(TypeTurn t);
    void ChangeTurn(TypeTurn t);
    void SetPrevTurn(TypeTurn t) { prevTurn = t; }
    void StartCounting();
    void StopCounting();
    void PauseMatchCouting() { isMatchCounting = false; }
    void ResumeMatchCounting() { isMatchCounting = true; }
    void UpdateInGame(float dt);

    // A kick of `side` launched a ball: that side is the last kicker and the wait begins.
    void OnKicked(TypeTurn side);
    // A registered ball left the field; only a WAIT turn hands over, after a 1.5 s pause.
    void OnBallLeftField();
    // A ball crossed an available goal: the clock halts, the side opposite the goal's owner scores.
    void OnGoal(::Owner goalOwner);
    // The end of a goal celebration: a winner ends the match, otherwise the other side plays.
    void AfterGoalCelebration();
    // The match is over: every routine stops and no turn follows.
    void EndMatch();
    // An ended match goes on: its clock runs again from where it stood.
    void ResumeMatch() {
        matchOver = false;
        isMatchCounting = true;
    }

    // Runs `steps` one after the other; each waits its delay (0: the next frame) before its action.
    struct Step {
        float delay;
        std::function<void()> action;
    };
    void StartRoutine(std::vector<Step> steps);
    void StopAllRoutines() {
        routines.clear();
        ++stopCount;
    }
    bool HasRoutines() const { return !routines.empty(); }

    TypeTurn PrevTurn() const { return prevTurn; }
    TypeTurn CurrentTurn() const { return currentTurn; }
    float ElapsedTime() const { return matchTimer; }
    float TurnTime() const { return turnTimer; }
    float TimeEachTurn() const { return timeEachTurn; }
    float TimeEachMatch() const { return timeEachMatch; }
    void SetTimeEachMatch(float seconds) { timeEachMatch = seconds; }
    bool IsCounting() const { return isCounting; }
    bool IsMatchCounting() const { return isMatchCounting; }
    bool IsMatchOver() const { return matchOver; }
    float TurnTimeLeft() const { return timeEachTurn - turnTimer; }
    float MatchTimeLeft() const { return timeEachMatch - matchTimer; }

private:
    struct Routine {
        std::vector<Step> steps;
        size_t next = 0;
        float waited = 0.0f;
    };

    void TurnEnter(TypeTurn t);
    void TurnUpdate(TypeTurn t, float dt);
    void UpdateTimer(float dt);
    void UpdateMatchTimer(float dt);
    void BallDespawnAction();
    void HandOver();
    void UpdateRoutines(float dt);

    Pvp_Secretary* secretary = nullptr;
    Hooks hooks;
    bool isInit = false;
    bool isTransitioning = false;
    bool matchOver = false;
    bool isCamMoving = false;
    TypeTurn prevTurn = TypeTurn::PLAYER;
    TypeTurn currentTurn = TypeTurn::EMPTY;
    float turnTimer = 0.0f;
    float matchTimer = 0.0f;
    float waitTurnElapsedTime = 0.0f;
    bool isCounting = false;
    bool isMatchCounting = false;
    bool isWarningSound = false;
    std::vector<Routine> routines;
    size_t stopCount = 0;
};

}  // namespace Pelican::VintorSoccer
