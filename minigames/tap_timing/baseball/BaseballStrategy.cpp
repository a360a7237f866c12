/*
 * Turns a tap into a bat swing and a hit into a ball flying back. TapHandler starts the Swing
 * routine, which moves the bat, has the character judge the ball and then waits out the swing.
 * TriggerZoneHandle looks up what kind of ball was hit, and ThrowingBall spawns a fresh one of
 * that kind from the pool and launches it.
 */
#include "minigames/tap_timing/baseball/BaseballStrategy.h"

#include "core/kits/horse_racing/SoundManager.h"
#include "core/kits/valdek/SimplePool.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "minigames/tap_timing/core/Character.h"
#include "minigames/tap_timing/core/ProjectileLauncher.h"
#include "minigames/tap_timing/core/TapTimingManager.h"

namespace MiniGame::HorseRacing {

void BaseballStrategy::TapHandler(Character& c) {
    c.PopCircleBelow();
    if (isHitting) return;
    if (hitRoutine) StopCoroutine(hitRoutine);
    hitRoutine = StartCoroutine(Swing(&c));
}

engine::Routine BaseballStrategy::Swing(engine::Ref<Character> c) {
    if (!c) co_return;
    if (c->animator) c->animator->SetTrigger("Hit");
    SwingBat(*c);
    // Holds off further swings until the wait below is over.
    isHitting = true;
    SoundManager::PlaySound(SoundEffect::SwingWeapon);
    c->EvaluateByDistance();
    c->FierceFruit();
    co_await engine::WaitSeconds(kSwingSeconds);
    // The Ref is tested again, since the character may have gone during the wait; the flag is
    // cleared either way.
    if (c && c->animator) c->animator->SetTrigger("Idle");
    isHitting = false;
    hitRoutine = {};
}

void BaseballStrategy::SwingBat(Character& c) {
    engine::SceneObject* bat = c.objectOnHand.get();
    if (!bat) return;
    batSwing_.Kill();
    engine::Transform* t = bat->transform();
    // The rest angle is read only when the bat is a new object. Reading it on each swing could
    // pick up a half-turned bat and let the error build up.
    if (bat_.get() != bat) {
        bat_ = bat;
        batRest_ = t->localEulerAngles();
    }
    t->setLocalEulerAngles(batRest_);
    batSwing_ = engine::Tween::Sequence();
    batSwing_.Append(engine::Tweens::DOLocalRotate(t, batRest_ + engine::Vector3{0, -120, 0}, 0.2f)
                         .SetEase(engine::Ease::OutQuad));
    // The swing out takes 0.2 seconds and the return the other 0.415, so the bat is back at rest
    // as the routine's 0.615 seconds end.
    batSwing_.Append(engine::Tweens::DOLocalRotate(t, batRest_, kSwingSeconds - 0.2f));
}

void BaseballStrategy::TriggerZoneHandle(Character& c, int result) {
    // Without a ball in the ring, or with an object that is no pool unit, there is no sound and
    // nothing is sent back.
    if (!c.targetRingTrigger) return;
    auto* unit = c.targetRingTrigger->GetComponent<MiniGame::ValdekJO::GameUnit>();
    if (!unit) return;
    SoundManager::PlaySound(SoundEffect::HitBall);
    ThrowingBall(unit->poolType, result);
}

void BaseballStrategy::ThrowingBall(MiniGame::ValdekJO::PoolType fruitType, int result) {
    if (!startPoint || !endPoint) return;
    engine::Transform* from = startPoint->transform();
    auto* unit = MiniGame::ValdekJO::SimplePool::Spawn(fruitType, from->position(), from->rotation());
    if (!unit) return;
    engine::Vector3 aim = endPoint->transform()->position();
    // Results 1 and 2 aim away from the egg: from an egg at height 3 and z -16, the aim moves to
    // height -2 and z -6. Other results aim straight at it.
    if (result == 1 || result == 2) aim = aim + engine::Vector3{0, -5, 10};
    if (auto* body = unit->gameObject()->GetComponent<engine::Rigidbody>())
        body->setVelocity(BallisticVelocity(from->position(), aim, duration, arcHeight,
                                            engine().System<engine::Physics3D>().gravity()));
    fruit = unit->gameObject()->GetComponent<Fruit>();
}

void BaseballStrategy::ShowTut(bool isShow) {
    if (TapTimingManager* m = TapTimingManager::Instance()) m->ShowTut(isShow);
}

bool BaseballStrategy::TrackNeedTutorial() {
    TapTimingManager* m = TapTimingManager::Instance();
    return m && m->CheckNeedTut();
}

int BaseballStrategy::GetCurrentDifficult() {
    TapTimingManager* m = TapTimingManager::Instance();
    return m ? m->LevelNow() : 0;
}

}  // namespace MiniGame::HorseRacing
