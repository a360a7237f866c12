#include "hub/decor/InteractableWithAnim.h"

#include "core/sound/SoundManager.h"
#include "engine/anim/Animator.h"

namespace Quillo::Minigame::LobbyDecoration {

void InteractableWithAnim::Awake() {
    isTouch = engine::Animator::StringToHash("isTouch");
    idleFactor = engine::Animator::StringToHash("idleFactor");
    touchFactor = engine::Animator::StringToHash("touchFactor");
}

void InteractableWithAnim::Start() {
    for (auto& animator : arrAnimators) {
        if (!animator) continue;
        animator->SetFloat(idleFactor, animIdleSpeed);
        animator->SetFloat(touchFactor, animTouchSpeed);
    }
}

void InteractableWithAnim::OnClick() {
    for (auto& animator : arrAnimators)
        if (animator) animator->SetTrigger(isTouch);
    if (isSound)
        if (auto* sound = Pelican::SoundManager::Instance()) sound->PlayFxSoundDecor(interactSound);
}

}  // namespace Quillo::Minigame::LobbyDecoration
