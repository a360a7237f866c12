#pragma once

#include <vector>

#include "core/game/LevelManager.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "minigames/challenge/phone/PhoneTypes.h"

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine
class MissionTime;
namespace Challenge {
class ChallengeGame;
}

namespace Challenge::PhoneCharge {

class BaseCharger;
class Phone;
class Socket;

// The plug puzzle: the player drags plugs into outlets, power runs from the wall socket down chains of
// strips, and four charging phones at once win. The countdown runs in both play types. The first win or
// time-out ends the level: no more dragging, and later changes of power count for nothing.
class LevelController : public Pelican::LevelManager {
public:
    static constexpr float kCameraSize = 15.0f;
    static constexpr int kPhonesToWin = 4;
    static constexpr float kWinDelay = 1.5f;
    static constexpr float kTimeOutDelay = 1.0f;
    static constexpr int kDraggedOrder = 3;
    static constexpr int kRestingOrder = 2;

    engine::Ref<ChallengeGame> game;  // the end screens and the shared win sequence
    engine::Ref<MissionTime> uiTime;
    GameState gameState = GameState::LOBBY;
    bool isDragging = false;
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<BaseCharger> chargerSelected;
    std::vector<engine::Ref<Phone>> listPhones;
    std::vector<engine::Ref<Socket>> listSockets;
    std::vector<engine::Ref<engine::SceneObject>> listChargers;  // the cables, hidden at the end
    int numberPhoneChargeDone = 0;
    bool isChallenge = false;
    engine::Ref<engine::SceneObject> objText;

    // The controller of the phone scene that runs now, or null.
    static LevelController* Running();

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void StartLevel() override {}

    bool IsEnded() const { return gameState == GameState::END_GAME; }
    void ResetCharger();
    void TurnOffLine();
    void ActionPhoneCharge(bool isCharge);
    void TimeOut();

private:
    engine::Vector3 PointerWorld() const;
    void BeginDrag();
    void Win();
    engine::Routine WinLater();
    engine::Routine TimeOutLater();
};

}  // namespace Challenge::PhoneCharge
