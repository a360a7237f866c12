/*
 * Shows the no-ads passes together and hides the two timed ones while a timed pass is active. Each
 * opening runs Init, which picks the layout and sets the prices of the visible panels. A buy
 * button hands its pack to the store controller, and the popup stays open until the purchase event
 * or the close button hides it.
 */
#include "services/ads/PopupPackIAP.h"

#include "core/data/PlayerDataManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/ads/IapController.h"
#include "services/ads/IapPrices.h"

using Pelican::IapPrices;

void PopupPackIAP::Start() {
    if (hooked_) return;
    // Set before the controller lookup, so the controller must exist at the first Start; a later
    // call returns early and does not subscribe.
    hooked_ = true;
    if (btnBuy[0]) btnBuy[0]->onClick.AddListener([this] { BuyPack0(); });
    if (btnBuy[1]) btnBuy[1]->onClick.AddListener([this] { BuyPack1(); });
    if (btnBuy[2]) btnBuy[2]->onClick.AddListener([this] { BuyPack2(); });
    if (btnClose) btnClose->onClick.AddListener([this] { OnClickClose(); });
    engine::Ref<PopupPackIAP> self = this;
    if (Pelican::IapController* iap = IapPrices::Controller())
        iap->EventPurchaseSuccess.Add([self](IdPack pack, bool ok) {
            if (self) self->OnPurchaseSuccess(pack, ok);
        });
}

void PopupPackIAP::Show(bool isShown, bool isShowAni) {
    UICanvas::Show(isShown, isShowAni);
    if (isShow) Init();
}

void PopupPackIAP::Init() {
    IapPrices::PlayReward();
    Pelican::PlayerDataManager* store = Pelican::PlayerDataManager::Instance();
    // Without a player data manager no timed pass counts as active, and all three panels are
    // offered.
    bool timedActive = store && (store->IsNoAds7Days() || store->IsNoAds30Days());
    // Moves the permanent panel alone, and does nothing if the panel or its RectTransform is
    // absent.
    auto place = [this](engine::Vector2 pos) {
        if (!ObjPackAll[2]) return;
        if (auto* rt = ObjPackAll[2]->GetComponent<engine::RectTransform>()) rt->setAnchoredPosition(pos);
    };
    if (!timedActive) {
        if (txtPrice[0]) txtPrice[0]->setText(IapPrices::Price(IdPack::NO_ADS_7DAYS));
        if (txtPrice[1]) txtPrice[1]->setText(IapPrices::Price(IdPack::NO_ADS_30DAYS));
        if (ObjPackAll[0]) ObjPackAll[0]->SetActive(true);
        if (ObjPackAll[1]) ObjPackAll[1]->SetActive(true);
        // All three panels are visible here, so the permanent one sits at y -1402, below its place
        // in the other layout.
        place({0, -1402});
    } else {
        if (ObjPackAll[0]) ObjPackAll[0]->SetActive(false);
        if (ObjPackAll[1]) ObjPackAll[1]->SetActive(false);
        // With the timed panels hidden, the permanent one moves up from -1402 to -600. Both
        // branches set panels and position, because the layout of the previous opening would
        // otherwise remain.
        place({0, -600});
    }
    if (txtPrice[2]) txtPrice[2]->setText(IapPrices::Price(IdPack::NO_ADS_FOREVER));
}

void PopupPackIAP::Buy(IdPack pack) {
    IapPrices::PlayButton();
    if (Pelican::IapController* iap = IapPrices::Controller()) iap->PurchaseProduct(pack);
}

void PopupPackIAP::BuyPack0() {
    Buy(IdPack::NO_ADS_7DAYS);
}
void PopupPackIAP::BuyPack1() {
    Buy(IdPack::NO_ADS_30DAYS);
}
void PopupPackIAP::BuyPack2() {
    Buy(IdPack::NO_ADS_FOREVER);
}

void PopupPackIAP::OnClickClose() {
    Show(false, false);
    IapPrices::PlayButton();
}

void PopupPackIAP::OnPurchaseSuccess(IdPack, bool) {
    Show(false, false);
}
