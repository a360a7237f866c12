/*
 * Runs an endless coroutine that demonstrates tap, hold and release by moving the ball, swapping
 * two finger objects and changing the caption. Init starts it from a known pose and OnDisable
 * stops it, so a panel that was disabled needs another Init to play again.
 */
#include "minigames/brainrot_voice/doremi_kit/TutDoreMi3D.h"

#include "core/game/Yielders.h"
#include "engine/core/Engine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {
constexpr float kBallRest = -483.2f;
}

void TutDoreMi3D::Finger(bool pressed) {
    if (objFinger1) objFinger1->SetActive(pressed);
    if (objFinger2) objFinger2->SetActive(!pressed);
}

void TutDoreMi3D::Init() {
    Finger(false);
    doVibra.Pause();
    if (pointBall) pointBall->setAnchoredPosition({0, kBallRest});
    // Stopping the previous loop first keeps a repeated Init from running two demonstrations on
    // the same ball.
    StopCoroutine(loop_);
    loop_ = StartCoroutine(Loop());
}

void TutDoreMi3D::OnDisable() {
    StopCoroutine(loop_);
    doVibra.Pause();
}

engine::Routine TutDoreMi3D::Loop() {
    while (true) {
        if (txtTut) txtTut->setText("TAP TO BRING UP");
        co_await Pelican::Yielders::Get(0.5f);
        float r = static_cast<float>(engine().random().Range(0, 500));
        if (pointBall) engine::Tweens::DOLocalMove(pointBall->transform(), {0, r, 0}, 2.0f);
        // Ten steps of 0.2 s span the ball's 2 s rise; even steps press, so the finger taps five
        // times.
        for (int i = 0; i < 10; ++i) {
            bool pressed = i % 2 == 0;
            Finger(pressed);
            if (pressed && fxTouch) fxTouch->Play();
            co_await Pelican::Yielders::Get(0.2f);
        }
        if (txtTut) txtTut->setText("HOLD TO KEEP HEIGHT");
        Finger(true);
        doVibra.Restart();
        co_await Pelican::Yielders::Get(2.0f);
        Finger(false);
        if (txtTut) txtTut->setText("RELEASE TO DROP");
        co_await Pelican::Yielders::Get(0.4f);
        doVibra.Pause();
        // The 0.5 s fall ends well inside the 2 s wait, so the ball rests before the next round.
        if (pointBall) engine::Tweens::DOLocalMove(pointBall->transform(), {0, kBallRest, 0}, 0.5f);
        co_await Pelican::Yielders::Get(2.0f);
    }
}
