/*
 * Runs a ring as a small state machine: Update forwards each frame to the current state, and
 * ChangeState is the one way from state to state. The states call back into ChangeAnim, which
 * shows the new state and restarts its clock, and the close state schedules ResetClose, which
 * reports the ring as settled.
 */
#include "minigames/tap_timing/throwing/ThrowPoint.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/physics3d/Collider3D.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Material.h"
#include "minigames/tap_timing/throwing/ThrowingEventManager.h"

namespace MiniGame::ThrowingBall {

namespace {

const engine::Color kClosedColor{0.55f, 0.55f, 0.6f, 1};
const engine::Color kOpenColor{0.2f, 0.85f, 0.35f, 1};
const engine::Color kClapColor{1.0f, 0.8f, 0.15f, 1};

}  // namespace

engine::Transform* ThrowPoint::TF() const {
    return transform();
}

void ThrowPoint::Awake() {
    if (!throwZone) throwZone = GetComponent<engine::Collider3D>();
    // The close state invokes ResetClose by this name, so the two strings must stay equal.
    RegisterInvokable("ResetClose", [this] { ResetClose(); });
}

void ThrowPoint::OnEnable() {
    // The ring closes itself on its first enable only; a later one leaves the state it was in.
    if (closedOnce_) return;
    closedOnce_ = true;
    ChangeState(ThrowpointCloseState);
}

void ThrowPoint::Update() {
    if (currentState) currentState->OnExcute(*this);
}

void ThrowPoint::ChangeState(IState<ThrowPoint>& state) {
    if (currentState) currentState->OnExit(*this);
    // The new state is stored before OnEnter, so IsOpen already answers for it while it is being
    // entered.
    currentState = &state;
    state.OnEnter(*this);
}

void ThrowPoint::ResetClose() {
    // Only now may the manager open a ring again: it waits for isClose on both, not merely for the
    // closed state.
    isClose = true;
    ThrowingEventManager::CallOnCloseThrowingPoint();
}

bool ThrowPoint::IsOpen() const {
    return currentState == &ThrowpointOpenState || currentState == &ThrowpointClapState;
}

void ThrowPoint::ChangeAnim(const std::string& name) {
    // The lid and the frame colour stand for the ring's animation.
    if (lid) lid->SetActive(name == "Close");
    if (frame && frame->sharedMaterial)
        frame->sharedMaterial->SetColor("_BaseColor", name == "Close"  ? kClosedColor
                                                      : name == "Clap" ? kClapColor
                                                                       : kOpenColor);
    if (!animator) return;
    // Asking for the animation already showing fires no second trigger, but the clock below still
    // restarts.
    if (name != currentAnimName) {
        animator->ResetTrigger(name);
        currentAnimName = name;
        animator->SetTrigger(name);
    }
    timer = 0.0f;
    // The open and clap states end once timer passes this value, drawn anew at each change.
    randomTime = engine().random().Range(2.5f, 4.0f);
}

}  // namespace MiniGame::ThrowingBall
