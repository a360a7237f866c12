/*
 * Switches a tab's sprite between its two states and passes a click on to the shop controller.
 */
#include "shop/skin/ShopTab.h"

#include "core/sound/SoundManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "shop/skin/ShopCharacter.h"

namespace Pelican::UI::Shop {

void ShopTab::Init(ShopCharacter* controller) {
    // The listener is added only while no controller is set, so calling Init again with another
    // one does not make a click count twice.
    if (!shopController && btnTab) btnTab->onClick.AddListener([this] { OnClickBtnTab(); });
    shopController = controller;
}

void ShopTab::ActiveTab() {
    IsActive = true;
    if (imgButton && listSprStateTabs[0]) imgButton->setSprite(listSprStateTabs[0]);
}

void ShopTab::DisableTab() {
    IsActive = false;
    if (imgButton && listSprStateTabs[1]) imgButton->setSprite(listSprStateTabs[1]);
}

void ShopTab::OnClickBtnTab() {
    if (shopController) shopController->ActiveContentTab(transform()->GetSiblingIndex());
    if (auto* sound = SoundManager::Instance()) sound->PlaySoundButton();
}

}  // namespace Pelican::UI::Shop
