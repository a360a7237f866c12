/*
 * Assembles the mini shop's object tree in code and hands the widgets to a MiniShop component.
 * RegisterSprites supplies the pictures that the other functions look up by name. Build makes one
 * carousel cell with a UiChicken per catalogue entry, then the arrows and the action buttons. It
 * only creates and connects: the cells get their skins from MiniShop::Initialize, and the
 * listeners are added by MiniShop::Start.
 */
#include "minigames/scream_chicken/common/MiniShopBuilder.h"

#include <string>

#include "core/data/D_SkinInfoScreamChicken.h"
#include "core/data/TypeSkin.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "hub/data/BlindBagTable.h"
#include "minigames/scream_chicken/common/MiniShop.h"
#include "minigames/scream_chicken/common/MiniShopCatalogue.h"
#include "minigames/scream_chicken/common/PlayerSkinChanger.h"

namespace Quillo::Minigame::HoriEndless::MiniShopBuilder {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::UiFactory;
using engine::UiPlacement;

const Color kPanel{0.12f, 0.16f, 0.28f, 0.95f};
const Color kGreen{0.3f, 0.75f, 0.35f, 1};
const Color kBlue{0.25f, 0.55f, 0.95f, 1};
const Color kGrey{0.55f, 0.55f, 0.6f, 1};

// With raycastTarget off, a tap on the text reaches the button beneath it.
engine::Text* Label(SceneObject* parent, const std::string& name, UiPlacement at, const std::string& text,
                    int size) {
    engine::Text* t = UiFactory::AddLabel(parent, name, at, text, size);
    t->raycastTarget = false;
    return t;
}

}  // namespace

// Steps by the golden ratio's fraction, so neighbouring indices land far apart on the wheel. Each
// channel is a triangle wave shifted by a third and kept between 0.35 and 0.95. For i = 2, h is
// 1.236 cut to 0.236, giving about 0.63, 0.87 and 0.47. The index must not be negative, since the
// cast cuts towards zero.
Color Hue(int i) {
    float h = static_cast<float>(i) * 0.61803f;
    h -= static_cast<float>(static_cast<int>(h));
    auto f = [h](float o) {
        float v = h + o;
        v -= static_cast<float>(static_cast<int>(v));
        return 0.35f + 0.6f * (v < 0.5f ? v * 2 : 2 - v * 2);
    };
    return {f(0.0f), f(0.33f), f(0.66f), 1};
}

void RegisterSprites(engine::Engine& engine) {
    engine::SpriteLibrary& library = engine::SpriteLibrary::Of(engine);
    // A name already in the library is left alone, so repeated calls are harmless and an earlier
    // picture keeps its place.
    auto add = [&library](const std::string& name, engine::Vector2 pixels, Color color) {
        if (library.Contains(name)) return;
        engine::Sprite sprite(name, pixels);
        sprite.color = color;
        library.Register(sprite);
    };
    // The bound takes PRYNN as the highest skin value; a skin numbered above it would get no
    // picture here.
    for (int i = 0; i <= static_cast<int>(TypeSkin::PRYNN); ++i)
        add(std::string("chicken_skin_").append(ToString(static_cast<TypeSkin>(i))), {100, 100}, Hue(i));
    add("SC_Pumpkin", {80, 80}, {1.0f, 0.55f, 0.1f, 1});
    add("SC_Snowflake", {60, 60}, {0.8f, 0.9f, 1.0f, 1});
}

PlayerSkinChanger* UiChicken(SceneObject* parent, const std::string& name, UiPlacement at) {
    SceneObject* holder = UiFactory::AddPanel(parent, name, at);
    engine::Image* body =
        UiFactory::AddImage(holder, "Body", UiPlacement::Stretch(), "chicken_skin_ORIGINAL");
    body->raycastTarget = false;
    auto* changer = holder->AddComponent<PlayerSkinChanger>();
    // The catalogue has to be set before UseBodyForAll, which fills nothing without it. The skins
    // share the one body, so changing skin swaps its picture rather than the object.
    changer->dataSkin = &HubTables::ChickenSkins();
    changer->UseBodyForAll(body->gameObject(), true);
    changer->skeletonGraphic = body->gameObject();
    return changer;
}

