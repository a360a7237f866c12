/*
 * Movement and feedback for objects that are picked up, dragged and dropped, plus the receivers
 * and checks around them. InteractManager calls Select, MoveTo and Deselect; MoveTo only records a
 * target, and Update then eases the object toward it frame by frame. VEffectInteractSender adds
 * tweens, sprite swaps and a delayed trip back to a remembered origin. Draggable replaces the
 * easing with direct pointer deltas, and SenderChecker watches the manager's held sender to deal
 * damage at most once per hold.
 */
#include "minigames/satisfying/task_collection/InteractSender.h"

#include <algorithm>
#include <cmath>

#include "core/game/GameManager.h"
#include "engine/core/Engine.h"
#include "engine/device/DeviceServices.h"
#include "engine/input/Input.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/sdk/PlatformServices.h"
#include "engine/tween/TweenShortcuts.h"
#include "minigames/satisfying/task_collection/InteractManager.h"
#include "minigames/satisfying/task_collection/MoravellLevelManager.h"

namespace Quillo::Moravind {

namespace {

using ::Minigame::Moravinth::SoundManager;

// A critically damped step toward the target (no speed limit).
float SmoothStep(float current, float target, float& velocity, float smoothTime, float dt) {
    // The floor keeps the division below from hitting zero.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // True when the step has passed the target. It then lands exactly on it, and the velocity
    // becomes zero because output equals target. The division needs a dt above zero, which
    // StepMovement ensures.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        velocity = (output - target) / dt;
    }
    return output;
}

engine::Camera* ViewCamera(engine::Engine& e) {
    // The manager's camera comes first, so limits and drags use the same view that turns the
    // pointer into world positions.
    if (InteractManager* m = InteractManager::Instance())
        if (m->mainCam) return m->mainCam.get();
    if (Pelican::GameManager* gm = Pelican::GameManager::Instance())
        if (gm->mainCamera)
            if (auto* cam = gm->mainCamera->gameObject()->GetComponent<engine::Camera>()) return cam;
    return engine::Camera::main(e);
}

}  // namespace

void InteractSender::Awake() {
    if (!hitCollider) hitCollider = gameObject()->GetComponent<engine::Collider2D>();
}

void InteractSender::Select() {
    OnSelect.Invoke();
    if (playSound)
        if (SoundManager* sound = SoundManager::Instance()) sound->PlaySfx(selectSound);
    engine().System<engine::PlatformServices>().device().Vibrate(30);
    inDrag = true;
    currentVelocity = engine::Vector3::zero();
    // Zero means "not measured yet": the next MoveTo takes the grab offset from it.
    hitPosAdjust = engine::Vector3::zero();
}

void InteractSender::Deselect() {
    if (playSound)
        if (SoundManager* sound = SoundManager::Instance()) sound->PlaySfx(completeSound);
    // Cleared before the event, so listeners already see the sender as dropped.
    inDrag = false;
    OnDeselect.Invoke();
}

void InteractSender::MoveTo(engine::Vector3 position) {
    targetPosition = {position.x, position.y, 0};
    engine::Vector3 at = transform()->position();
    // Keeps the grabbed spot under the pointer. An object at (2, 1) gripped at (2.3, 1.2) has
    // offset (0.3, 0.2), so with moveByHitPos a pointer at (5, 4) gives the target (4.7, 3.8). The
    // z offset is -at.z, so subtracting it keeps the object's own depth.
    if (hitPosAdjust.sqrMagnitude() < 1e-10f) hitPosAdjust = {position.x - at.x, position.y - at.y, -at.z};
    if (moveByHitPos) targetPosition = targetPosition - hitPosAdjust;
    canMove = true;
}

void InteractSender::Lock() {
    // A disabled collider drops out of the physics queries, so the InteractManager can no longer
    // pick the sender up.
    if (hitCollider) hitCollider->setEnabled(false);
}

void InteractSender::Unlock() {
    if (hitCollider) hitCollider->setEnabled(true);
}

void InteractSender::Update() {
    StepMovement();
}

