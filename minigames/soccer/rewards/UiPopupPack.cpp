/*
 * Offers one pack in a popup: CheckPopup looks up the displayed level in dataConfig, Show leads to
 * Init, and Init fills the widgets for idPack. The buy button hands idPack to the purchase
 * controller, whose success event comes back to OnPurchase. A bought pack closes the popup and
 * passes its rewards to uiShowRewards.
 */
#include "minigames/soccer/rewards/UiPopupPack.h"

#include <string>

#include "core/sound/SoundManager.h"
#include "core/ui/DataTextureSkin.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/soccer/hub/BindClick.h"
#include "minigames/soccer/rewards/UiPackBasicNoAds.h"
#include "minigames/soccer/rewards/UiPackSkin.h"
#include "minigames/soccer/rewards/UiShowRewards.h"
#include "services/ads/IapController.h"
#include "services/ads/IapPrices.h"

namespace Pelican::VintorSoccer {

void UiPopupPack::Start() {
    if (bound_) return;
    bound_ = true;
    BindClick(btnClose.get(), this, &UiPopupPack::OnClickBtnClose);
    BindClick(btnPurchase.get(), this, &UiPopupPack::OnClickBtnPurchase);
    if (Pelican::IapController* iap = Pelican::IapPrices::Controller()) {
        engine::Ref<UiPopupPack> self(this);
        // The controller and token are kept so that OnDestroy can remove this very listener.
        iap_ = iap;
        purchaseToken_ = iap->EventPurchaseSuccess.Add([self](IdPack pack, bool success) {
            if (self) self->OnPurchase(pack, success);
        });
    }
}

void UiPopupPack::OnDestroy() {
    if (Pelican::IapController* iap = iap_.get()) iap->EventPurchaseSuccess.Remove(purchaseToken_);
}

bool UiPopupPack::CheckPopup(int displayLevel) {
    PackPopupInfo info;
    if (!dataConfig || !dataConfig->IsPopUp(displayLevel, info)) {
        // A level without a pack also closes a popup still open from an earlier level.
        if (isShow) OnBackPressed();
        return false;
    }
    // hasShown is set by Init, so an opening by a direct Show uses up the one offer too.
    if (hasShown) return false;
    idPack = info.idPack;
    Show(true, true);
    return true;
}

void UiPopupPack::Show(bool isShown, bool isShowAni) {
    UICanvas::Show(isShown, isShowAni);
    if (isShown) Init();
}

void UiPopupPack::Init() {
    if (engine::SceneObject* premium = popupPremium.get()) premium->SetActive(false);
    if (uiPackBasicNoAds) uiPackBasicNoAds->gameObject()->SetActive(false);
    if (Pelican::VintorSoccer::UiPackSkin* skin = uiPackSkin.get()) {
        skin->dataShopIap = dataShopIap;
        skin->Init(idPack);
        skin->gameObject()->SetActive(true);
    }
    if (txtPrice) txtPrice->setText(Pelican::IapPrices::Price(idPack));
    if (txtDescription && dataShopIap) {
        auto it = dataShopIap->dictInfoPackage.find(idPack);
        txtDescription->setText(it == dataShopIap->dictInfoPackage.end() ? std::string() : it->second.name);
    }
    if (engine::Image* icon = imgIconPack.get()) {
        // A pack without a picture of its own shows none.
        engine::SpriteRef picture;
        if (dataTextureSkin) {
            auto it = dataTextureSkin->dictIapPackIcon.find(static_cast<int>(idPack));
            if (it != dataTextureSkin->dictIapPackIcon.end()) picture = it->second;
        }
        if (picture) icon->setSprite(picture);
        // Without a picture the icon object is hidden, so the sprite it had before is not seen.
        icon->gameObject()->SetActive(picture != nullptr);
    }
    hasShown = true;
}

void UiPopupPack::OnClickBtnClose() {
    Pelican::SoundManager::PlayClick();
    OnBackPressed();
}

void UiPopupPack::OnClickBtnPurchase() {
    Pelican::SoundManager::PlayClick();
    Pelican::IapController* iap = Pelican::IapPrices::Controller();
    if (!iap) {
        engine::Log::Error("[UiPopupPack] No purchase controller; the pack cannot be bought.");
        return;
    }
    // Set before the call, so a result reported from inside PurchaseProduct is still accepted.
    purchasing_ = true;
    iap->PurchaseProduct(idPack);
}

void UiPopupPack::OnPurchase(IdPack pack, bool success) {
    // The event carries a pack id and reaches this popup for purchases it did not start; those are
    // dropped here.
    if (!purchasing_ || pack != idPack) return;
    purchasing_ = false;
    // A failed purchase leaves the popup open with the flag cleared, so the player can try again.
    if (!success) return;
    OnBackPressed();
    UiShowRewards* popup = uiShowRewards.get();
    if (!popup || !dataShopIap) return;
    auto it = dataShopIap->dictInfoPackage.find(idPack);
    if (it != dataShopIap->dictInfoPackage.end()) popup->ShowGifts(it->second.listRewardPack);
}

}  // namespace Pelican::VintorSoccer
