#pragma once

#include "engine/core/Math.h"
#include "minigames/tap_timing/throwing/CharacterThrowing.h"

namespace MiniGame::ThrowingBall {

// The player's thrower, driven by swipes: a swipe of at least `swipeThreshold` throws high, a shorter one
// (over 5 px) low; moving more than a fifth of the screen width sideways throws off to that side.
class ThrowBallPlayer : public CharacterThrowing {
public:
    bool IsInputEnable = false;
    float swipeThreshold = 0.0f;  // pixels; 0.3 of the screen height when created
    engine::Vector2 startPos;
    engine::Vector2 endPos;

    static constexpr float kMinSwipe = 5.0f;

    void Awake() override;
    void OnEnable() override;
    // Reads touch 0 (or the mouse); called by the manager each frame while the match is on.
    void HandleInput();
    // Judges the swipe from startPos to endPos and throws.
    void Judge();

private:
    bool placedModel_ = false;
    bool pressed_ = false;
};

}  // namespace MiniGame::ThrowingBall
