/*
 * Switches a dog between its poses by tweening its look, and turns wall and trap contacts into a
 * lost level. Each pose method records the pose's name, then goes through StopPose so that it
 * starts from the rest look. The pose tweens carry skeletonActor as their target, which is how
 * StopPose finds and ends them.
 */
#include "minigames/brainrot_voice/save_doge/ActorSave.h"

#include "core/kits/SoundAll.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "minigames/brainrot_voice/save_doge/LevelSaveDogeData.h"
#include "minigames/brainrot_voice/save_doge/SaveDogeManager.h"

namespace TobiRK::SaveDoge {

namespace {
const LevelSaveDogeData& Data() {
    SaveDogeManager* m = SaveDogeManager::Ins;
    return m && m->levelData ? *m->levelData : LevelSaveDogeData::Default();
}
}  // namespace

void ActorSave::StopPose() {
    if (!skeletonActor) return;
    engine::Tween::KillTarget(skeletonActor.get());
    engine::Transform* t = skeletonActor->transform();
    // The rest look is taken on the first call only, before any pose has moved it. Taking it later
    // would save a half-finished pose as the new rest.
    if (!hasRest_) {
        hasRest_ = true;
        restScale_ = t->localScale();
        restPosition_ = t->localPosition();
    }
    t->setLocalScale(restScale_);
    t->setLocalPosition(restPosition_);
}

void ActorSave::ChangeInGame() {
    animation = Data().ingameAnim;
    if (!skeletonActor) return;
    StopPose();
    engine::Transform* t = skeletonActor->transform();
    engine::Vector3 s = t->localScale();
    engine::Tweens::DOScale(t, {s.x, s.y * 1.06f, s.z}, kInGameSeconds)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetTarget(skeletonActor.get());
}

void ActorSave::ChangeWin() {
    animation = Data().winAnim;
    if (!skeletonActor) return;
    StopPose();
    engine::Tweens::DOLocalMoveY(skeletonActor->transform(), restPosition_.y + 0.3f, kWinSeconds)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetTarget(skeletonActor.get());
}

void ActorSave::ChangeLose() {
    SaveDogeManager* m = SaveDogeManager::Ins;
    if (m && m->soundAll) m->soundAll->PlayFxSound(0);
    animation = Data().loseAnim;
    if (!skeletonActor) return;
    StopPose();
    engine::Transform* t = skeletonActor->transform();
    engine::Vector3 s = t->localScale();
    // Plays once and stays squashed. Since StopPose restored the rest scale, a second hit squashes
    // to 0.7 of the height again, not to 0.49.
    engine::Tweens::DOScale(t, {s.x * 1.1f, s.y * 0.7f, s.z}, kLoseSeconds).SetTarget(skeletonActor.get());
}

void ActorSave::OnCollisionEnter2D(const engine::Collision2D& c) {
    SaveDogeManager* m = SaveDogeManager::Ins;
    if (!m || !c.gameObject) return;
    if (c.gameObject->CompareTag("Wall")) {
        ChangeLose();
        m->GameLose();
    } else if (c.gameObject->CompareTag("Trap")) {
        // A trap skips the lose pose and its sound: the effect is made at the dog's place, then
        // the dog is switched off, which also takes it out of the bees' search.
        m->GameLose();
        m->CreateFxDeadActor(transform());
        gameObject()->SetActive(false);
    }
}

}  // namespace TobiRK::SaveDoge
