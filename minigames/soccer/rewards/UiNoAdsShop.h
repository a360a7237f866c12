#pragma once

#include <vector>

#include "core/ui/UICanvas.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
}

namespace Pelican::VintorSoccer {

class UiIapPack;

// The no-ads shop: its packs, each filled again whenever the shop opens.
class UiNoAdsShop : public UICanvas {
public:
    engine::Ref<engine::Button> btnBack;
    std::vector<engine::Ref<UiIapPack>> arrPacks;

    void Start() override;
    void Show(bool isShown, bool isShowAni) override;
    void OnClickBtnBack();

private:
    bool bound_ = false;
};

}  // namespace Pelican::VintorSoccer
