#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace MiniGame::ThrowingBall {

// The swipe hint of the tutorial: a hand that slides up the screen; the first touch that ends restarts it.
// A finished hint removes itself.
class TutorialThrowingBall : public engine::Component {
public:
    engine::Ref<engine::SceneObject> throwingTut;
    bool tutThrow = false;
    bool tutFinish = false;

    void OnEnable() override;
    void Update() override;

private:
    bool started_ = false;
};

// Slides its object from its start up by `rise` pixels over and over, on unscaled time (the tutorial
// stops the clock); each enable starts the slide again.
class SwipeHand : public engine::Component {
public:
    float rise = 420.0f;
    float seconds = 0.9f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float startY_ = 0.0f;
};

}  // namespace MiniGame::ThrowingBall
