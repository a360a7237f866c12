/*
 * Common part of the purchase panels: it sends the purchase to the controller, waits for the
 * controller's event and passes a success on to the derived pack. It also looks up the pack's
 * price and gifts for the derived classes to show. Everything is keyed by idPack.
 */
#include "minigames/soccer/rewards/UiIapPack.h"

#include <string>

#include "core/sound/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "minigames/soccer/hub/BindClick.h"
#include "minigames/soccer/rewards/ItemDisplayIapReward.h"
#include "minigames/soccer/rewards/UiShowRewards.h"
#include "services/ads/IapController.h"
#include "services/ads/IapPrices.h"

namespace Pelican::VintorSoccer {

void UiIapPack::Start() {
    if (bound_) return;
    bound_ = true;
    if (engine::Button* b = btnPurchase.get()) {
        engine::Ref<UiIapPack> self(this);
        b->onClick.AddListener([self] {
            if (self) self->OnClickBtnPurchase();
        });
    }
    if (Pelican::IapController* iap = Pelican::IapPrices::Controller()) {
        engine::Ref<UiIapPack> self(this);
        // The controller is remembered so that OnDestroy() removes the listener from the same one
        // it was added to, using the token from Add().
        iap_ = iap;
        purchaseToken_ = iap->EventPurchaseSuccess.Add([self](IdPack pack, bool success) {
            if (self) self->OnPurchase(pack, success);
        });
    }
}

void UiIapPack::OnDestroy() {
    if (Pelican::IapController* iap = iap_.get()) iap->EventPurchaseSuccess.Remove(purchaseToken_);
}

void UiIapPack::OnClickBtnPurchase() {
    Pelican::SoundManager::PlayClick();
    Pelican::IapController* iap = Pelican::IapPrices::Controller();
    if (!iap) {
        engine::Log::Error("[UiIapPack] No purchase controller; the pack cannot be bought.");
        return;
    }
    // Set before the call, so that a result reported from within PurchaseProduct() is still
    // recognised.
    purchasing_ = true;
    iap->PurchaseProduct(idPack);
}

void UiIapPack::OnPurchase(IdPack pack, bool success) {
    // Several panels can listen for the same pack, as the shop and the pack popup both do for
    // NO_ADS_BASIC. The flag lets only the panel that started the purchase react, and it is
    // cleared on failure too, so a later result is not taken for this one.
    if (!purchasing_ || pack != idPack) return;
    purchasing_ = false;
    if (success) OnPurchaseSucceeded();
}

const std::vector<DataElementGift>& UiIapPack::Rewards() const {
    // Static, because the function returns a reference that must outlive the call.
    static const std::vector<DataElementGift> none;
    if (!dataShopIap) return none;
    auto it = dataShopIap->dictInfoPackage.find(idPack);
    return it == dataShopIap->dictInfoPackage.end() ? none : it->second.listRewardPack;
}

void UiIapPack::ShowPrice() {
    if (txtPrice) txtPrice->setText(Pelican::IapPrices::Price(idPack));
}

void UiIapPack::FillItems(std::vector<engine::Ref<ItemDisplayIapReward>>& items, bool skipRemoveAds) {
    const std::vector<DataElementGift>& rewards = Rewards();
    if (rewards.empty())
        engine::Log::Warning(
            std::string("[UiIapPack] The pack ").append(ToString(idPack)).append(" lists no rewards."));
    // Counts cells, not gifts: if the first gift is a skipped REMOVE_ADS, the second one goes into
    // cell 0 and no gap appears. A null cell still uses up its gift.
    size_t next = 0;
    for (const DataElementGift& gift : rewards) {
        if (skipRemoveAds && gift.type == TypeGift::REMOVE_ADS) continue;
        if (next >= items.size()) {
            engine::Log::Warning(std::string("[UiIapPack] Too few reward items for the pack ")
                                     .append(ToString(idPack))
                                     .append("."));
            break;
        }
        if (ItemDisplayIapReward* item = items[next].get()) {
            item->gameObject()->SetActive(true);
            item->Display(gift);
        }
        ++next;
    }
    // Cells left over from a longer list shown earlier are hidden.
    for (; next < items.size(); ++next)
        if (ItemDisplayIapReward* item = items[next].get()) item->gameObject()->SetActive(false);
}

void UiIapPack::ShowReceivedRewards() {
    if (UiShowRewards* popup = uiShowRewards.get()) popup->ShowGifts(Rewards());
}

}  // namespace Pelican::VintorSoccer
