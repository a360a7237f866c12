/*
 * Builds the stamp shop popup in code: a window with a close button and six offer rows, the first
 * for a video and the other five for store packs. PackRow creates a row's objects and wires them
 * into its ItemPackStamp, the popup collects those in listPackStamp, and the UI controller
 * receives the finished popup.
 */
#include "shop/ShopScreens.h"

#include <string>

#include "core/ui/UiController.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "hub/ui/HubScreenKit.h"
#include "shop/stamp/ItemPackStamp.h"
#include "shop/stamp/PopupShopStamp.h"

namespace Pelican {

namespace {

using engine::UiFactory;
using engine::UiPlacement;
using Shop::Stamp::ItemPackStamp;

// One offer row of the star shop: the stars it gives and its button (a video, or the store price).
ItemPackStamp* PackRow(engine::SceneObject* window, int row, ItemPackStamp::TypePack type, IdPack pack) {
    // Rows are 150 apart and 130 high, leaving a gap of 20: row 0 sits at 330 and row 5 at -420.
    float y = 330.0f - 150.0f * static_cast<float>(row);
    // The video row has the pack NONE, so it gets a name of its own.
    engine::SceneObject* o =
        UiFactory::AddImage(
            window, type == ItemPackStamp::TypePack::Video ? "PackVideo" : std::string(ToString(pack)),
            UiPlacement::Center({0, y}, {780, 130}), engine::Color{1, 1, 1, 0.9f})
            ->gameObject();
    auto* item = o->AddComponent<ItemPackStamp>();
    item->typePack = type;
    item->idPack = pack;
    UiFactory::AddImage(o, "Star", UiPlacement::At({0, 0.5f}, {40, 0}, {80, 80}), HubScreenKit::kGold)
        ->raycastTarget = false;
    item->txtAmounts =
        UiFactory::AddLabel(o, "TxtAmounts", UiPlacement::At({0, 0.5f}, {150, 0}, {260, 90}), "", 56);
    auto button = [&](const char* name, const char* label, engine::Color color) {
        engine::Button* b =
            UiFactory::AddButton(o, name, UiPlacement::At({1, 0.5f}, {-24, 0}, {300, 104}), label, {}, color);
        if (auto* t = b->gameObject()->GetComponentInChildren<engine::Text>(true)) t->setFontSize(40);
        return b;
    };
    if (type == ItemPackStamp::TypePack::Video) {
        item->btnVideo = button("BtnVideo", "FREE (AD)", HubScreenKit::kPink);
        // Takes the same place and size as the video button, so that it can stand in for the
        // button.
        item->btnVideoSoldOut =
            UiFactory::AddLabel(o, "SoldOut", UiPlacement::At({1, 0.5f}, {-24, 0}, {300, 104}), "TOMORROW!",
                                40)
                ->gameObject();
    } else {
        item->btnBuy = button("BtnBuy", "?", HubScreenKit::kGold);
        // The price shares the button's own label, so the "?" stays until something writes through
        // txtPrice.
        item->txtPrice = item->btnBuy->gameObject()->GetComponentInChildren<engine::Text>(true);
    }
    return item;
}

}  // namespace

void BuildShopScreens(engine::SceneObject* canvas, UI::UiController& ui) {
    auto* shop = HubScreenKit::Screen<Shop::Stamp::PopupShopStamp>(canvas, "PopupShopStamp", 25);
    engine::SceneObject* window = HubScreenKit::Window(shop->gameObject(), {900, 1200}, "STAMP SHOP");
    shop->btnClose = HubScreenKit::CloseButton(window);
    shop->listPackStamp.push_back(PackRow(window, 0, ItemPackStamp::TypePack::Video, IdPack::NONE));
    // The array order is the row order; the loop bound of 5 has to follow its length.
    const IdPack packs[] = {IdPack::PACK_STAMP_1, IdPack::PACK_STAMP_2, IdPack::PACK_STAMP_3,
                            IdPack::PACK_STAMP_4, IdPack::PACK_STAMP_5};
    for (int i = 0; i < 5; ++i)
        shop->listPackStamp.push_back(PackRow(window, i + 1, ItemPackStamp::TypePack::IAP, packs[i]));
    ui.PopupShopStamp = shop;
}

}  // namespace Pelican
