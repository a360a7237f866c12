/*
 * Moves the view up in tweened steps and flips the two frames of the tap hint. isMoveDone is
 * cleared before a climb and set by its completion callback, so two climbs cannot overlap.
 */
#include "minigames/challenge/striking/CameraController.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenShortcuts.h"

namespace Challenge::StrikingTiger {

void CameraController::LateUpdate() {
    if (!camera) return;
    if (player && player->activeInHierarchy() && isMoveDone) {
        float y = camera->WorldToScreenPoint(player->transform()->position()).y;
        // WorldToScreenPoint yields pixels, so offsetY is a share of the height: 0.5 on a screen
        // 1920 high starts a climb above 960.
        if (y > offsetY * static_cast<float>(engine().screen().height)) {
            isMoveDone = false;
            engine::Ref<CameraController> self = this;
            engine::Tweens::DOMoveY(camera->transform(), camera->transform()->position().y + offsetMove,
                                    timeMove)
                .SetEase(typeMove)
                .OnComplete([self] {
                    if (self) self->isMoveDone = true;
                });
        }
    }
    engine::Vector3 at = camera->transform()->position();
    transform()->setPosition({at.x, at.y, 0});
}

void TutStriking::Update() {
    timeDelay -= engine().time().deltaTime;
    // The timer runs from 0.9 down to -0.9: crossing zero brings the second frame, and the wrap
    // back to 0.9 brings the first.
    if (timeDelay <= -0.9f) {
        timeDelay = 0.9f;
        if (objTut1) objTut1->SetActive(true);
        if (objTut2) objTut2->SetActive(false);
    } else if (timeDelay <= 0.0f) {
        if (objTut1) objTut1->SetActive(false);
        if (objTut2) objTut2->SetActive(true);
    }
}

}  // namespace Challenge::StrikingTiger
