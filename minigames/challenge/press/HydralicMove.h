#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class BoxCollider2D;
}
namespace Challenge {
class ChallengeGame;
}

namespace Challenge::Hydra {

// The press head: it cycles down and up on its own, pauses at the bottom, and a tap while it is above
// pointCheckY sends it down fast. Its box breaks the objects it meets while enabled.
class HydralicMove : public engine::Component {
public:
    static constexpr const char* kTag = "BoxCheckItem";
    static constexpr int kHitVibrationMs = 70;

    engine::Vector3 pointMoveOn;  // bottom, local
    engine::Vector3 pointBegin;   // top, local
    float pointCheckY = 0.0f;     // local height a tap must find the head above
    float speedMin = 3.0f;
    float speedBonus = 8.0f;
    float speedTap = 25.0f;
    float timeDelayUp = 0.3f;
    engine::Ref<engine::BoxCollider2D> box;
    engine::Ref<ChallengeGame> game;  // vibration, and no taps while a chooser is open

    float speedMove = 0.0f;
    bool isMoveUp = false;
    bool isTapDown = false;
    bool isDelay = false;
    std::function<void()> ActionHit;

    void Start() override;
    void CheckInput();
    void Move();
    void SetSpeedX3(bool isBonus) { speedMove = isBonus ? speedBonus : speedMin; }
    bool AtBottom() const;
    bool AtTop() const;
    // Whether a tap now would slam the head down.
    bool TakesTap() const;

private:
    // A touch or click that began this frame outside the UI.
    bool NewTouchInGame() const;
    engine::Routine RiseAfterDelay();
    void SetBox(bool on);
};

}  // namespace Challenge::Hydra
