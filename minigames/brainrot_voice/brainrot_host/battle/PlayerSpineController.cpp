#include "minigames/brainrot_voice/brainrot_host/battle/PlayerSpineController.h"

#include "core/game/GameManager.h"
#include "core/kits/SoundAll.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "minigames/brainrot_voice/brainrot_host/battle/GameManagerBrainRot.h"

namespace TobiRK::Minigame::BrainRot::Battle {

void PlayerSpineController::Start() {
    if (engine().prefs().GetInt(kTutKey, 0) == 0) {
        isHaveTut = true;
        if (GameManagerBrainRot* gm = GameManagerBrainRot::Instance.get()) gm->isHaveTut = true;
        if (objTut) objTut->SetActive(true);
    }
}

void PlayerSpineController::Update() {
    GameManagerBrainRot* gm = GameManagerBrainRot::Instance.get();
    isAttacking = false;
    if (!gm || gm->isDoneGame || !gm->isChooseSkinDone) return;
    if (!engine::Input::Of(engine()).GetMouseButtonDown(0)) return;
    Pelican::GameManager* core = Pelican::GameManager::Instance();
    if (core && !core->CheckNoTouchUI()) return;
    Attack();
    if (objTut && objTut->activeSelf()) objTut->SetActive(false);
    if (!isStartGame) {
        isStartGame = true;
        gm->TapToPlay();
    }
}

void PlayerSpineController::Attack() {
    isAttacking = true;
    ++shots;
    if (skeletonAnimation) {
        engine::Transform* t = skeletonAnimation->transform();
        t->setLocalScale({1, 1, 1});
        engine::Tweens::DOPunchScale(t, {0.15f, -0.1f, 0}, 0.2f);
    }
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
    if (skin < 0 || skin >= static_cast<int>(skeletonAnimationAll.size()) || !skeletonAnimation) return;
    skeletonAnimation->sprite =
        engine::SpriteLibrary::Of(engine()).Get(skeletonAnimationAll[static_cast<size_t>(skin)]);
}

void PlayerSpineController::Win() {
    if (skeletonAnimation)
        engine::Tweens::DOPunchScale(skeletonAnimation->transform(), {0.3f, 0.3f, 0}, 0.6f);
    if (isHaveTut) engine().prefs().SetInt(kTutKey, 1);
}

void PlayerSpineController::Lose() {
    if (skeletonAnimation) skeletonAnimation->color = engine::Color(0.5f, 0.5f, 0.5f, 1);
}

}  // namespace TobiRK::Minigame::BrainRot::Battle
