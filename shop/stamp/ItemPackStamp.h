#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "services/ads/DataShopIap.h"
#include "services/ads/IdPack.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

namespace Pelican::Shop::Stamp {

class PopupShopStamp;

// One offer of the star shop: a video pack (stars per rewarded video, a few a day, the count starting again
// on a new local day) or a purchase pack (its stars come from the purchase controller).
class ItemPackStamp : public engine::Component {
public:
    enum class TypePack { Video = 0, IAP = 1 };
    static constexpr const char* kVideoPlacement = "video_shop_stamp";

    TypePack typePack = TypePack::Video;
    engine::Button* btnVideo = nullptr;
    engine::SceneObject* btnVideoSoldOut = nullptr;
    engine::Button* btnBuy = nullptr;
    engine::Text* txtAmounts = nullptr;
    IdPack idPack = IdPack::PACK_STAMP_1;
    engine::Text* txtPrice = nullptr;
    // The reward table; the purchase controller's when unset.
    const DataShopIap* dataIap = nullptr;
    int amountStamp = 0;
    PopupShopStamp* shopStamp = nullptr;
    int currentWatchVideo = 0;

    void Start() override;
    void OnDestroy() override;
    void Init(PopupShopStamp* shop);
    void InitPackVideo();
    void InitPackIap();
    void OnClickVideo();
    void OnClickBuyIAP();
    void OnPurchaseSuccess(IdPack, bool) {}

private:
    engine::Event<IdPack, bool>::Token purchaseToken_ = 0;
};

}  // namespace Pelican::Shop::Stamp
