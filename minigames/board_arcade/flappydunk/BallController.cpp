/*
 * Runs the ball through its states: it waits as a kinematic body, turns dynamic on a tap or
 * StartGame, and flies until the game manager reports a loss. Update polls the shared
 * GameController and GameManager for the combo reward, the input block and the lose, shield and
 * life flags, and does nothing while either is missing. A loss swaps the ball for flying copies of
 * its pieces; Continue undoes that and parks the ball, kinematic again, at a remembered x.
 */
#include "minigames/board_arcade/flappydunk/BallController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "minigames/board_arcade/flappydunk/GameController.h"
#include "minigames/board_arcade/flappydunk/GameManager.h"
#include "minigames/board_arcade/flappydunk/ObserverManager.h"
#include "minigames/board_arcade/flappydunk/ParticalBall.h"
#include "minigames/board_arcade/flappydunk/SpriteController.h"
#include "services/analytics/SDKManager.h"

namespace FlappyDunk::SamoLD {

namespace {

// The alpha of both inputs is dropped and the result is opaque, so UpdateColorBall puts the
// sprite's own alpha back.
engine::Color Blend(engine::Color a, engine::Color b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1.0f};
}

}  // namespace

// Rewards below 2 give white and 10 or more the darkest red, with four bands of a quarter each
// between. A reward of 4 gives t = 0.4, which is 0.6 of the way through the second band: green
// 0.75 - 0.24 = 0.51, blue 0.3 - 0.12 = 0.18.
engine::Color BallController::ColorForReward(int r) {
    float t = r >= 2 ? std::clamp(static_cast<float>(r) / 10.0f, 0.0f, 1.0f) : 0.0f;
    if (t < 0.25f) return Blend({1, 1, 1, 1}, {1, 0.75f, 0.3f, 1}, 4 * t);
    if (t < 0.5f) return Blend({1, 0.75f, 0.3f, 1}, {1, 0.35f, 0.1f, 1}, 4 * (t - 0.25f));
    if (t < 0.75f) return Blend({1, 0.5f, 0, 1}, {1, 0, 0, 1}, 4 * (t - 0.5f));
    return Blend({1, 0, 0, 1}, {0.5f, 0, 0, 1}, std::min(1.0f, 4 * (t - 0.75f)));
}

float BallController::FireLifetimeForReward(int r) {
    if (r >= 20) return 2.0f;
    if (r >= 10) return 1.0f;
    if (r >= 5) return 0.5f;
    if (r >= 3) return 0.2f;
    return 0.0f;
}

void BallController::Start() {
    rb = GetComponent<engine::Rigidbody2D>();
    // Gravity does not move a kinematic body, so the ball hangs in place until MakeDynamic.
    if (rb) rb->setBodyType(engine::RigidbodyType2D::Kinematic);
    if (!SR) SR = GetComponent<engine::SpriteRenderer>();
    if (!setColorComponent) setColorComponent = GetComponent<SpriteController>();
    DisableTrail();
    piecesInstance.assign(piecesBall.size(), {});
    savePosition = transform()->position();
}

void BallController::MakeDynamic() {
    // Does nothing once the ball is dynamic, so it can be called before each tap's Jump.
    if (!rb || !rb->isKinematic()) return;
    rb->setBodyType(engine::RigidbodyType2D::Dynamic);
    rb->setGravityScale(gravityScale);
}

void BallController::StartGame() {
    MakeDynamic();
    Jump();
    if (Pelican::SDKManager* sdk = Pelican::SDKManager::Instance())
        sdk->StartLevelEvent(GameManager::kEventLevel, false);
}

void BallController::Update() {
    GameController* course = GameController::instance.get();
    GameManager* gm = GameManager::instance.get();
    if (!course || !gm) return;
    UpdateColorBall();

    engine::Input& input = engine::Input::Of(engine());
    bool pressed = input.GetMouseButtonDown(0);
    // A press on a control (pause, the bar's buttons) does not fly the ball.
    bool onControl = false;
    if (pressed) {
        std::vector<engine::RaycastResult> hits;
        engine::Vector3 at = input.mousePosition();
        engine::EventSystem::Of(engine()).RaycastAll({at.x, at.y}, hits);
        // One hit outside the world is enough to count the press as meant for a control.
        for (const auto& hit : hits) onControl = onControl || !hit.isWorld;
    }
    if (pressed && !onControl && !course->blockInput && !gm->isLose) {
        MakeDynamic();
        Jump();
    }

    if (rb && !rb->isKinematic()) {
        float spin = rb->angularVelocity();
        if (std::fabs(spin) > 0.1f) {
            // Spin fades by about half its value per second: at 60 frames a second k is about
            // 0.008. The clamp keeps a very long frame from pushing the spin past zero, and spins
            // of 0.1 or less are cut to zero.
            float k = std::clamp(engine().time().deltaTime * 0.5f, 0.0f, 1.0f);
            rb->setAngularVelocity(spin + (0.0f - spin) * k);
        } else {
            rb->setAngularVelocity(0.0f);
        }
    }

    if (gm->isLose) {
        DisableTrail();
        // Called on every frame of a lost run; Break skips pieces that already have a copy, so
        // only the first call does the work.
        Break();
    } else {
        timer += engine().time().deltaTime;
        if (timer > kSavePositionEvery) {
            // Continue takes its x from here, so a revived ball goes back to where it was up to
            // about 5 seconds before the loss.
            savePosition = transform()->position();
            timer = 0.0f;
        }
    }
    if (shield) shield->SetActive(gm->isShield);
    if (life) life->SetActive(gm->isLife);
}

