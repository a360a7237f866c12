/*
 * Offers one no-ads pass at a time and sends the purchase to the store controller. Start connects
 * the buttons and the purchase event; Init or InitPackForever then hides all panels and switches
 * on one. Opening the canvas does not pick a panel, so one of these two calls has to go with it.
 * Index 0 is the 7-day pass, 1 the 30-day pass and 2 the permanent one, in the buttons, texts and
 * panels alike.
 */
#include "services/ads/PopUpPackSpam.h"

#include "core/data/PlayerDataManager.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/ads/IapController.h"
#include "services/ads/IapPrices.h"

using Pelican::IapPrices;

void PopUpPackSpam::Start() {
    // A second Start would add every listener again, and one click would then buy twice.
    if (hooked_) return;
    hooked_ = true;
    if (btnBuy[0]) btnBuy[0]->onClick.AddListener([this] { BuyPack0(); });
    if (btnBuy[1]) btnBuy[1]->onClick.AddListener([this] { BuyPack1(); });
    if (btnBuy[2]) btnBuy[2]->onClick.AddListener([this] { BuyPack2(); });
    for (auto& b : btnClose)
        if (b) b->onClick.AddListener([this] { OnClickClose(); });
    // The purchase event belongs to the controller and this handler is not removed here, so it
    // checks the reference before calling into the popup.
    engine::Ref<PopUpPackSpam> self = this;
    if (Pelican::IapController* iap = IapPrices::Controller())
        iap->EventPurchaseSuccess.Add([self](IdPack pack, bool ok) {
            if (self) self->OnPurchaseSuccess(pack, ok);
        });
}

void PopUpPackSpam::HideAll() {
    for (auto& panel : ObjPackAll)
        if (panel) panel->SetActive(false);
}

void PopUpPackSpam::Init() {
    IapPrices::PlayReward();
    HideAll();
    auto& prefs = engine().prefs();
    int n = prefs.GetInt("numPackSpam", 0);
    Pelican::PlayerDataManager* store = Pelican::PlayerDataManager::Instance();
    bool own7 = store && store->GetIsOwn7Days();
    bool own30 = store && store->GetIsOwn30Days();
    // Keeps the remainder within 0 to 2 even for a negative counter: -1 % 3 is -1, plus 3 is 2,
    // and 2 % 3 is 2.
    int r = ((n % 3) + 3) % 3;
    // With no pass owned, counters 0, 1 and 2 give 7 days, 30 days and permanent. An owned 7-day
    // pass turns turn 0 into the 30-day offer; an owned 30-day pass makes every turn permanent.
    if (r == 0 && !own7 && !own30) {
        ShowPack7Days();
    } else if (r == 2) {
        ShowPackForever();
    } else if (own30) {
        ShowPackForever();
    } else {
        ShowPack30Days();
    }
    // Moves on by one at each Init, whichever pass was shown. InitPackForever leaves the counter
    // alone.
    prefs.SetInt("numPackSpam", n + 1);
}

void PopUpPackSpam::InitPackForever() {
    IapPrices::PlayReward();
    HideAll();
    ShowPackForever();
}

void PopUpPackSpam::ShowPack(int index, IdPack pack, float salePercent) {
    if (ObjPackAll[index]) ObjPackAll[index]->SetActive(true);
    if (txtPrice[index]) txtPrice[index]->setText(IapPrices::Price(pack));
    if (txtPriceFake[index]) txtPriceFake[index]->setText(IapPrices::FakePrice(pack, salePercent));
}

void PopUpPackSpam::ShowPack7Days() {
    ShowPack(0, IdPack::NO_ADS_7DAYS, 30.0f);
}
void PopUpPackSpam::ShowPack30Days() {
    ShowPack(1, IdPack::NO_ADS_30DAYS, 30.0f);
}
void PopUpPackSpam::ShowPackForever() {
    ShowPack(2, IdPack::NO_ADS_FOREVER, 50.0f);
}

void PopUpPackSpam::Buy(IdPack pack) {
    IapPrices::PlayButton();
    if (Pelican::IapController* iap = IapPrices::Controller()) iap->PurchaseProduct(pack);
}

void PopUpPackSpam::BuyPack0() {
    Buy(IdPack::NO_ADS_7DAYS);
}
void PopUpPackSpam::BuyPack1() {
    Buy(IdPack::NO_ADS_30DAYS);
}
void PopUpPackSpam::BuyPack2() {
    Buy(IdPack::NO_ADS_FOREVER);
}

void PopUpPackSpam::OnClickClose() {
    UICanvas::Show(false, false);
    IapPrices::PlayButton();
}

void PopUpPackSpam::OnPurchaseSuccess(IdPack, bool) {
    UICanvas::Show(false, false);
}
