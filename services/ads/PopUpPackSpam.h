#pragma once

#include <array>
#include <vector>

#include "core/ui/UICanvas.h"
#include "services/ads/IdPack.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

// The no-ads offer: one pass at a time with its price and a crossed-out price from before a sale. Init
// rotates through the passes by the saved counter "numPackSpam"; InitPackForever shows the permanent pass.
class PopUpPackSpam : public UICanvas {
public:
    std::array<engine::Ref<engine::Button>, 3> btnBuy;
    std::vector<engine::Ref<engine::Button>> btnClose;
    std::array<engine::Ref<engine::Text>, 3> txtPrice;
    std::array<engine::Ref<engine::Text>, 3> txtPriceFake;
    std::array<engine::Ref<engine::SceneObject>, 3> ObjPackAll;

    void Start() override;
    void Init();
    void InitPackForever();
    void ShowPack7Days();
    void ShowPack30Days();
    void ShowPackForever();
    void BuyPack0();
    void BuyPack1();
    void BuyPack2();
    void OnClickClose();
    void OnPurchaseSuccess(IdPack pack, bool success);

private:
    void HideAll();
    void ShowPack(int index, IdPack pack, float salePercent);
    void Buy(IdPack pack);
    bool hooked_ = false;
};