void BallController::Break() {
    if (piecesInstance.size() != piecesBall.size()) piecesInstance.resize(piecesBall.size());
    bool any = false;
    for (size_t i = 0; i < piecesBall.size(); ++i) {
        engine::SceneObject* piece = piecesBall[i].get();
        if (!piece || piecesInstance[i]) continue;
        any = true;
        engine::SceneObject* copy = engine().CreateObject("BallPieceFlying", transform());
        copy->transform()->setPosition(piece->transform()->position());
        copy->transform()->setRotation(transform()->rotation());
        copy->transform()->setLocalScale(piece->transform()->localScale());
        if (auto* from = piece->GetComponent<engine::SpriteRenderer>()) {
            auto* to = copy->AddComponent<engine::SpriteRenderer>();
            to->sprite = from->sprite;
            to->color = SR ? SR->color : from->color;
            to->sortingOrder = from->sortingOrder;
        }
        auto* body = copy->AddComponent<engine::Rigidbody2D>();
        body->setGravityScale(gravityScale);
        engine::Vector3 out = piece->transform()->localPosition();
        engine::Vector2 velocity = rb ? rb->velocity() : engine::Vector2{0, 0};
        // The piece's offset from the ball's centre gives the direction it flies out, on top of
        // the ball's own speed. A piece at (0.5, 0) gets 6 units per second to the right.
        body->setVelocity(velocity + engine::Vector2{out.x, out.y} * 12.0f);
        piece->SetActive(false);
        piecesInstance[i] = copy;
    }
    // The ball itself is gone once its pieces fly.
    if (any && SR) {
        SR->setEnabled(false);
        SetColor();
    }
}

bool BallController::IsBroken() const {
    for (const auto& copy : piecesInstance)
        if (copy) return true;
    return false;
}

void BallController::Jump() {
    if (!rb) return;
    // The speed is set, not added, so a tap gives the same rise however fast the ball was falling.
    rb->setVelocity({moveSpeed, jumpForce});
    GameController* course = GameController::instance.get();
    // From a reward of 3 the fire replaces the trail, see UpdateFXCombo.
    if (trail && course && course->scoreReward <= 2) trail->emitting = true;
    if (GameManager* gm = GameManager::instance.get())
        gm->PlaySound(MiniGame::HorseRacing::SoundEffect::BallTap);
    if (course) course->UpdatePosSpawn();
    ObserverManager::OnStartShakeCamera();
}

void BallController::Continue() {
    ClearDataBall();
    // Only x and z come from the saved position; the height goes back to 0, away from where the
    // ball was falling or rising.
    transform()->setPosition({savePosition.x, 0.0f, savePosition.z});
    transform()->setRotation(engine::Quaternion());
    if (rb) {
        // Kinematic again, so the ball waits for the next tap. The speeds are cleared too, because
        // a kinematic body still moves by its velocity.
        rb->setBodyType(engine::RigidbodyType2D::Kinematic);
        rb->setVelocity({0, 0});
        rb->setAngularVelocity(0);
    }
    // If the flag stayed set, the next Update would break the restored ball again.
    if (GameManager* gm = GameManager::instance.get()) gm->isLose = false;
    if (GameController* course = GameController::instance.get()) course->blockInput = false;
}

void BallController::ClearDataBall() {
    if (SR) {
        // White also brings the alpha back to full, which UpdateColorBall then keeps while it sets
        // the reward's colour.
        SR->color = engine::Color::white();
        SR->setEnabled(true);
    }
    UpdateColorBall();
    DisableTrail();
    if (particalBall) particalBall->gameObject()->SetActive(false);
    transform()->setRotation(engine::Quaternion());
    for (size_t i = 0; i < piecesBall.size(); ++i) {
        if (engine::SceneObject* piece = piecesBall[i].get()) piece->SetActive(true);
        if (i < piecesInstance.size()) {
            if (engine::SceneObject* copy = piecesInstance[i].get()) engine().Destroy(copy);
            // The emptied slot makes IsBroken false and lets the next loss make a new copy of this
            // piece.
            piecesInstance[i].reset();
        }
    }
    SetColor();
}

void BallController::UpdateColorBall() {
    GameController* course = GameController::instance.get();
    if (SR) SR->color = ColorForReward(course ? course->scoreReward : 1).WithAlpha(SR->color.a);
    SetColor();
}

void BallController::UpdateFXCombo() {
    GameController* course = GameController::instance.get();
    float lifetime = FireLifetimeForReward(course ? course->scoreReward : 1);
    if (!particalBall) return;
    if (lifetime <= 0.0f) {
        if (particalBall->gameObject()->activeSelf()) particalBall->gameObject()->SetActive(false);
        return;
    }
    DisableTrail();
    particalBall->SetLifeTime(lifetime);
    if (!particalBall->gameObject()->activeSelf()) particalBall->gameObject()->SetActive(true);
}

void BallController::DisableTrail() {
    if (trail) trail->emitting = false;
}

void BallController::SetColor() {
    if (setColorComponent) setColorComponent->SetSpriteComponent();
}

engine::Color BallController::CurrentColor() const {
    return SR ? SR->color : engine::Color::white();
}

}  // namespace FlappyDunk::SamoLD