MiniShop* Build(SceneObject* parent, std::function<bool()> openLiveEvent, float y) {
    SceneObject* root =
        UiFactory::AddPanel(parent, "MiniShop", UiPlacement::At({0.5f, 0.5f}, {0, y}, {900, 520}));
    UiFactory::AddImage(root, "Bg", UiPlacement::Stretch(), kPanel)->raycastTarget = false;
    auto* shop = root->AddComponent<MiniShop>();
    // The shop keeps a pointer, which stays valid because the catalogue is a static that lives
    // until the program ends.
    shop->dataShop = &MiniShopCatalogue();
    shop->openLiveEvent = std::move(openLiveEvent);
    SceneObject* stock =
        UiFactory::AddPanel(root, "PumpkinCurrencyHolder", UiPlacement::At({0.5f, 1}, {0, -20}, {300, 70}));
    shop->pumpkinCurrencyHolder = stock;
    shop->iconCurrency =
        UiFactory::AddImage(stock, "Icon", UiPlacement::At({0, 0.5f}, {40, 0}, {60, 60}), "SC_Pumpkin");
    shop->txtPumpkin = Label(stock, "TxtPumpkin", UiPlacement::At({0.5f, 0.5f}, {40, 0}, {200, 70}), "0", 48);
    // Each skin gets a page as wide as the 400 unit view. With 8 skins the content is 3200 wide
    // and scrolls by 2800, so one page is 1/7 of the travel, the same step MiniShop::Initialize
    // computes. Page width and view width have to change together.
    int n = static_cast<int>(MiniShopCatalogue().arrItems.size());
    engine::ScrollRect* scroll =
        UiFactory::AddScrollView(root, "Carousel", UiPlacement::At({0.5f, 0.5f}, {0, 30}, {400, 300}), true,
                                 false, {400.0f * static_cast<float>(n), 380});
    shop->scrollBar = scroll;
    SceneObject* content = UiFactory::ContentOf(scroll);
    for (int i = 0; i < n; ++i) {
        SceneObject* cell = UiFactory::AddPanel(
            content, "Cell" + std::to_string(i),
            UiPlacement::At({0, 0.5f}, {60.0f + 400.0f * static_cast<float>(i), 0}, {280, 280}));
        auto* item = cell->AddComponent<ItemMiniShop>();
        item->skinChanger = UiChicken(cell, "Chicken", UiPlacement::Stretch(20));
        // Cells are added in catalogue order, because Initialize pairs cell i with entry i.
        shop->arrItems.push_back(item);
    }
    shop->btnPrev = UiFactory::AddButton(root, "BtnPrev", UiPlacement::At({0, 0.5f}, {70, 10}, {110, 110}),
                                         "<", {}, kGrey);
    shop->btnNext = UiFactory::AddButton(root, "BtnNext", UiPlacement::At({1, 0.5f}, {-70, 10}, {110, 110}),
                                         ">", {}, kGrey);
    // The order follows TypeButtonBehavior, since MiniShop uses the index as the enum value; index
    // 2 is PURCHASE. The buttons share one spot, as Refresh shows one at a time.
    const char* labels[] = {"SELECT", "SELECTED", "BUY", "NO ADS BUNDLE", "EXPIRED", "EVENT"};
    for (int i = 0; i < 6; ++i) {
        engine::Button* b = UiFactory::AddButton(root, std::string("Btn").append(labels[i]),
                                                 UiPlacement::At({0.5f, 0}, {0, 70}, {420, 110}), labels[i],
                                                 {}, i == 2 ? kGreen : kBlue);
        shop->arrBtn.push_back(b);
    }
    // Price and icon are children of the buy button, so they appear and vanish with it. The loop
    // above must have filled arrBtn first.
    shop->txtPumpkinPrice = Label(shop->arrBtn[2]->gameObject(), "TxtPrice",
                                  UiPlacement::At({1, 0.5f}, {-70, 0}, {120, 80}), "0/0", 36);
    shop->iconCurrencyBtn = UiFactory::AddImage(shop->arrBtn[2]->gameObject(), "IconCurrency",
                                                UiPlacement::At({0, 0.5f}, {50, 0}, {60, 60}), "SC_Pumpkin");
    return shop;
}

}  // namespace Quillo::Minigame::HoriEndless::MiniShopBuilder
