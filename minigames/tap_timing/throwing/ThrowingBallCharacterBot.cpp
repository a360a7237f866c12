/*
 * Drives a computer thrower through two states that follow the rings' notices: an opening sends it
 * throwing at the given ring, a close notice sends it idle. Update runs the current state, and the
 * throwing state counts down a random wait, picks a ring and throws. Both state objects are shared
 * by all bots, so the timers and the target are kept on the bot.
 */
#include "minigames/tap_timing/throwing/ThrowingBallCharacterBot.h"

#include "engine/core/Engine.h"
#include "minigames/tap_timing/throwing/ThrowingEventManager.h"

namespace MiniGame::ThrowingBall {

namespace {

class ThrowingIdle : public IState<ThrowingBallCharacterBot> {
public:
    void OnEnter(ThrowingBallCharacterBot&) override {}
    void OnExcute(ThrowingBallCharacterBot&) override {}
    void OnExit(ThrowingBallCharacterBot&) override {}
};

class Throwing : public IState<ThrowingBallCharacterBot> {
public:
    void OnEnter(ThrowingBallCharacterBot&) override {}
    void OnExcute(ThrowingBallCharacterBot& bot) override {
        // The wait does not run while a throw is still under way, so it is counted from the end of
        // that throw.
        if (bot.isThrowing) return;
        bot.timer += bot.engine().time().deltaTime;
        // randomWaitingTime starts at 0, so the very first throw comes at the first update in this
        // state; later ones wait the time drawn below.
        if (bot.timer < bot.randomWaitingTime) return;
        engine::Random& random = bot.engine().random();
        float r = random.Range(0.0f, 1.0f);
        bot.randomWaitingTime = random.Range(0.4f, 1.0f);
        bot.timer = 0.0f;
        // With a rate of 0.8, a draw of 0.85 turns target 0 into 1 and a draw of 0.5 keeps it. The
        // index must be 0 or 1 for the flip to work.
        if (r >= bot.correctThrowRate) bot.throwPointIndex = 1 - bot.throwPointIndex;
        if (bot.throwPointIndex == 1)
            bot.ThrowingBallHigh(ThrowDirection::Correct);
        else
            bot.ThrowingBallLow(ThrowDirection::Correct);
    }
    void OnExit(ThrowingBallCharacterBot&) override {}
};

Throwing throwingState;
ThrowingIdle idleState;

}  // namespace

IState<ThrowingBallCharacterBot>& ThrowingBallCharacterBot::ThrowingState = throwingState;
IState<ThrowingBallCharacterBot>& ThrowingBallCharacterBot::ThrowingIdleState = idleState;

void ThrowingBallCharacterBot::OnEnable() {
    // Subscribed on every enable and dropped on every disable, while the setup below runs only
    // once.
    openToken_ =
        ThrowingEventManager::OnOpenThrowingPoint.Add([this](int index) { ChangeToThrowingState(index); });
    closeToken_ = ThrowingEventManager::OnCloseThrowingPoint.Add([this] { ChangeToIdleState(); });
    if (started_) return;
    started_ = true;
    ChangeToIdleState();
    correctThrowRate = engine().random().Range(0.6f, 0.95f);
    // Draws from the animals below kFirstCatalogue, the ones the scene builder makes a model of
    // for each thrower.
    SetAnimal(static_cast<AnimalRider>(engine().random().Range(0, AnimalRiders::kFirstCatalogue)));
}

void ThrowingBallCharacterBot::OnDisable() {
    // The handlers capture this bot, so they must be gone before it is; the tokens from OnEnable
    // identify them.
    ThrowingEventManager::OnOpenThrowingPoint.Remove(openToken_);
    ThrowingEventManager::OnCloseThrowingPoint.Remove(closeToken_);
    openToken_ = closeToken_ = 0;
}

void ThrowingBallCharacterBot::Update() {
    if (currentState) currentState->OnExcute(*this);
}

void ThrowingBallCharacterBot::ChangeToThrowingState(int index) {
    if (currentState) currentState->OnExit(*this);
    currentState = &ThrowingState;
    currentState->OnEnter(*this);
    // The timer is not reset here, so waiting time left from the last opening counts towards the
    // next throw.
    throwPointIndex = index;
}

void ThrowingBallCharacterBot::ChangeToIdleState() {
    if (currentState) currentState->OnExit(*this);
    currentState = &ThrowingIdleState;
    currentState->OnEnter(*this);
}

}  // namespace MiniGame::ThrowingBall
