#include "shop/ShopScreens.h"

#include "core/ui/UiController.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiFactory.h"
#include "hub/ui/HubScreenKit.h"
#include "shop/stamp/PopupShopStamp.h"

namespace Pelican {

void BuildShopScreens(engine::SceneObject* canvas, UI::UiController& ui) {
    using engine::UiFactory;
    using engine::UiPlacement;
    // Star shop (its frame).
    auto* shop = HubScreenKit::Screen<Shop::Stamp::PopupShopStamp>(canvas, "PopupShopStamp", 25);
    engine::SceneObject* window = HubScreenKit::Window(shop->gameObject(), {900, 1200}, "STAMP SHOP");
    shop->btnClose = HubScreenKit::CloseButton(window);
    UiFactory::AddLabel(window, "Soon", UiPlacement::Center({0, 0}, {800, 300}), "More stamps soon!", 52);
    ui.PopupShopStamp = shop;
}

}  // namespace Pelican
