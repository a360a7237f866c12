#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/TweenHandle.h"
#include "minigames/satisfying/task_collection/MoravellTask.h"
#include "minigames/satisfying/task_collection/SoundManager.h"

namespace engine {
class Collider2D;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace Quillo::Moravind {

// A thing the player picks up and drags; it follows the pointer with a damped glide.
class InteractSender : public engine::Component {
public:
    bool canMove = false;
    engine::Ref<engine::Collider2D> hitCollider;
    float transitionTime = 0.3f;
    bool interactOnDrag = false;
    bool useCollider = false;
    engine::Ref<engine::Collider2D> detectCollider;
    bool limitMoveS = true;
    bool moveByHitPos = false;
    bool keepLayer = false;
    engine::Vector3 hitPosAdjust;
    engine::Vector3 targetPosition;
    engine::Vector3 currentVelocity;
    engine::Event<> OnSelect;
    engine::Event<> OnDeselect;
    bool inDrag = false;
    bool playSound = false;
    ::Minigame::Moravinth::MoravinthSoundType selectSound = ::Minigame::Moravinth::MoravinthSoundType::NhacDo;
    ::Minigame::Moravinth::MoravinthSoundType completeSound =
        ::Minigame::Moravinth::MoravinthSoundType::ThaDo;

    bool KeepLayer() const { return keepLayer; }
    engine::Collider2D* DetectCollider() const { return detectCollider.get(); }

    void Awake() override;
    void Update() override;
    virtual void Select();
    virtual void Deselect();
    virtual void MoveTo(engine::Vector3 position);
    virtual void StopMove() { canMove = false; }
    void Lock();
    void Unlock();

protected:
    // The damped glide toward the target, clamped to the view.
    void StepMovement();
};

// A sender with a select look (rotation, scale or sprite) that can glide back to where it started.
class VEffectInteractSender : public InteractSender {
public:
    bool useTransform = false;
    engine::Vector3 selectEuler;
    float selectScale = 1.0f;
    bool useSprite = false;
    engine::SpriteRef selectSprite;
    engine::Vector3 originPosition, originEuler, originScale{1, 1, 1};
    engine::SpriteRef originSprite;
    struct Layer {
        engine::Ref<engine::SceneObject> parent;
        int siblingIndex = 0;
    } originalLayer;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    bool autoFitCollider = false;
    bool returnOnFinish = false;
    bool returnToLayer = false;
    bool limitMovement = false;
    engine::Vector2 movementLimit;
    bool returning = false;

    void Awake() override;
    void Start() override;
    void Select() override;
    void Deselect() override;
    void MoveTo(engine::Vector3 position) override;
    void SetUp(engine::Vector3 targetRotation, float targetScale);
    void SwitchSprite(const engine::SpriteRef& sprite);
    void Return();
    virtual void ResetOrigin();
    virtual void CancelVisualEffect();

protected:
    engine::TweenHandle transformTween_[2];
    engine::TweenHandle returnTween_[3];

private:
    engine::Routine DoReturn();
    engine::RoutineHandle returnRoutine_;
};

// A target that takes senders; it is also a task. A receiver offered no sender was tapped.
class InteractReceiver : public MoravellTask {
public:
    engine::Ref<engine::Collider2D> hitCollider;

    void Awake() override;
    void Activate() override;
    void Deactivate() override;
    virtual void Receive(InteractSender* sender) = 0;
};

// A sender that moves by the pointer's change and drifts back to its rest position when let go.
class Draggable : public InteractSender {
public:
    bool isDraggable = true;
    engine::Vector3 defaultPos;
    engine::Vector3 lastMousePos;

    void SetDefaultPos(engine::Vector3 pos) { defaultPos = pos; }
    void Select() override;
    void Update() override;
};

// A protected area: holding a tool the active task does not allow over it costs a heart.
class SenderChecker : public engine::Component {
public:
    bool immune = false;
    engine::Ref<InteractSender> currentSender;

    // Checked each frame against the held sender.
    void Update() override;

private:
    engine::Event<>::Token token_ = 0;
};

}  // namespace Quillo::Moravind
