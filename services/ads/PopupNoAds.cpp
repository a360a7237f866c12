/*
 * Sells the permanent no-ads pass from a popup with one price and one buy button. Start connects
 * the buttons and the purchase event once, and each opening sets the price again. Buying does not
 * close the popup; the purchase event does.
 */
#include "services/ads/PopupNoAds.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/ads/IapController.h"
#include "services/ads/IapPrices.h"

using Pelican::IapPrices;

void PopupNoAds::Start() {
    if (hooked_) return;
    hooked_ = true;
    if (btnBuy) btnBuy->onClick.AddListener([this] { Buy(); });
    if (btnClose) btnClose->onClick.AddListener([this] { OnClickClose(); });
    engine::Ref<PopupNoAds> self = this;
    if (Pelican::IapController* iap = IapPrices::Controller())
        iap->EventPurchaseSuccess.Add([self](IdPack pack, bool ok) {
            if (self) self->OnPurchaseSuccess(pack, ok);
        });
}

void PopupNoAds::Show(bool isShown, bool isShowAni) {
    UICanvas::Show(isShown, isShowAni);
    // Tests the canvas state after the base call, not the argument, so the price is set when the
    // popup is really shown.
    if (isShow) Init();
}

void PopupNoAds::Init() {
    if (txtPrice) txtPrice->setText(IapPrices::Price(IdPack::NO_ADS_FOREVER));
}

void PopupNoAds::Buy() {
    if (Pelican::IapController* iap = IapPrices::Controller()) iap->PurchaseProduct(IdPack::NO_ADS_FOREVER);
}

void PopupNoAds::OnClickClose() {
    Show(false, false);
    IapPrices::PlayButton();
}

void PopupNoAds::OnPurchaseSuccess(IdPack pack, bool) {
    // Purchases of other packs raise the same event and leave this popup open.
    if (pack == IdPack::NO_ADS_FOREVER) Show(false, false);
}
