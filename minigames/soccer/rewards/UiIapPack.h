#pragma once

#include <cstdint>
#include <vector>

#include "core/ui/UICanvas.h"
#include "engine/scene/Object.h"
#include "services/ads/DataShopIap.h"
#include "services/ads/IdPack.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Pelican {
class IapController;
}

namespace Pelican::VintorSoccer {

class ItemDisplayIapReward;
class UiShowRewards;

// A purchase pack panel: its price and a purchase button that buys the pack through the purchase
// controller, which grants and saves the pack's rewards. A purchase this panel started and that succeeded
// reaches OnPurchaseSucceeded, which shows the rewards received.
class UiIapPack : public UICanvas {
public:
    IdPack idPack = IdPack::NONE;
    engine::Ref<engine::Button> btnPurchase;
    engine::Ref<engine::Text> txtPrice;
    const DataShopIap* dataShopIap = &DataShopIap::Default();
    // Where the rewards received are shown (scene data).
    engine::Ref<UiShowRewards> uiShowRewards;

    void Start() override;
    void OnDestroy() override;
    virtual void OnClickBtnPurchase();
    virtual void Init() = 0;
    virtual void OnPurchaseSucceeded() = 0;

    // The rewards of this panel's pack; none when the table does not list it.
    const std::vector<DataElementGift>& Rewards() const;

protected:
    void ShowPrice();
    // One item per reward of the pack (without the remove-ads rewards when asked), the other items hidden.
    void FillItems(std::vector<engine::Ref<ItemDisplayIapReward>>& items, bool skipRemoveAds);
    void ShowReceivedRewards();

private:
    void OnPurchase(IdPack pack, bool success);
    bool bound_ = false;
    bool purchasing_ = false;
    engine::Ref<Pelican::IapController> iap_;
    uint64_t purchaseToken_ = 0;
};

}  // namespace Pelican::VintorSoccer
