#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class SceneObject;
}

namespace Challenge {

// Keeps an end screen's buttons from taking the taps a player was still aiming at the game: for `delay`
// seconds of unscaled time after the screen opens, and then until the pointer has been up for a whole
// frame, a clear catcher over the whole screen takes every tap (a press begun on it does not click a
// button when it is released). The buttons keep their looks.
class EndScreenTapGuard : public engine::Component {
public:
    static constexpr float kDelay = 0.8f;
    float delay = kDelay;

    bool IsGuarding() const { return guarding_; }

    void OnEnable() override;
    void Update() override;

private:
    void SetGuarding(bool guarding);
    float elapsed_ = 0.0f;
    bool guarding_ = false;
    engine::Ref<engine::SceneObject> catcher_;
};

}  // namespace Challenge
