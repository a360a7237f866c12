/*
 * Moves the press head between two local points. The manager calls Move on its fixed step to
 * change the position, and CheckInput each frame to turn the direction, fire ActionHit at the
 * bottom and take taps; isMoveUp, isTapDown and isDelay carry the state between them.
 */
#include "minigames/challenge/press/HydralicMove.h"

#include "core/game/Yielders.h"
#include "core/utilities/UIUlti.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/scene/SceneObject.h"
#include "minigames/challenge/skeleton/ChallengeGame.h"

namespace Challenge::Hydra {

namespace {
// That is a distance of 0.00001 units, tight enough because MoveTowards lands exactly on its
// target.
constexpr float kAtPoint = 1e-10f;  // squared distance that counts as standing at a point
}

void HydralicMove::Start() {
    speedMove = speedMin;
}

bool HydralicMove::AtBottom() const {
    return (transform()->localPosition() - pointMoveOn).sqrMagnitude() < kAtPoint;
}

bool HydralicMove::AtTop() const {
    return (transform()->localPosition() - pointBegin).sqrMagnitude() < kAtPoint;
}

bool HydralicMove::TakesTap() const {
    return transform()->localPosition().y > pointCheckY;
}

void HydralicMove::SetBox(bool on) {
    if (box) box->setEnabled(on);
}

bool HydralicMove::NewTouchInGame() const {
    if (game && game->isChooserOpen) return false;
    engine::Input* input = engine::Input::Current();
    if (!input || !input->GetMouseButtonDown(0)) return false;
    return !Pelican::Utilities::UIUlti::IsPointerOverUIObject();
}

void HydralicMove::Move() {
    float dt = engine().time().deltaTime;
    engine::Vector3 at = transform()->localPosition();
    if (isMoveUp) {
        transform()->setLocalPosition(engine::Vector3::MoveTowards(at, pointBegin, speedMove * dt));
    } else {
        float speed = isTapDown ? speedTap : speedMove;
        transform()->setLocalPosition(engine::Vector3::MoveTowards(at, pointMoveOn, speed * dt));
    }
}

engine::Routine HydralicMove::RiseAfterDelay() {
    co_await Pelican::Yielders::Get(timeDelayUp);
    isDelay = false;
    isMoveUp = true;
    // Off while rising, so that the upstroke breaks nothing.
    SetBox(false);
}

void HydralicMove::CheckInput() {
    if (AtBottom()) {
        // isDelay stops a second hit during the wait, and isMoveUp does so after it, until Move
        // has lifted the head.
        if (!isDelay && !isMoveUp) {
            StartCoroutine(RiseAfterDelay());
            if (ActionHit) ActionHit();
            if (game) game->Vibrate(kHitVibrationMs);
            isDelay = true;
        }
    } else if (AtTop()) {
        isMoveUp = false;
        isTapDown = false;
        SetBox(true);
    }
    // A tap may also catch the head rising, so direction and box are both set again. Testing after
    // the top branch keeps that branch from clearing a fresh isTapDown.
    if (TakesTap() && NewTouchInGame()) {
        isMoveUp = false;
        isTapDown = true;
        SetBox(true);
    }
}

}  // namespace Challenge::Hydra
