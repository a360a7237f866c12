/*
 * Turns the ball's trigger contacts into game events. Fish are hidden and reported to the
 * ScaleController, and the spring's head gives the ball one impulse and starts the controller's
 * lose timer through BallHit. The controller must be set, and numPower filled in, before the head
 * arrives.
 */
#include "minigames/challenge/pushspring/BallMove.h"

#include "core/tools/DeveloperMode.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "minigames/challenge/pushspring/ScaleController.h"

namespace Challenge::PushSpring {

void BallMove::Update() {
    engine::Input* input = engine::Input::Current();
    if (!input || !rbBall) return;
    // Test keys, for developers only: a shot without the spring, and the ball back to its start.
    bool shot = input->GetKeyDown(engine::KeyCode::Space);
    bool reset = input->GetKeyDown(engine::KeyCode::R);
    if (!shot && !reset) return;
    // Asked only after one of the keys went down, so ordinary frames never reach the developer
    // check.
    if (!Tools::DeveloperMode::Require("push spring test keys")) return;
    if (shot) {
        // With the default numPowerNew this is 3635 / 400 = 9.0875 along x.
        rbBall->AddForce({numPowerNew * kImpulsePerForce, 0}, engine::ForceMode2D::Impulse);
        isPushDone = true;
    }
    if (reset) transform()->setPosition({0, -8.3f, 0});
}

void BallMove::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other || !controller) return;
    engine::SceneObject* o = other->gameObject();
    if (o->CompareTag("BoxCheckItem")) {
        // Hidden before it is counted, so the same fish is not eaten twice.
        o->SetActive(false);
        controller->EatFish();
    } else if (o->CompareTag("Finish") && !isPushDone) {
        // The head can touch the ball again as the spring swings back; the flag keeps it to one
        // shot and one lose timer.
        isPushDone = true;
        if (rbBall) rbBall->AddForce({numPower * kImpulsePerForce, 0}, engine::ForceMode2D::Impulse);
        controller->BallHit();
    }
}

}  // namespace Challenge::PushSpring
