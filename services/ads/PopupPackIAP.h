/*
 * Declares a shop popup whose arrays share one index: 0 for 7 days, 1 for 30 days and 2 for the
 * permanent pass.
 */
#pragma once

#include <array>

#include "core/ui/UICanvas.h"
#include "services/ads/IdPack.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

// The no-ads shop: the 7-day, 30-day and permanent passes.
class PopupPackIAP : public UICanvas {
public:
    std::array<engine::Ref<engine::Button>, 3> btnBuy;
    engine::Ref<engine::Button> btnClose;
    std::array<engine::Ref<engine::Text>, 3> txtPrice;
    std::array<engine::Ref<engine::SceneObject>, 3> ObjPackAll;

    void Start() override;
    // Runs Init after the base call whenever the canvas is shown, so callers get current prices
    // and layout from Show alone.
    void Show(bool isShown, bool isShowAni) override;
    void Init();
    void BuyPack0();
    void BuyPack1();
    void BuyPack2();
    void OnClickClose();
    void OnPurchaseSuccess(IdPack pack, bool success);

private:
    void Buy(IdPack pack);
    bool hooked_ = false;
};
