/*
 * Turns taps into hops and contacts into calls on the level. Update sets the hop's velocity,
 * FixedUpdate holds the body between the side edges, and the contact callbacks tell the level
 * about crashes and checkpoints. Each hop stores its side in isLeft, which the level reads to aim
 * the crash push.
 */
#include "minigames/challenge/striking/PlayerController.h"

#include "core/kits/SoundAll.h"
#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "minigames/challenge/skeleton/ChallengeGame.h"
#include "minigames/challenge/striking/LevelController.h"

namespace Challenge::StrikingTiger {

// The half is an integer division: for a width of 1081 the split is at 540, and a tap at exactly
// 540 goes right.
bool PlayerController::IsLeftOf(float screenX, int screenWidth) {
    return screenX < static_cast<float>(screenWidth / 2);
}

void PlayerController::Update() {
    if (!level || level->isDoneGame || !level->game || !level->game->PressedInGame()) return;
    level->HideHighscore();
    // The scene leaves the body kinematic, so the character hangs still until the first tap makes
    // it dynamic.
    if (!isStartMove) {
        isStartMove = true;
        if (rigiBody) rigiBody->setBodyType(engine::RigidbodyType2D::Dynamic);
        level->StartMove();
    }
    engine::Input* input = engine::Input::Current();
    float x = 0.0f;
    if (input) x = input->touchCount() < 2 ? input->mousePosition().x : input->GetTouch(0).position.x;
    isLeft = IsLeftOf(x, engine().screen().width);
    if (rigiBody) {
        // Clearing the velocity first makes hops equal: at mass 1 an impulse of 7.5 gives an
        // upward speed of 7.5, however fast the fall was.
        rigiBody->setVelocity({0, 0});
        rigiBody->AddForce({isLeft ? -forceX : forceX, forceY}, engine::ForceMode2D::Impulse);
    }
    level->PlayFx(2);
}

void PlayerController::FixedUpdate() {
    if (!cameraMain) return;
    engine::Vector3 p = transform()->position();
    engine::Vector3 screen = cameraMain->WorldToScreenPoint(p);
    float w = static_cast<float>(engine().screen().width);
    if (screen.x > w) {
        // The edge is converted at the character's own screen depth, and just its x is used, so
        // height is untouched.
        engine::Vector3 edge = cameraMain->ScreenToWorldPoint({w, screen.y, screen.z});
        transform()->setPosition({edge.x, p.y, 0});
    } else if (screen.x < 0.0f) {
        engine::Vector3 edge = cameraMain->ScreenToWorldPoint({0, screen.y, screen.z});
        transform()->setPosition({edge.x, p.y, 0});
    }
    if (screen.y < 0.0f) gameObject()->SetActive(false);
}

void PlayerController::OnCollisionEnter2D(const engine::Collision2D& collision) {
    engine::Collider2D* other = collision.collider;
    if (other && other->gameObject()->CompareTag("Obstacle") && level) level->LoseGame();
}

void PlayerController::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other || !level) return;
    engine::SceneObject* o = other->gameObject();
    if (o->CompareTag("BoxCheckItem")) {
        // Switched off before it is reported, so one row counts once; Obstacle::Setup turns it
        // back on.
        o->SetActive(false);
        level->CheckPoint();
    } else if (o->CompareTag("Finish")) {
        level->LoseGame();
    }
}

}  // namespace Challenge::StrikingTiger
