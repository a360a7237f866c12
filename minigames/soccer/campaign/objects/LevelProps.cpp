/*
 * Holds small, independent behaviours for level props. Some answer a trigger or collision by
 * cutting a joint, sending damage or leaving a parent, while others ease a position or scale
 * towards a goal in Update. The spawner picks a point and hands it to a factory. The breaking
 * sounds share a base class that subscribes while enabled, filters the collisions and leaves the
 * choice of sound to its subclasses.
 */
#include "minigames/soccer/campaign/objects/LevelProps.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/destruct/DestructibleSprite.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/physics2d/HingeJoint2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/scene/MessageReceiver.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "minigames/soccer/hub/SimpleLevelMenuManager.h"
#include "minigames/soccer/hub/SoundController.h"

using Pelican::VintorSoccer::GameSound;
using Pelican::VintorSoccer::SoundController;

void HingeJointController::OnTriggerEnter2D(engine::Collider2D* other) {
    engine::SceneObject* object = other ? other->gameObject() : nullptr;
    if (!object || object->tag() != "Projectile") return;
    // A break force of zero makes the joint give way under the slightest load, which frees the
    // balloon to keep the upward speed set next.
    if (engine::HingeJoint2D* joint = hj.get()) joint->setBreakForce(0.0f);
    if (engine::Rigidbody2D* balloon = balloonRB.get()) balloon->setVelocity({0, 2});
    // The string's trigger goes with it.
    engine().Destroy(gameObject());
}

void BoundaryDamage::OnTriggerEnter2D(engine::Collider2D* other) {
    engine::SceneObject* object = other ? other->gameObject() : nullptr;
    if (!object || !(whatIsTriggered & (1 << object->layer()))) return;
    // Damage is addressed to the rigidbody's object, so a hit on a child collider still reaches
    // the object that owns the body.
    engine::SceneObject* target =
        other->attachedRigidbody() ? other->attachedRigidbody()->gameObject() : object;
    engine::SendMessage(target, "Damage", 100.0f, engine::SendMessageOptions::DontRequireReceiver);
}

namespace Pelican::VintorSoccer {

void FerrisRotation::Update() {
    engine::SceneObject* moved = rotatedObject.get();
    engine::SceneObject* anchor = target.get();
    if (!moved || !anchor) return;
    engine::Vector3 p = moved->transform()->position();
    // Covers a share of the remaining gap per frame: speed 5 and a 0.02 second frame give a tenth
    // of it. The clamp keeps a long frame from overshooting the anchor.
    float k = std::clamp(rotSpeed * engine().time().deltaTime, 0.0f, 1.0f);
    moved->transform()->setPosition(p + (anchor->transform()->position() - p) * k);
    // The body is given the same position, so that physics and the transform agree on where the
    // object is.
    if (engine::Rigidbody2D* body = moved->GetComponent<engine::Rigidbody2D>()) {
        engine::Vector3 now = moved->transform()->position();
        body->setPosition({now.x, now.y});
    }
}

void UnattachOnCollide::OnCollisionEnter2D(const engine::Collision2D& collision) {
    engine::SceneObject* other = collision.gameObject;
    if (!other || other->tag() != "Projectile" || !transform()->parent()) return;
    transform()->SetParent(nullptr, true);
}

void Shaker::Update() {
    engine::SceneObject* target = shakeObject.get();
    if (!target) return;
    // With the default values the pulse heads for 0.13 wide and 0.07 high, and back to 0.1 on both
    // axes once shaking is off. The scale eases towards the goal, so switching never makes it
    // jump.
    engine::Vector3 goal = isShaking ? engine::Vector3{baseScale + offsetScale * percentage,
                                                       baseScale - offsetScale * percentage, baseScale}
                                     : engine::Vector3{baseScale, baseScale, baseScale};
    engine::Vector3 s = target->transform()->localScale();
    float k = std::clamp(2.0f * engine().time().deltaTime, 0.0f, 1.0f);
    target->transform()->setLocalScale(s + (goal - s) * k);
}

engine::SceneObject* MultiPositionsSpawner::Spawn(const std::vector<engine::Vector3>& points,
                                                  const Factory& make) {
    if (points.empty() || !make) return nullptr;
    // Kept as the match's data expects it: the last point is never drawn (one point: that point).
    int last = std::max(0, static_cast<int>(points.size()) - 2);
    // The upper bound is exclusive. Four points give last = 2 and an index from 0 to 2; two points
    // give last = 0, so the first is always used.
    int i = engine().random().Range(0, last + 1);
    return make(points[static_cast<size_t>(i)]);
}

}  // namespace Pelican::VintorSoccer

namespace {

bool InPlay() {
    SimpleLevelMenuManager* hub = SimpleLevelMenuManager::Instance();
    return hub && hub->CurrentGameState() == SimpleLevelMenuManager::SimpleGameState::InGame;
}

// The layer must be in the mask and the relative speed at least 0.2, which keeps pieces that
// merely settle against something silent.
bool Hits(const engine::Collision2D& c, int mask) {
    engine::SceneObject* other = c.gameObject;
    return other && (mask & (1 << other->layer())) && c.relativeVelocity.magnitude() >= 0.2f;
}

}  // namespace

void BreakingPieceSound::OnEnable() {
    if (!cachedCollisionHandler) {
        cachedCollisionHandler = GetComponent<engine::DestructibleCollisionHandler>();
        if (!cachedCollisionHandler)
            cachedCollisionHandler = gameObject()->AddComponent<engine::DestructibleCollisionHandler>();
    }
    // Enabling twice without a disable between must not subscribe twice, or one hit would play the
    // sound twice.
    if (listening_ || !cachedCollisionHandler) return;
    engine::Ref<BreakingPieceSound> self(this);
    token_ =
        cachedCollisionHandler->OnCollision.Add([self](const engine::Collision2D& c, engine::SceneObject*) {
            if (self) self->OnPieceCollision(c);
        });
    listening_ = true;
}

void BreakingPieceSound::OnDisable() {
    // The token identifies this subscription, so other listeners on the shared handler are kept.
    if (listening_ && cachedCollisionHandler) cachedCollisionHandler->OnCollision.Remove(token_);
    listening_ = false;
}

void BreakingPieceSound::OnPieceCollision(const engine::Collision2D& collision) {
    if (InPlay() && Hits(collision, whatIsCollide)) PlayBreak();
}

void RockColliderSoundControoler::PlayBreak() {
    SoundController::Play(GameSound::BALL_IMPACT_GOALPOST);
}

void WoodCollideSoundController::PlayBreak() {
    SoundController::Play(GameSound::BALL_IMPACT_WOOD);
}
