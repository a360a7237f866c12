/*
 * Turns taps into shots and keeps the player's skeleton in the matching animation. Update checks
 * that the battle may run, then Attack plays the attack and launches the projectile; when the
 * attack completes, the listener set by Listen returns to the idle loop. Every animation goes
 * through Play, which also restarts the tween that moves the picture. ChangeBrainrot swaps
 * skeleton and projectile, and has to move the listener from the old animation state to the new
 * one.
 */
#include "minigames/brainrot_voice/brainrot_host/battle/PlayerSpineController.h"

#include "core/game/GameManager.h"
#include "core/kits/SoundAll.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "minigames/brainrot_voice/brainrot_host/battle/GameManagerBrainRot.h"

namespace TobiRK::Minigame::BrainRot::Battle {

void PlayerSpineController::Awake() {
    Listen(skeletonAnimation.get());
}

void PlayerSpineController::Start() {
    // Awake may have found no animation state yet, so listening is tried once more here.
    if (!listened_) Listen(skeletonAnimation.get());
    Play(idleAnimation, true);
    if (engine().prefs().GetInt(kTutKey, 0) == 0) {
        isHaveTut = true;
        // The manager gets a copy of the flag; the one kept here decides whether Win saves the
        // tutorial as done.
        if (GameManagerBrainRot* gm = GameManagerBrainRot::Instance.get()) gm->isHaveTut = true;
        if (objTut) objTut->SetActive(true);
    }
}

void PlayerSpineController::OnDestroy() {
    // listened_ is a bare pointer into the skeleton's state, so it is used only while the skeleton
    // still exists.
    if (listened_ && skeletonAnimation) listened_->Complete.Remove(completeToken_);
    listened_ = nullptr;
    pose_.Kill();
}

void PlayerSpineController::Listen(engine::SkeletonAnimation* skeleton) {
    // Detaches from the previous state first, so that one completed attack is not reported twice.
    if (listened_) listened_->Complete.Remove(completeToken_);
    listened_ = nullptr;
    animationState = skeleton ? skeleton->state() : nullptr;
    if (!animationState) return;
    listened_ = animationState;
    engine::Ref<PlayerSpineController> self(this);
    completeToken_ = animationState->Complete.Add([self](engine::TrackEntry* entry) {
        if (self) self->OnAnimationComplete(entry);
    });
}

// Plays an animation on track 0 from the setup pose. Poses are not drawn here, so the picture shows each
// one as a move of its own: the attack a squash, the idle a slow breath, the win a hop, the loss a fall.
void PlayerSpineController::Play(const std::string& animation, bool loop) {
    engine::SkeletonAnimation* skeleton = skeletonAnimation.get();
    if (!skeleton) return;
    // Without an animation state the picture's tween below still runs.
    if (animationState) {
        animationState->ClearTracks();
        if (engine::Skeleton* bones = skeleton->skeleton()) bones->SetToSetupPose();
        animationState->SetAnimation(0, animation, loop);
    }
    engine::Transform* t = skeleton->transform();
    // The old tween has to stop before the reset, or it would go on writing to the transform. The
    // reset then clears what it left half done, such as a breath stopped at a scale of 1.02.
    pose_.Kill();
    t->setLocalScale({1, 1, 1});
    t->setLocalPosition({0, 0, 0});
    t->setLocalEulerAngles({0, 0, 0});
    // The tween is chosen by comparing names, so an animation that matches none of the four leaves
    // the picture still.
    if (animation == attackAnimation) {
        pose_ = engine::Tweens::DOPunchScale(t, {0.15f, -0.1f, 0}, 0.2f);
    } else if (animation == idleAnimation) {
        // Endless loop between heights 1 and 1.04, 0.6 seconds each way, until the next Play kills
        // it.
        pose_ = engine::Tweens::DOScale(t, engine::Vector3{1.0f, 1.04f, 1.0f}, 0.6f)
                    .SetEase(engine::Ease::InOutSine)
                    .SetLoops(-1, engine::LoopType::Yoyo);
    } else if (animation == winAnimation) {
        pose_ = engine::Tweens::DOLocalMoveY(t, 0.5f, 0.3f)
                    .SetEase(engine::Ease::OutQuad)
                    .SetLoops(-1, engine::LoopType::Yoyo);
    } else if (animation == loseAnimation) {
        pose_ = engine::Tweens::DOLocalRotate(t, {0, 0, 80}, 0.4f).SetEase(engine::Ease::InQuad);
        // The grey tint is not undone by a later Play, which resets the transform but no colours.
        for (engine::SpriteRenderer* r :
             skeleton->gameObject()->GetComponentsInChildren<engine::SpriteRenderer>())
            r->color = engine::Color(0.6f, 0.6f, 0.6f, 1);
    }
}

void PlayerSpineController::OnAnimationComplete(engine::TrackEntry* entry) {
    // Only a finished attack leads back to idle; the win and idle loops also complete and must not
    // restart anything. While isAttacking is set, a new attack has just begun, and the end of an
    // earlier one must not cut it short.
    if (!entry || entry->animationName() != attackAnimation || isAttacking) return;
    Play(idleAnimation, true);
}

void PlayerSpineController::Update() {
    GameManagerBrainRot* gm = GameManagerBrainRot::Instance.get();
    // The flag lasts from a shot to the next Update, so it marks only the frame of the tap.
    isAttacking = false;
    if (!gm || gm->isDoneGame || !gm->isChooseSkinDone) return;
    if (!engine::Input::Of(engine()).GetMouseButtonDown(0)) return;
    Pelican::GameManager* core = Pelican::GameManager::Instance();
    // A tap that the core game reports as landing on its interface fires no shot.
    if (core && !core->CheckNoTouchUI()) return;
    Attack();
    if (objTut && objTut->activeSelf()) objTut->SetActive(false);
    // The first tap both shoots and starts the battle; later ones only shoot.
    if (!isStartGame) {
        isStartGame = true;
        gm->TapToPlay();
    }
}

void PlayerSpineController::Attack() {
    isAttacking = true;
    ++shots;
    Play(attackAnimation, false);
    // Without a shoot point the shot leaves from the player's own position.
    engine::Vector3 at = shootPoint ? shootPoint->transform()->position() : transform()->position();
    if (projectilePrefab) projectilePrefab(at);
    GameManagerBrainRot* gm = GameManagerBrainRot::Instance.get();
    if (gm && gm->soundAllWeapon) {
        int skin = gm->SkinIndex();
        if (skin < static_cast<int>(gm->soundAllWeapon->audioClips.size()))
            gm->soundAllWeapon->PlayFxSound(skin);
    }
}

void PlayerSpineController::ChangeBrainrot(int skin) {
    // Set before the index check, so even a skin without a skeleton lets the battle begin, with
    // the current look kept.
    if (GameManagerBrainRot* gm = GameManagerBrainRot::Instance.get()) gm->isChooseSkinDone = true;
    if (skin < 0 || skin >= static_cast<int>(skeletonAnimationAll.size())) return;
    if (skeletonAnimation) {
        // The listener has to come off before DestroyImmediate, since listened_ points into the
        // state that belongs to the destroyed skeleton.
        if (listened_) listened_->Complete.Remove(completeToken_);
        listened_ = nullptr;
        engine().DestroyImmediate(skeletonAnimation->gameObject());
    }
    engine::SceneObject* made =
        engine().Instantiate(skeletonAnimationAll[static_cast<size_t>(skin)], transform());
    // If the template yields no skeleton, Listen and Play get null and return without animating.
    skeletonAnimation = made ? made->GetComponent<engine::SkeletonAnimation>() : nullptr;
    Listen(skeletonAnimation.get());
    Play(idleAnimation, true);
    // A skin beyond the projectile list keeps the previous projectile.
    if (skin < static_cast<int>(projectilePrefabAll.size()))
        projectilePrefab = projectilePrefabAll[static_cast<size_t>(skin)];
}

void PlayerSpineController::Win() {
    Play(winAnimation, true);
    // Saved on a win only, so a player who loses the tutorial battle sees the hint again next
    // time.
    if (isHaveTut) engine().prefs().SetInt(kTutKey, 1);
}

void PlayerSpineController::Lose() {
    Play(loseAnimation, false);
}

}  // namespace TobiRK::Minigame::BrainRot::Battle
