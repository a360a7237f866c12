/*
 * Runs the player's racer: steady speed along z, a tap read from the mouse button, and the
 * tutorial's pause at a ring. When the strategy needs a tutorial, a ring contact starts one of two
 * routines, which wait for the right moment, stop time and show the hint.
 */
#include "minigames/tap_timing/core/Player.h"

#include <cmath>

#include "core/game/Yielders.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics3d/Collider3D.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/sdk/PlatformServices.h"
#include "minigames/tap_timing/core/Const.h"
#include "minigames/tap_timing/core/ITapStrategy.h"

namespace MiniGame::HorseRacing {

void Player::Start() {
    SetAnimal(defauldAnimal);
    // UpdateInPlaying reads taps only while this flag is true, so clearing it blocks them there
    // during the tutorial.
    if (tapStrategy && tapStrategy->TrackNeedTutorial()) isShowTutorial = false;
}

void Player::ContactEntered(engine::Collider3D* other) {
    Character::ContactEntered(other);
    if (!other || !other->gameObject()->CompareTag(Const::RING_TRIGGER_TAG)) return;
    if (tapStrategy && tapStrategy->TrackNeedTutorial())
        StartCoroutine(evaluateByTime ? WaitForNiceByTime() : WaitForNiceTiming());
}

engine::Routine Player::WaitForNiceTiming() {
    if (!isOnRing || !targetRingTrigger) co_return;
    // A copy of the reference keeps the loop on this ring even if the target changes meanwhile;
    // the loop ends if the ring goes away.
    engine::Ref<engine::SceneObject> ring = targetRingTrigger;
    while (ring) {
        // Only the z distance counts: with a radius of 0.5 and a ring at z 20, the pause comes
        // once the racer is between 19.5 and 20.5.
        if (std::fabs(transform()->position().z - ring->transform()->position().z) <= niceHitRadius) {
            engine().time().timeScale = 0.0f;
            if (tapStrategy) tapStrategy->ShowTut(true);
            co_return;
        }
        co_await engine::NextFrame{};
    }
}

engine::Routine Player::WaitForNiceByTime() {
    if (!isOnRing) co_return;
    co_await Pelican::Yielders::Get(0.4f);
    engine().time().timeScale = 0.0f;
    if (tapStrategy) tapStrategy->ShowTut(true);
}

void Player::UpdateInPlaying() {
    if (!characterRigid) return;
    const engine::Vector3 forward{0, 0, 1};
    if (isJumping) {
        // Vertical speed is zero during a jump, and the return also skips the tap check, so a jump
        // cannot be interrupted by another tap here.
        characterRigid->setVelocity(forward * movingSpeed);
        return;
    }
    engine::Vector3 v = forward * movingSpeed;
    // Keeps the body's own vertical speed, so setting the forward speed does not cancel falling.
    v.y = characterRigid->velocity().y;
    characterRigid->setVelocity(v);
    if (isShowTutorial && engine::Input::Of(engine()).GetMouseButtonDown(0)) EvaluateDistance();
}

void Player::EvaluateDistance() {
    Character::EvaluateDistance();
    // Follows the base judgement whatever its result, so early and late taps vibrate too.
    engine().System<engine::PlatformServices>().device().Vibrate(40);
}

}  // namespace MiniGame::HorseRacing
