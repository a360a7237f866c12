#pragma once

#include "core/ui/UICanvas.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
}

namespace Pelican::Shop::Stamp {

// The star shop popup that any screen opens when the player lacks stars. This is its frame (open, close);
// the packs and the rewarded video come with the shop.
class PopupShopStamp : public UICanvas {
public:
    engine::Ref<engine::Button> btnClose;

    void Start() override;
    void Show(bool isShown, bool isHideMain) override;
    // Fills the shop's offers; called each time the popup is shown.
    void InitShop() { ++shownCount_; }
    int ShownCount() const { return shownCount_; }

private:
    int shownCount_ = 0;
};

}  // namespace Pelican::Shop::Stamp