void InteractSender::StepMovement() {
    if (!canMove) return;
    float dt = engine().time().deltaTime;
    // A paused frame must not reach SmoothStep, which divides by dt.
    if (dt <= 0.0f) return;
    engine::Vector3 target = targetPosition;
    if (limitMoveS)
        if (engine::Camera* cam = ViewCamera(engine())) {
            engine::Rect view = cam->WorldViewRect(10.0f);
            target.x = std::clamp(target.x, view.xMin(), view.xMax());
            // The lower edge is raised by 2 units. The inner min keeps it from passing the upper
            // edge in a very low view, because std::clamp needs ordered bounds.
            target.y = std::clamp(target.y, std::min(view.yMin() + 2.0f, view.yMax()), view.yMax());
        }
    engine::Vector3 at = transform()->position();
    engine::Vector3 next{SmoothStep(at.x, target.x, currentVelocity.x, 8.0f * dt, dt),
                         SmoothStep(at.y, target.y, currentVelocity.y, 8.0f * dt, dt),
                         SmoothStep(at.z, target.z, currentVelocity.z, 8.0f * dt, dt)};
    transform()->setPosition(next);
    // Measured against the limited target, so an object held at the view's edge can come to rest
    // too.
    if ((next - target).magnitude() < 0.01f) canMove = false;
}

// ---- VEffectInteractSender ----

void VEffectInteractSender::Awake() {
    InteractSender::Awake();
    if (!spriteRenderer) spriteRenderer = gameObject()->GetComponentInChildren<engine::SpriteRenderer>(true);
}

void VEffectInteractSender::Start() {
    ResetOrigin();
}

void VEffectInteractSender::ResetOrigin() {
    // This snapshot is what Deselect, DoReturn and the movement limits go back to. Take it while
    // the object sits in its own place, since a held sender may be parented to the manager's
    // holder.
    originPosition = transform()->position();
    originEuler = transform()->eulerAngles();
    originScale = transform()->localScale();
    if (spriteRenderer) originSprite = spriteRenderer->sprite;
    originalLayer.parent = transform()->parent() ? transform()->parent()->gameObject() : nullptr;
    originalLayer.siblingIndex = transform()->GetSiblingIndex();
}

void VEffectInteractSender::SetUp(engine::Vector3 targetRotation, float targetScale) {
    selectEuler = targetRotation;
    selectScale = targetScale;
    useTransform = true;
}

void VEffectInteractSender::Select() {
    InteractSender::Select();
    // Tweens left over from an earlier drop would pull against the new ones.
    CancelVisualEffect();
    if (useTransform) {
        transformTween_[0] = engine::Tweens::DORotate(transform(), selectEuler, transitionTime);
        transformTween_[1] = engine::Tweens::DOScale(transform(), selectScale, transitionTime);
    }
    if (useSprite) SwitchSprite(selectSprite);
}

void VEffectInteractSender::Deselect() {
    InteractSender::Deselect();
    if (useSprite) SwitchSprite(originSprite);
    // The cancel must come before Return, because it clears the returning flag that Return sets.
    CancelVisualEffect();
    Return();
    if (useTransform) {
        transformTween_[0] = engine::Tweens::DORotate(transform(), originEuler, transitionTime);
        transformTween_[1] = engine::Tweens::DOScale(transform(), originScale, transitionTime);
    }
}

void VEffectInteractSender::MoveTo(engine::Vector3 position) {
    // Moving the object again before the frame ends calls off a pending return.
    returning = false;
    InteractSender::MoveTo(position);
    if (limitMovement) {
        // The limits lie around the origin, not the grab point: an origin x of 1 with a limit of 2
        // allows -1 to 3.
        targetPosition.x = std::clamp(targetPosition.x, originPosition.x - movementLimit.x,
                                      originPosition.x + movementLimit.x);
        targetPosition.y = std::clamp(targetPosition.y, originPosition.y - movementLimit.y,
                                      originPosition.y + movementLimit.y);
    }
}

void VEffectInteractSender::SwitchSprite(const engine::SpriteRef& sprite) {
    if (!spriteRenderer || !sprite) return;
    spriteRenderer->sprite = sprite;
    if (autoFitCollider)
        if (auto* box = gameObject()->GetComponent<engine::BoxCollider2D>()) {
            // The collider follows the sprite's size, so the touch area matches what is shown.
            engine::Rect r = sprite->localRect();
            box->setSize({r.width, r.height});
        }
}

