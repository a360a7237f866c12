/*
 * Moves the ball of the DoReMi runners up and down and reacts to what it touches. StepVoice turns
 * the microphone level into a target: quiet drops the ball, a middle level eases it to the hold
 * height and a loud one sends it to the top. Touch records the height a wall asks for, and Land
 * closes the run with two hops.
 */
#include "minigames/brainrot_voice/doremi_kit/SquareMover.h"

#include <algorithm>
#include <cmath>

#include "core/kits/MicrophoneInput.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "minigames/brainrot_voice/doremi_kit/ObjCheckVoice.h"

namespace TobiRK::Minigame::DoReMi {

namespace {
float Towards(float from, float to, float step) {
    // Returning the target itself prevents overshoot and lets Land compare the height with exactly
    // 0.
    if (std::fabs(to - from) <= step) return to;
    return from + (to > from ? step : -step);
}
}  // namespace

float SquareMover::Voice() {
    float level = microInput ? microInput->GetCurrentMicVolume() : 0.0f;
    // A level of 0.1 gives 3, and from about 0.27 up the result stays at 8.
    return std::clamp(level * 30.0f, 0.0f, 8.0f);
}

void SquareMover::ResetBall(engine::Transform* map) {
    transform()->setPosition({0, 0, 0});
    if (map) map->setPosition({0, 0, 0});
    numSoSanh = 1;
    numVoiceMove = 4.0f;
    numVoiceGet = 4.0f;
}

void SquareMover::MoveTo(float height, float rate, float dt) {
    engine::Vector3 p = transform()->position();
    transform()->setPosition({0, Towards(p.y, height, rate * dt), p.z});
}

void SquareMover::ReturnChild(float dt) {
    if (!animChild) return;
    engine::Transform* child = animChild->transform();
    engine::Vector3 p = child->localPosition();
    float d = p.magnitude();
    // Moves one unit per second straight home. The comparison also catches d = 0, which would
    // otherwise divide by zero.
    child->setLocalPosition(d <= dt ? engine::Vector3{0, 0, 0} : p - p * (dt / d));
}

void SquareMover::PlayAnim(bool playing) {
    // Acts only on a change, so calling this each frame does not restart the running animation.
    if (playing && !isPlayFx) dotweenAnim.Restart();
    if (!playing && isPlayFx) dotweenAnim.Pause();
    isPlayFx = playing;
}

void SquareMover::StepVoice(float dt, float quiet, float hold, float approach, float top) {
    float v = Voice();
    // Voice ends at 8, so loud means above 7, a raw level over about 0.23.
    if (v >= quiet && v <= 7.0f) {
        // The target itself drifts towards hold at the approach rate while the ball chases it at
        // 20 units per second.
        numVoiceMove = Towards(numVoiceMove, hold, approach * dt);
        MoveTo(numVoiceMove, 20.0f, dt);
        PlayAnim(true);
        return;
    }
    // Outside the band the target goes back to the last wall's height, and the next sung note
    // starts from there.
    numVoiceMove = numVoiceGet;
    PlayAnim(false);
    if (v < quiet) {
        MoveTo(0.0f, 20.0f, dt);
        ReturnChild(dt);
    } else {
        MoveTo(top, 20.0f, dt);
    }
}

void SquareMover::Land(float dt, float firstHop, float secondHop) {
    PlayAnim(false);
    if (isDone) return;
    MoveTo(0.0f, 10.0f, dt);
    // The hops wait for the floor; isDone then keeps later calls from starting them again.
    if (transform()->position().y != 0.0f) return;
    isDone = true;
    engine::Transform* t = transform();
    engine::Tweens::DOJump(t, t->position(), firstHop, 1, 0.5f)
        .SetEase(engine::Ease::Linear)
        .OnComplete([t, secondHop] {
            engine::Tweens::DOJump(t, t->position(), secondHop, 1, 0.5f).SetEase(engine::Ease::Linear);
        });
}

void SquareMover::Touch(engine::SceneObject* o) {
    if (!o) return;
    if (o->CompareTag("BoxCheckItem")) {
        KnockBack();
    } else if (o->CompareTag("Finish")) {
        if (isDoneGame) return;
        isDoneGame = true;
        Win();
    } else if (o->CompareTag("Shape")) {
        o->SetActive(false);
        // The hook gets the count before this note: 1 for the first after ResetBall.
        OnShapeTaken(numSoSanh++);
    } else if (o->CompareTag("Wall")) {
        if (auto* wall = o->GetComponent<ObjCheckVoice>()) numVoiceGet = static_cast<float>(wall->numVoice);
    }
}

void DestroyPassedHolder(engine::Component* collider) {
    if (!collider || !collider->gameObject()->CompareTag("BoxCheckItem")) return;
    // Destroying the parent takes the whole holder away, the collider included; a collider without
    // a parent is left in place.
    if (engine::Transform* parent = collider->transform()->parent())
        collider->engine().Destroy(parent->gameObject());
}

}  // namespace TobiRK::Minigame::DoReMi
