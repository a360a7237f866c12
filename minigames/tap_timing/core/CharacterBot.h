#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "minigames/tap_timing/core/Character.h"

namespace engine {
class Text;
class TextMeshWorld;
}  // namespace engine

namespace MiniGame::HorseRacing {

class CharacterBot;

// A state of a computer racer.
template <typename T>
class IState {
public:
    virtual ~IState() = default;
    virtual void OnEnter(T& owner) = 0;
    virtual void OnExcute(T& owner) = 0;
    virtual void OnExit(T& owner) = 0;
};

// Standing: no speed, "Idle".
class BotIdleState : public IState<CharacterBot> {
public:
    void OnEnter(CharacterBot& bot) override;
    void OnExcute(CharacterBot&) override {}
    void OnExit(CharacterBot&) override {}
};

// Running along +z at the bot's speed.
class BotRacingState : public IState<CharacterBot> {
public:
    void OnEnter(CharacterBot& bot) override;
    void OnExcute(CharacterBot& bot) override;
    void OnExit(CharacterBot&) override {}
};

// A computer racer: taps by itself a short random time after it touches a ring (faster as a master from
// level 3 on), runs once the race starts.
class CharacterBot : public Character {
public:
    static BotIdleState IdleState;
    static BotRacingState RacingState;

    engine::Ref<engine::Text> botName;
    // The name floating over the bot, where the scene gives it one; it shows the same drawn name.
    engine::Ref<engine::TextMeshWorld> nameLabel;
    IState<CharacterBot>* currentState = nullptr;
    bool isMaster = false;
    float masterBegin = 0.05f;
    float masterEnd = 0.2f;
    float norBegin = 0.01f;
    float norEnd = 0.3f;
    engine::RoutineHandle hitRingRoutine;

    void Start() override;
    void Update() override;
    void OnInit();
    void ChangeState(IState<CharacterBot>* state);
    void StartRacing();
    void HitRing();
    void IdleEnter() { StopMoving(); }
    void RacingEnter();
    void RacingStateExcute();

    void RegisterEvent() override;
    void DeregisterEvent() override;

protected:
    void ContactEntered(engine::Collider3D* other) override;

private:
    engine::Routine HitRingAfterReaction();
    RaceEvent<>::Token startToken_ = 0;
};

}  // namespace MiniGame::HorseRacing
