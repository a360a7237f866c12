#pragma once

#include <cstdint>

#include "core/ui/UICanvas.h"
#include "engine/scene/Object.h"
#include "minigames/soccer/rewards/D_PackPopupConfig.h"
#include "services/ads/DataShopIap.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine
namespace Pelican {
class IapController;
struct DataTextureSkin;
}  // namespace Pelican

namespace Pelican::VintorSoccer {

class UiPackBasicNoAds;
class UiPackSkin;
class UiShowRewards;

// The pack offered at certain displayed levels, at most once while the soccer scene lives. Its purchase
// button buys the pack through the purchase controller; a success closes it and shows the rewards.
class UiPopupPack : public UICanvas {
public:
    IdPack idPack = IdPack::NONE;
    engine::Ref<engine::SceneObject> popupPremium;
    engine::Ref<UiPackBasicNoAds> uiPackBasicNoAds;
    engine::Ref<UiPackSkin> uiPackSkin;
    engine::Ref<engine::Button> btnClose, btnPurchase;
    engine::Ref<engine::Text> txtPrice, txtDescription;
    engine::Ref<engine::Image> imgIconPack;
    const D_PackPopupConfig* dataConfig = &D_PackPopupConfig::Default();
    const DataShopIap* dataShopIap = &DataShopIap::Default();
    const Pelican::DataTextureSkin* dataTextureSkin = nullptr;
    bool hasShown = false;
    engine::Ref<UiShowRewards> uiShowRewards;  // scene data

    void Start() override;
    void OnDestroy() override;
    // Opens the pack of a displayed level the first time one is asked for; false otherwise.
    bool CheckPopup(int displayLevel);
    void Show(bool isShown, bool isShowAni) override;
    void Init();
    void OnClickBtnClose();
    void OnClickBtnPurchase();

private:
    void OnPurchase(IdPack pack, bool success);
    bool bound_ = false;
    bool purchasing_ = false;
    engine::Ref<Pelican::IapController> iap_;
    uint64_t purchaseToken_ = 0;
};

}  // namespace Pelican::VintorSoccer