void VEffectInteractSender::Return() {
    if (!returnOnFinish) return;
    returning = true;
    // Only one return may be pending; an earlier one is stopped first.
    if (returnRoutine_.id != 0) StopCoroutine(returnRoutine_);
    returnRoutine_ = StartCoroutine(DoReturn());
}

engine::Routine VEffectInteractSender::DoReturn() {
    canMove = false;
    // Waiting until the end of the frame gives a receiver that handles the same drop time to call
    // CancelVisualEffect, after which returning is false and the object stays where it is.
    co_await engine::EndOfFrame();
    returnRoutine_ = {};
    if (!returning) co_return;
    returning = false;
    returnTween_[0] = engine::Tweens::DOMove(transform(), originPosition, transitionTime);
    if (returnToLayer && originalLayer.parent) {
        // The world position is kept while reparenting, so the tween home is not disturbed. The
        // sibling index only has meaning once the old parent is back.
        transform()->SetParent(originalLayer.parent->transform(), true);
        transform()->SetSiblingIndex(originalLayer.siblingIndex);
    }
}

void VEffectInteractSender::CancelVisualEffect() {
    returning = false;
    for (auto& t : transformTween_) t.Kill();
    for (auto& t : returnTween_) t.Kill();
}

// ---- InteractReceiver ----

void InteractReceiver::Awake() {
    if (!hitCollider) hitCollider = gameObject()->GetComponent<engine::Collider2D>();
}

void InteractReceiver::Activate() {
    // The collider is the on-off switch for drops: while it is disabled, the manager's queries do
    // not find this receiver.
    if (hitCollider) hitCollider->setEnabled(true);
    MoravellTask::Activate();
}

void InteractReceiver::Deactivate() {
    if (hitCollider) hitCollider->setEnabled(false);
}

// ---- Draggable ----

void Draggable::Select() {
    if (!isDraggable) return;
    engine::Camera* cam = ViewCamera(engine());
    engine::Input* input = engine::Input::Current();
    if (cam && input) {
        engine::Vector3 p = cam->ScreenToWorldPoint(input->mousePosition());
        // The pointer's world position at the press is the base for the first delta, so the object
        // does not jump when the drag begins.
        lastMousePos = {p.x, p.y, 0};
    }
    InteractSender::Select();
}

void Draggable::Update() {
    if (!isDraggable) return;
    engine::Vector3 at = transform()->position();
    if (!inDrag) {
        // Closes a share of the remaining gap each frame: at 0.02 s, k is 0.1, or a tenth of the
        // way. The cap at 1 stops frames longer than 0.2 s from overshooting defaultPos.
        float k = std::clamp(5.0f * engine().time().deltaTime, 0.0f, 1.0f);
        transform()->setPosition(at + (defaultPos - at) * k);
        return;
    }
    if (!canMove) return;
    // Applies only the change in target since the last step, so the object keeps its distance to
    // the pointer and stands still when no new MoveTo arrives.
    engine::Vector3 delta = targetPosition - lastMousePos;
    transform()->setPosition({at.x + delta.x, at.y + delta.y, at.z});
    lastMousePos = targetPosition;
}

// ---- SenderChecker ----

void SenderChecker::Update() {
    if (immune) return;
    InteractManager* manager = InteractManager::Instance();
    MoravellLevelManager* level = MoravellLevelManager::Instance();
    auto* area = gameObject()->GetComponent<engine::Collider2D>();
    if (!manager || !level || !area || !manager->currentSender()) return;
    InteractSender* held = manager->currentSender();
    // Senders the level accepts pass over the area without damage.
    if (!held->inDrag || level->CheckSender(held)) return;
    engine::Vector3 p = held->transform()->position();
    if (!area->OverlapPoint({p.x, p.y})) return;
    level->DoDamage();
    // Blocks further damage until this sender is dropped; otherwise each frame over the area would
    // hurt again.
    immune = true;
    currentSender = held;
    engine::Ref<SenderChecker> self = this;
    token_ = held->OnDeselect.Add([self] {
        if (!self) return;
        self->immune = false;
        // The handler removes itself, so that picking up the same sender later does not leave old
        // subscriptions behind.
        if (self->currentSender) self->currentSender->OnDeselect.Remove(self->token_);
        self->currentSender = nullptr;
    });
}

}  // namespace Quillo::Moravind
