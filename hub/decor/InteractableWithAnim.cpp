/*
 * Plays the touch reaction of one or more animators, adding a scale punch to each picture. Awake
 * resolves the parameter hashes, Start records the rest scales and sends the speeds, and OnClick
 * uses both.
 */
#include "hub/decor/InteractableWithAnim.h"

#include <algorithm>

#include "core/sound/SoundManager.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenShortcuts.h"

namespace Quillo::Minigame::LobbyDecoration {

void InteractableWithAnim::Awake() {
    isTouch = engine::Animator::StringToHash("isTouch");
    idleFactor = engine::Animator::StringToHash("idleFactor");
    touchFactor = engine::Animator::StringToHash("touchFactor");
}

void InteractableWithAnim::Start() {
    restScale_.clear();
    hops_.assign(arrAnimators.size(), {});
    for (auto& animator : arrAnimators) {
        // An empty slot gets a placeholder scale so that restScale_ and hops_ keep the same
        // indexes as arrAnimators.
        restScale_.push_back(animator ? animator->transform()->localScale() : engine::Vector3{1, 1, 1});
        if (!animator) continue;
        animator->SetFloat(idleFactor, animIdleSpeed);
        animator->SetFloat(touchFactor, animTouchSpeed);
    }
}

void InteractableWithAnim::OnClick() {
    // Faster touch animations get shorter hops: speed 2 gives 0.3 s. The floor of 0.01 avoids a
    // division by zero and limits the hop to 60 s.
    const float hop = kTouchHop / std::max(animTouchSpeed, 0.01f);
    for (size_t i = 0; i < arrAnimators.size(); ++i) {
        engine::Animator* animator = arrAnimators[i].get();
        if (!animator) continue;
        animator->SetTrigger(isTouch);
        if (i >= hops_.size()) continue;  // tapped before its first frame
        engine::Transform* picture = animator->transform();
        hops_[i].Kill();
        // A killed hop can leave the picture mid-punch; without this reset, quick taps would build
        // the next punch on a distorted scale.
        picture->setLocalScale(restScale_[i]);
        hops_[i] = engine::Tweens::DOPunchScale(
            picture, {restScale_[i].x * 0.12f, restScale_[i].y * 0.12f, 0}, hop, 6, 0.5f);
    }
    if (isSound)
        if (auto* sound = Pelican::SoundManager::Instance()) sound->PlayFxSoundDecor(interactSound);
}

}  // namespace Quillo::Minigame::LobbyDecoration
