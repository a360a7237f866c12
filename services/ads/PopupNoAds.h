/*
 * Declares a popup whose Show override also refreshes the price, so callers need no separate Init
 * call.
 */
#pragma once

#include "core/ui/UICanvas.h"
#include "services/ads/IdPack.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// A single-pack popup for the permanent no-ads pass.
class PopupNoAds : public UICanvas {
public:
    engine::Ref<engine::Button> btnBuy;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Text> txtPrice;

    void Start() override;
    void Show(bool isShown, bool isShowAni) override;
    void Init();
    void Buy();
    void OnClickClose();
    void OnPurchaseSuccess(IdPack pack, bool success);

private:
    // Set by the first Start, so that a repeated one adds no second set of listeners.
    bool hooked_ = false;
};
