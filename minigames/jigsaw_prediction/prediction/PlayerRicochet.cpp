/*
 * Moves the ricochet ball, from the aiming drag through its bounces to the win sequence. In the
 * Prepare state Update reads the drag and Shoot launches the ball, and in Play FixedUpdate holds
 * its pace and remembers its velocity for the next collision. The collision callback reflects that
 * velocity with Rebound, bending it towards a randomly chosen flag, and triggers the effects.
 * Barriers can also change currentSpeed through a tween. ChangeState with Stop takes the body out
 * of the simulation.
 */
#include "minigames/jigsaw_prediction/prediction/PlayerRicochet.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/game/GameManager.h"
#include "core/game/Yielders.h"
#include "core/sound/GameSound.h"
#include "core/sound/SoundManager.h"
#include "core/ui/UIInGame.h"
#include "core/ui/UIInGameNormal.h"
#include "core/ui/UiController.h"
#include "core/utilities/InputUtils.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/sdk/PlatformServices.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "minigames/jigsaw_prediction/prediction/FlagManager.h"
#include "minigames/jigsaw_prediction/prediction/GameManager.h"
#include "minigames/jigsaw_prediction/prediction/UIBrain.h"
#include "minigames/jigsaw_prediction/prediction/UIPoint.h"

namespace Minigame::Prediction {

namespace {

// Multiplying by this turns radians into degrees, dividing turns degrees into radians.
constexpr float kDegrees = 180.0f / 3.14159265f;

// Positive angles turn counter-clockwise: (1, 0) by 90 degrees becomes (0, 1).
engine::Vector2 Rotated(engine::Vector2 v, float degrees) {
    float a = degrees / kDegrees;
    float c = std::cos(a), s = std::sin(a);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

void PlayerRicochet::OnEnable() {
    // The setup runs once. Enabling the ball again keeps its state and doesn't take a scale
    // distorted by a running punch as the original.
    if (started_) return;
    started_ = true;
    currentState = PlayerState::Prepare;
    if (!rb) rb = GetComponent<engine::Rigidbody2D>();
    if (aimObject) initialAimScale = aimObject->transform()->localScale();
    originalScale = transform()->localScale();
}

// Falls back from the ball's own camera to the manager's. With neither, raw screen coordinates are
// returned, so drag lengths are then in pixels.
engine::Vector2 PlayerRicochet::PointerWorld() const {
    engine::Vector3 screen = engine::Input::Of(const_cast<PlayerRicochet*>(this)->engine()).mousePosition();
    engine::Camera* cam = sceneCamera.get();
    if (!cam)
        if (GameManager* manager = GameManager::Instance()) cam = manager->sceneCamera.get();
    return cam ? cam->ScreenToWorldPoint(screen).xy() : screen.xy();
}

void PlayerRicochet::Update() {
    if (currentState != PlayerState::Prepare) return;
    engine::Input& input = engine::Input::Of(engine());
    if (input.GetMouseButtonDown(0)) {
        if (!InputUtils::IsPointerOverUI()) {
            isAiming = true;
            dragStartPos = PointerWorld();
            if (aimObject) aimObject->SetActive(true);
            if (flagManager && flagManager->tutorialObj) flagManager->tutorialObj->SetActive(false);
        }
        // The press frame only records the start; pulling and releasing are handled from the next
        // frame on.
        return;
    }
    if (!isAiming) return;
    // The pull points from the finger back to the start, like a slingshot: dragging down and left
    // aims up and right.
    engine::Vector2 pull = dragStartPos - PointerWorld();
    if (input.GetMouseButton(0)) {
        float length = std::min(pull.magnitude(), maxDragDistance);
        if (aimObject && length > 0.1f) {
            engine::Transform* arrow = aimObject->transform();
            arrow->setPosition(transform()->position());
            arrow->setEulerAngles({0, 0, std::atan2(pull.y, pull.x) * kDegrees});
            // t runs from near 0 to 1 at maxDragDistance and blends each axis from its initial
            // scale to its scaled limit. At t = 0.5 the arrow is halfway between the two; a longer
            // drag changes nothing more.
            float t = length / maxDragDistance;
            engine::Vector3 i = initialAimScale;
            arrow->setLocalScale(
                {i.x + (i.x * minAimScale - i.x) * t, i.y + (i.y * maxAimWidthScale - i.y) * t, i.z});
        }
        return;
    }
    isAiming = false;
    if (aimObject) aimObject->SetActive(false);
    // A pull of 0.1 or less cancels the shot and leaves the ball ready to aim again. The pull's
    // length is dropped by normalizing, so it doesn't affect the launch speed.
    if (pull.magnitude() > 0.1f) Shoot(pull.normalized());
}

void PlayerRicochet::Shoot(engine::Vector2 direction) {
    currentState = PlayerState::Play;
    if (rb) rb->setVelocity(direction * Speed());
}

// Stop alone touches the body; the other states just change which callbacks respond.
void PlayerRicochet::ChangeState(PlayerState state) {
    currentState = state;
    if (state != PlayerState::Stop || !rb) return;
    rb->setVelocity({0, 0});
    rb->setAngularVelocity(0);
    rb->setSimulated(false);
}

void PlayerRicochet::FixedUpdate() {
    if (currentState != PlayerState::Play || !rb) return;
    if (useNewMovement)
        currentSpeed =
            std::clamp(currentSpeed - speedDecayRate * engine().time().deltaTime, minSpeed, maxSpeed);
    // Saved because by the time a collision is reported, the solver may already have changed the
    // body's velocity. Rebound needs the direction the ball had on its way in.
    lastFrameVelocity = rb->velocity();
    engine::Vector2 v = rb->velocity();
    // Restores the pace that contacts may have altered while keeping the direction. A ball at rest
    // has no direction to scale, so it is left alone.
    if (v.sqrMagnitude() > 0) rb->setVelocity(v.normalized() * Speed());
}

// Reflects the direction about the normal, then turns it towards the target by at most
// maxFudgeAngle. For example, (0.6, -0.8) against a floor with normal (0, 1) has a dot of -0.8 and
// leaves as (0.6, 0.8). The result is a direction, and the caller applies the speed.
engine::Vector2 PlayerRicochet::Rebound(engine::Vector2 velocity, engine::Vector2 normal,
                                        const engine::Vector2* toTarget) const {
    engine::Vector2 v = velocity.normalized();
    engine::Vector2 n = normal.normalized();
    float dot = v.x * n.x + v.y * n.y;
    engine::Vector2 r = v - n * (2.0f * dot);
    if (!toTarget) return r;
    engine::Vector2 t = toTarget->normalized();
    float alpha = 0;
    if (r.sqrMagnitude() > 0 && t.sqrMagnitude() > 0) {
        // Rounding could push the cosine just past 1, where acos gives NaN.
        float cosine = std::clamp((r.x * t.x + r.y * t.y) / (r.magnitude() * t.magnitude()), -1.0f, 1.0f);
        alpha = std::acos(cosine) * kDegrees;
        // acos gives no side, so the sign of the cross product supplies it: from (1, 0) to (0, -1)
        // it is -1, making the angle -90 before the clamp.
        if (r.x * t.y - r.y * t.x < 0) alpha = -alpha;
    }
    alpha = std::clamp(alpha, -maxFudgeAngle, maxFudgeAngle);
    return Rotated(r, alpha);
}

void PlayerRicochet::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (currentState != PlayerState::Play || !collision.collider) return;
    engine::SceneObject* other = collision.collider->gameObject();
    if (other->CompareTag("VatChan")) {
        if (Pelican::SoundManager* sound = Pelican::SoundManager::Instance())
            sound->PlayFxSound(Pelican::GameSound::Ring);
        Pelican::GameManager* core = Pelican::GameManager::Instance();
        if (!core || core->isVibration) engine().System<engine::PlatformServices>().device().Vibrate(30);
    }
    // This comes before the contact check, so the speed change applies even if the collision
    // carries no contact points.
    if (useNewMovement && other->CompareTag("BarrierLeft")) ApplySpeedModifier(speedChangeAmount);
    if (collision.contactCount() == 0) return;
    const engine::ContactPoint2D& contact = collision.GetContact(0);
    PlayImpact(contact.point, contact.normal);
    engine::Vector2 target;
    const engine::Vector2* toTarget = nullptr;
    if (flagManager && !flagManager->flagsClone.empty()) {
        auto& list = flagManager->flagsClone;
        // A new flag is drawn at each bounce. If the list is empty or the drawn entry is gone,
        // toTarget stays null and the bounce is a plain reflection.
        int pick = engine().random().Range(0, static_cast<int>(list.size()));
        if (NationalFlag* flag = list[static_cast<size_t>(pick)].get()) {
            target = flag->transform()->position().xy() - transform()->position().xy();
            toTarget = &target;
        }
    }
    if (rb) rb->setVelocity(Rebound(lastFrameVelocity, contact.normal, toTarget) * Speed());
}

// Lets barriers that are triggers change the speed too, without bending the ball's path.
void PlayerRicochet::OnTriggerEnter2D(engine::Collider2D* other) {
    if (currentState != PlayerState::Play || !useNewMovement || !other) return;
    if (other->gameObject()->CompareTag("BarrierLeft")) ApplySpeedModifier(speedChangeAmount);
}

void PlayerRicochet::ApplySpeedModifier(float amount) {
    std::string id = std::to_string(GetInstanceID());
    id.append("Speed");
    // Two tweens writing currentSpeed would fight, so the earlier one is ended first. The instance
    // id in the key keeps other balls' tweens running.
    engine::Tween::Kill(id);
    engine::Ref<PlayerRicochet> self = this;
    // The target builds on the speed reached so far, even if an earlier change was cut short, and
    // stays within the limits.
    float target = std::clamp(currentSpeed + amount, minSpeed, maxSpeed);
    engine::Tween::To(
        this, [self] { return self ? self->currentSpeed : 0.0f; },
        [self](float v) {
            if (self) self->currentSpeed = v;
        },
        target, tweenDuration)
        .SetId(id)
        .SetEase(engine::Ease::OutQuad);
    engine::Tween::KillTarget(gameObject(), true);
    // The punch must start from the true scale, or hits in quick succession would leave the ball
    // deformed.
    transform()->setLocalScale(originalScale);
    engine::Vector3 o = originalScale;
    // A speed gain squashes the ball 30% wider and flatter; otherwise it stretches 20% taller and
    // narrower.
    engine::Vector3 punch = amount > 0 ? engine::Vector3(o.x * 0.3f, o.y * -0.3f, 0)
                                       : engine::Vector3(o.x * -0.2f, o.y * 0.2f, 0);
    engine::Tweens::DOPunchScale(transform(), punch, tweenDuration, 5, 0.5f);
}

void PlayerRicochet::PlayImpact(engine::Vector2 point, engine::Vector2 normal) {
    if (!fxImpact) {
        engine::Log::Error("Prediction: the ricochet ball has no impact effect.");
        return;
    }
    engine::Vector3 euler{0, 0, std::atan2(normal.y, normal.x) * kDegrees + fxAngleOffset};
    // Finished effects are reused, so the list grows only when the existing ones are still
    // playing.
    for (auto& fx : fxs) {
        if (!fx || fx->isPlaying()) continue;
        fx->transform()->setPosition({point.x, point.y, 0});
        fx->transform()->setEulerAngles(euler);
        fx->gameObject()->SetActive(true);
        fx->Play();
        return;
    }
    // The effect hangs beside the ball rather than under it, so it stays at the impact point as
    // the ball moves on.
    engine::Transform* parent = flagManager ? flagManager->transform() : transform()->parent();
    engine::ParticleSystem* fx = fxImpact(parent);
    if (!fx) return;
    fx->transform()->setPosition({point.x, point.y, 0});
    fx->transform()->setEulerAngles(euler);
    fxs.emplace_back(fx);
    fx->Play();
}

engine::Routine PlayerRicochet::OnWinGame() {
    if (flagManager && flagManager->imageDes) flagManager->imageDes->gameObject()->SetActive(false);
    // The win is flagged before the one-second wait, so code checking it sees the result at once.
    if (GameManager* manager = GameManager::Instance()) manager->isWinGame = true;
    Pelican::GameManager* core = Pelican::GameManager::Instance();
    Pelican::UI::UiController* ui = core ? core->uiController.get() : nullptr;
    if (ui && ui->UIEmoji) ui->UIEmoji->TurnOnEmoji();
    if (ui && ui->uiInGameNormal) ui->uiInGameNormal->Show(false, true);
    co_await Pelican::Yielders::Get(1.0f);
    // Looked up after the wait, since the scene may have changed in the meantime.
    UIBrain* brain = UIBrain::Instance();
    if (brain && brain->uiPoint) brain->uiPoint->ShowWinGame();
    // The panel routine is started on the flag manager, so it isn't tied to this ball.
    if (flagManager) flagManager->StartCoroutine(UIBrain::ShowPanelWin(false));
}

}  // namespace Minigame::Prediction
