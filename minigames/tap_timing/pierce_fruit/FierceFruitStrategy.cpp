/*
 * Turns a tap into fruit taking plus a timed stab. TapHandler lets the character judge the tap and
 * take fruit, then starts Stab, which triggers the animation, moves the held object through Thrust
 * and keeps isPiercing set until the stab is over. The tutorial and level queries are passed to
 * the running TapTimingManager.
 */
#include "minigames/tap_timing/pierce_fruit/FierceFruitStrategy.h"

#include "core/kits/horse_racing/SoundManager.h"
#include "engine/anim/Animator.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "minigames/tap_timing/core/Character.h"
#include "minigames/tap_timing/core/TapTimingManager.h"
#include "minigames/tap_timing/core/WeaponOnHand.h"

namespace MiniGame::ValdekJO {

using MiniGame::HorseRacing::Character;
using MiniGame::HorseRacing::TapTimingManager;

void FierceFruitStrategy::TapHandler(Character& c) {
    c.PopCircleBelow();
    c.FierceFruit();
    // Tested after the two calls above, so a tap during a stab still counts for them and only the
    // motion is not restarted.
    if (isPiercing) return;
    if (hitRoutine) StopCoroutine(hitRoutine);
    hitRoutine = StartCoroutine(Stab(&c));
}

void FierceFruitStrategy::EvaluateDistanceHit(Character& c) {
    c.EvaluateByDistance();
}

engine::Routine FierceFruitStrategy::Stab(engine::Ref<Character> c) {
    if (!c) co_return;
    if (c->animator) c->animator->SetTrigger("FruitHit");
    Thrust(*c);
    MiniGame::HorseRacing::SoundManager::PlaySound(MiniGame::HorseRacing::SoundEffect::SwingWeapon);
    isPiercing = true;
    co_await engine::WaitSeconds(kStabSeconds);
    // The character can vanish during the wait, so it is tested again; the flag below is cleared
    // either way.
    if (c && c->animator) c->animator->SetTrigger("FruitIdle");
    isPiercing = false;
    hitRoutine = {};
}

void FierceFruitStrategy::Thrust(Character& c) {
    engine::SceneObject* held = c.weapon ? c.weapon->gameObject() : c.objectOnHand.get();
    if (!held) return;
    thrust_.Kill();
    engine::Transform* t = held->transform();
    // The rest position is read only when the held object changes. Read at each stab, it could
    // pick up a half-finished thrust and the weapon would creep away from the hand.
    if (weaponObject_.get() != held) {
        weaponObject_ = held;
        weaponRest_ = t->localPosition();
    }
    t->setLocalPosition(weaponRest_);
    thrust_ = engine::Tween::Sequence();
    thrust_.Append(engine::Tweens::DOLocalMove(t, weaponRest_ + engine::Vector3{0, 0, 0.5f}, 0.12f)
                       .SetEase(engine::Ease::OutQuad));
    // The way back takes what remains of the stab, 0.32 - 0.12 = 0.20 seconds, so motion and
    // isPiercing end together.
    thrust_.Append(engine::Tweens::DOLocalMove(t, weaponRest_, kStabSeconds - 0.12f));
}

void FierceFruitStrategy::ShowTut(bool isShow) {
    if (TapTimingManager* m = TapTimingManager::Instance()) m->ShowTut(isShow);
}

bool FierceFruitStrategy::TrackNeedTutorial() {
    TapTimingManager* m = TapTimingManager::Instance();
    return m && m->CheckNeedTut();
}

int FierceFruitStrategy::GetCurrentDifficult() {
    TapTimingManager* m = TapTimingManager::Instance();
    return m ? m->LevelNow() : 0;
}

}  // namespace MiniGame::ValdekJO
