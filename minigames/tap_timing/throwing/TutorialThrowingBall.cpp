/*
 * Waits for the first mouse release or ended touch to restart the tutorial hint, while the hand
 * repeats its slide until its object is disabled.
 */
#include "minigames/tap_timing/throwing/TutorialThrowingBall.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"

namespace MiniGame::ThrowingBall {

void TutorialThrowingBall::OnEnable() {
    if (started_) return;
    started_ = true;
    if (tutFinish) engine().Destroy(gameObject());
}

void TutorialThrowingBall::Update() {
    if (tutThrow) return;
    engine::Input* input = engine::Input::Current();
    if (!input) return;
    bool ended = input->GetMouseButtonUp(0);
    for (const engine::Touch& touch : input->touches())
        ended = ended || touch.phase == engine::TouchPhase::Ended;
    if (!ended) return;
    tutThrow = true;
    if (throwingTut) {
        // Switching the object off and on reruns OnDisable and OnEnable, which restarts a
        // SwipeHand under it.
        throwingTut->SetActive(false);
        throwingTut->SetActive(true);
    }
}

void SwipeHand::Awake() {
    startY_ = transform()->localPosition().y;
}

void SwipeHand::OnEnable() {
    engine::Transform* tf = transform();
    engine::Tween::KillTarget(gameObject());
    engine::Vector3 p = tf->localPosition();
    // An interrupted slide must not shift the start: with startY_ 100, rise 420 and the hand at
    // 300, the next run still goes from 100 to 520.
    tf->setLocalPosition({p.x, startY_, p.z});
    engine::Tweens::DOLocalMoveY(tf, startY_ + rise, seconds).SetLoops(-1).SetUpdate(true);
}

void SwipeHand::OnDisable() {
    engine::Tween::KillTarget(gameObject());
}

}  // namespace MiniGame::ThrowingBall
