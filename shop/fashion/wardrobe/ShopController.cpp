/*
 * Drives the wardrobe screen: opening it lands on the clothes page, the shop buttons go through
 * ChangeShop, and the back button reports and returns to the fashion menu. Clothes and pets
 * replace each other, while the background screen opens on top of whichever is showing. Control
 * also runs the other way, because ShopCharacter calls ZoomOutIn when its slot changes, so opening
 * the clothes page starts a zoom as well.
 */
#include "shop/fashion/wardrobe/ShopController.h"

#include "engine/core/Saturate.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "services/ads/PelicanAdManager.h"
#include "services/analytics/SDKManager.h"
#include "shop/fashion/CharacterManager.h"
#include "shop/fashion/CharacterSkinChanger.h"
#include "shop/fashion/FashionManager.h"
#include "shop/fashion/PlayerDataManagerFashion.h"
#include "shop/fashion/UIMainFashion.h"
#include "shop/fashion/wardrobe/ContentManager.h"
#include "shop/fashion/wardrobe/ShopBG.h"
#include "shop/fashion/wardrobe/ShopCharacter.h"
#include "shop/fashion/wardrobe/ShopPet.h"
#include "shop/fashion/wardrobe/WardrobeHelpers.h"

namespace Pelican::Shop {

void ShopController::Start() {
    if (btnBack) btnBack->onClick.AddListener([this] { OnClickCloseShop(); });
    if (btnReset) btnReset->onClick.AddListener([this] { OnClickResetSkin(); });
    if (btnShopCharacter)
        btnShopCharacter->onClick.AddListener([this] {
            ChangeShop(ShopType::Character);
            WardrobeHelpers::PlayClick();
        });
    if (btnShopPet)
        btnShopPet->onClick.AddListener([this] {
            ChangeShop(ShopType::Pet);
            WardrobeHelpers::PlayClick();
        });
    if (btnShopBG)
        btnShopBG->onClick.AddListener([this] {
            ChangeShop(ShopType::Background);
            WardrobeHelpers::PlayClick();
        });
}

void ShopController::Show(bool isShown, bool isShowAni) {
    UICanvas::Show(isShown, isShowAni);
    if (imgBackground) imgBackground->SetActive(isShown);
    if (!isShown) return;
    ChangeShop(ShopType::Character);
    if (transformZoom) {
        // Opening the clothes page above has already started a zoom towards 1. It is stopped and
        // the scale set outright, so a view left at 2 does not visibly shrink on opening. The kill
        // must name the scene object, since ZoomOutIn starts its tween under that same target.
        engine::Tween::KillTarget(transformZoom->gameObject());
        transformZoom->setLocalScale({1, 1, 1});
    }
}

void ShopController::ChangeShop(ShopType type) {
    _activedShop = type;
    if (type == ShopType::Background) {
        // Neither sub-shop is hidden and the buttons keep their pictures, so the earlier page is
        // still there underneath. The early return also skips the shop-change advertisement.
        if (shopBG) shopBG->Show(true, true);
        PelicanAdManager::ShowBannerCollabFashion({}, false);
        return;
    }
    // Background has returned by now, so one flag serves both pages: true shows clothes and hides
    // pets, false does the reverse.
    bool clothes = type == ShopType::Character;
    auto paint = [](engine::Button* button, const engine::SpriteRef& sprite) {
        // Without a sprite the button keeps the picture it has.
        if (!button || !sprite) return;
        if (auto* image = button->GetComponent<engine::Image>()) image->setSprite(sprite);
    };
    paint(btnShopCharacter, clothes ? iconShopCharOn : iconShopCharOff);
    paint(btnShopPet, clothes ? iconShopPetOff : iconShopPetOn);
    if (shopCharacter) shopCharacter->Show(clothes, true);
    if (shopPet) shopPet->Show(!clothes, true);
    PelicanAdManager::ShowInterFashion("inter_shop_change");
}

void ShopController::OnClickCloseShop() {
    // Worn items are reported before the screen is hidden and the menu takes over.
    EventSpendItem();
    WardrobeHelpers::PlayClick();
    Show(false, false);
    FashionManager* manager = FashionManager::Instance();
    if (manager && manager->UIMainFashion) {
        manager->UIMainFashion->Show(true, true);
        // The mode lobby stays over the lobby panel.
        if (manager->UILobbyLOR && manager->UILobbyLOR->IsShow()) manager->UILobbyLOR->Show(true, true);
    }
    PelicanAdManager::ShowInterFashion("inter_back_lor");
    // The quit report goes out before SendEventStart, so this visit's end is logged ahead of the
    // next start.
    SendDataLose();
    if (manager)
        if (auto* main = dynamic_cast<UIMainFashion*>(manager->UIMainFashion)) main->SendEventStart();
}

void ShopController::OnClickResetSkin() {
    WardrobeHelpers::PlayClick();
    PlayerDataManagerFashion* data = WardrobeHelpers::Data();
    // The default outfit follows the saved gender, not the one ShopCharacter currently holds. The
    // grid is refreshed afterwards so that it reads the new outfit, and it is refreshed even if no
    // outfit could be loaded.
    if (shopCharacter && shopCharacter->character && shopCharacter->character->skinChanger && data)
        shopCharacter->character->skinChanger->LoadDefaultSkin(data->GetGender());
    if (shopCharacter) shopCharacter->UpdateContentUI(true);
    PelicanAdManager::ShowInterFashion("inter_reset_shop");
}

void ShopController::EventSpendItem() {
    CharacterManager* c = shopCharacter ? shopCharacter->character : nullptr;
    if (c && c->skinChanger) WardrobeHelpers::ReportWornItems(*c->skinChanger, false);
}

void ShopController::SendDataLose() {
    PlayerDataManagerFashion* data = WardrobeHelpers::Data();
    // The stored level is reported plus one, so a stored 4 is sent as 5; the saturated add keeps
    // the largest value from wrapping round.
    if (SDKManager* sdk = SDKManager::Instance(); sdk && data)
        sdk->LogQuitAWithTheme(engine::AddSaturated(data->GetLevelDressUp(), 1),
                               WardrobeHelpers::DressUpName(), WardrobeHelpers::SavedGenderName());
}

void ShopController::ZoomOutIn(float zoom) {
    for (engine::Button* button : {btnShopPet, btnShopCharacter}) {
        if (!button) continue;
        engine::Transform* t = button->transform();
        // The shrink tween ends later, when the button may already be gone, so its completion
        // callback holds a checked reference instead of a raw pointer.
        engine::Ref<engine::SceneObject> object(button->gameObject());
        // An unfinished shrink must not run on against a new growth, or it could switch the button
        // off after it was brought back.
        engine::Tween::KillTarget(button);
        // The exact comparison works because ChangeType passes the literal 1.0f. Any other zoom,
        // larger or smaller, hides both buttons.
        if (zoom != 1.0f) {
            engine::Tween::To(
                button, [t] { return t->localScale(); }, [t](engine::Vector3 v) { t->setLocalScale(v); },
                engine::Vector3{0, 0, 0}, 0.15f)
                .OnComplete([object] {
                    if (object) object->SetActive(false);
                });
        } else {
            // The shrink left the object inactive, so it has to be switched on before it can be
            // seen growing.
            button->gameObject()->SetActive(true);
            engine::Tween::To(
                button, [t] { return t->localScale(); }, [t](engine::Vector3 v) { t->setLocalScale(v); },
                engine::Vector3{1, 1, 1}, 0.15f);
        }
    }
    if (!transformZoom) return;
    engine::Transform* zoomT = transformZoom;
    engine::Tween::KillTarget(zoomT->gameObject());
    engine::Tween::To(
        zoomT->gameObject(), [zoomT] { return zoomT->localScale(); },
        [zoomT](engine::Vector3 v) { zoomT->setLocalScale(v); }, engine::Vector3{zoom, zoom, 1}, 0.5f)
        .SetEase(engine::Ease::OutQuad);
}

}  // namespace Pelican::Shop
