/*
 * Runs the action handed to Setup at most once when the player claims, then hides the popup and
 * plays the button sound.
 */
#include "shop/fashion/UIUnlockItem.h"

#include "core/sound/SoundManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Pelican {

void UIUnlockItem::Awake() {
    if (btnClaim) btnClaim->onClick.AddListener([this] { HandleClickClaim(); });
}

void UIUnlockItem::Setup(const engine::SpriteRef& itemSprite, engine::Color color,
                         std::function<void()> onClaim) {
    onClaim_ = std::move(onClaim);
    if (imgItem) {
        imgItem->gameObject()->SetActive(true);
        imgItem->setSprite(itemSprite);
        imgItem->color = color;
    }
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundReward();
}

void UIUnlockItem::SetupNoAds() {
    // Drops an action left by an earlier Setup, so that this claim only closes the popup.
    onClaim_ = nullptr;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundReward();
}

void UIUnlockItem::HandleClickClaim() {
    // The member is emptied before the call, so a second claim cannot repeat the action, and an
    // action that calls Setup keeps its new callback.
    auto action = std::move(onClaim_);
    onClaim_ = nullptr;
    if (action) action();
    Show(false, false);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundButton();
}

}  // namespace Pelican
