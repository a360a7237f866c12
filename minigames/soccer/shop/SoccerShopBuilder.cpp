/*
 * Builds the soccer shop's interface in code and connects its components to each other. BuildShop
 * lays out the header, the preview, four tabs with their scroll views and the page dots, then
 * gives the finished shop to the hub. Pages and cards are not made here: each ShopTab receives two
 * callbacks, one that builds a page and one that builds a card, to call when it needs them. The
 * hub must be non-null and have its DataTextureSkin set beforehand, since the preview copies that
 * pointer while it is being built.
 */
#include <string>

#include "core/ui/BannerBand.h"
#include "core/ui/DataTextureSkin.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PageSnapper.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "minigames/soccer/hub/Baller_BallVisual.h"
#include "minigames/soccer/hub/Baller_SkinChanger.h"
#include "minigames/soccer/hub/SimpleLevelMenuManager.h"
#include "minigames/soccer/hub/SoccerSceneBuilder.h"
#include "minigames/soccer/shop/ShopCharacterNew.h"
#include "minigames/soccer/shop/ShopVisualController.h"

namespace {

using engine::Color;
using engine::SceneObject;
using engine::UiFactory;
using engine::UiPlacement;
using namespace Pelican::VintorSoccer;
using Pelican::TypeEquipment;

const Color kShopPanel{0.1f, 0.16f, 0.26f, 1.0f};
const Color kShopCard{0.2f, 0.26f, 0.4f, 1};
const Color kShopOrange{0.98f, 0.62f, 0.2f, 1};
const Color kShopGreen{0.2f, 0.72f, 0.35f, 1};
const Color kShopGrey{0.45f, 0.48f, 0.55f, 1};

// Registers a plain 100 by 100 sprite under the name on first use and returns the registered one
// afterwards. The name alone decides: a second call with the same name and another colour still
// gets the first colour.
engine::SpriteRef FlatShop(engine::Engine& e, const std::string& name, Color color) {
    engine::SpriteLibrary& library = engine::SpriteLibrary::Of(e);
    if (!library.Contains(name)) {
        engine::Sprite s(name, {100, 100});
        s.color = color;
        library.Register(s);
    }
    return library.Get(name);
}

// Builds one card under the given parent and returns it with its references filled in but no item
// data; that arrives through the card's Init.
ItemSkinShopNew* Card(SceneObject* parent) {
    engine::Engine& e = parent->engine();
    // Registers the sprite first, because the image on the next line refers to it by name only.
    FlatShop(e, "Soccer_Card_Off", kShopCard);
    engine::Image* bg =
        UiFactory::AddImage(parent, "Card", UiPlacement::Center({0, 0}, {280, 300}), "Soccer_Card_Off");
    SceneObject* card = bg->gameObject();
    auto* item = card->AddComponent<ItemSkinShopNew>();
    item->ImgBg = bg;
    // The order matters: unselected at 0, selected at 1.
    item->backgrounds = {FlatShop(e, "Soccer_Card_Off", kShopCard),
                         FlatShop(e, "Soccer_Card_On", Color(0.95f, 0.75f, 0.2f, 1))};
    item->btnView = UiFactory::AddButton(card, "BtnView", UiPlacement::Center({0, 40}, {240, 200}), "", {},
                                         Color(1, 1, 1, 0.08f));
    item->icon =
        UiFactory::AddImage(item->btnView->gameObject(), "Icon", UiPlacement::Center({0, 0}, {150, 150}), "");
    // The icon lies on top of the view button, so it is kept out of hit testing and the tap goes
    // to the button.
    item->icon->raycastTarget = false;
    // Takes the same place and size as the action buttons created below, so the mark and a
    // full-width action are not meant to be visible together.
    engine::Image* mark = UiFactory::AddImage(card, "Equipped", UiPlacement::Center({0, -100}, {240, 70}),
                                              Color(0.1f, 0.12f, 0.2f, 1));
    mark->raycastTarget = false;
    UiFactory::AddLabel(mark->gameObject(), "Text", UiPlacement::Stretch(), "IN USE", 34);
    item->uiEquipped = mark->gameObject();
    // Creates an action button, stores it at the index given by its enum value and hides it. No
    // click handler is passed here. The enum values therefore have to stay within the five slots
    // of listBtnBehavior.
    auto action = [&](SoccerCardAction a, const char* name, const char* label, Color color) {
        engine::Button* b =
            UiFactory::AddButton(card, name, UiPlacement::Center({0, -100}, {240, 70}), label, {}, color);
        item->listBtnBehavior[static_cast<size_t>(a)] = b;
        b->gameObject()->SetActive(false);
        return b;
    };
    action(SoccerCardAction::SPIN, "BtnSpin", "SPIN", kShopGrey);
    engine::Button* coin = action(SoccerCardAction::UNLOCK_BY_COIN, "BtnCoin", "", kShopOrange);
    UiFactory::AddImage(coin->gameObject(), "icon_star", UiPlacement::Center({-70, 0}, {46, 46}), "icon_star")
        ->raycastTarget = false;
    item->txtCoin =
        UiFactory::AddLabel(coin->gameObject(), "TxtCoin", UiPlacement::Center({30, 0}, {140, 60}), "0", 36);
    engine::Button* video = action(SoccerCardAction::UNLOCK_BY_VIDEO, "BtnVideo", "", kShopGreen);
    UiFactory::AddImage(video->gameObject(), "icon_video", UiPlacement::Center({-70, 0}, {46, 46}),
                        "icon_video")
        ->raycastTarget = false;
    item->txtVideo = UiFactory::AddLabel(video->gameObject(), "TxtVideo",
                                         UiPlacement::Center({30, 0}, {140, 60}), "0/0", 36);
    action(SoccerCardAction::REMOVE, "BtnRemove", "REMOVE", kShopGrey);
    action(SoccerCardAction::USE, "BtnUse", "USE", kShopGreen);
    // The coin and video buttons of an item that takes both sit side by side.
    coin->gameObject()->GetComponent<engine::RectTransform>()->setSizeDelta({130, 70});
    // Each button is 130 wide, so centres at -65 and 65 make them cover -130 to 0 and 0 to 130:
    // they meet in the middle without overlapping and stay inside the 280 wide card.
    coin->gameObject()->GetComponent<engine::RectTransform>()->setAnchoredPosition({-65, -100});
    video->gameObject()->GetComponent<engine::RectTransform>()->setSizeDelta({130, 70});
    video->gameObject()->GetComponent<engine::RectTransform>()->setAnchoredPosition({65, -100});
    // Replaces the offset of 30 given at creation, which was laid out for a button 240 wide.
    item->txtCoin->gameObject()->GetComponent<engine::RectTransform>()->setAnchoredPosition({20, 0});
    item->txtVideo->gameObject()->GetComponent<engine::RectTransform>()->setAnchoredPosition({20, 0});
    // Moves whatever is the first child of each button, so child order matters. The star and video
    // icons are added before their numbers above; putting another child ahead of them would shift
    // that one instead.
    for (engine::Button* b : {coin, video})
        b->gameObject()
            ->transform()
            ->GetChild(0)
            ->gameObject()
            ->GetComponent<engine::RectTransform>()
            ->setAnchoredPosition({-40, 0});
    return item;
}

// Creates the character, ball, flag and hair palette on one stage and returns their controller.
// The skin changer, the flag and the palette all get the hub's texture catalogue, so they index
// the same lists.
ShopVisualController* BuildPreview(SceneObject* root, SimpleLevelMenuManager* hub) {
    SceneObject* stage = UiFactory::AddPanel(root, "Preview", UiPlacement::Center({0, 430}, {900, 480}));
    auto* preview = stage->AddComponent<ShopVisualController>();
    // While this is false, ReloadAllVisuals leaves the ball's visibility alone; ToggleVisual still
    // shows it on the ball tab.
    preview->isBallVisualInit = false;
    // The character, drawn in the interface.
    SceneObject* character =
        UiFactory::AddPanel(stage, "Character", UiPlacement::Center({0, 40}, {300, 400}));
    auto* skin = character->AddComponent<Baller_SkinChanger>();
    skin->isUi = true;
    skin->dataTextureSkin = hub->DataTextureSkin;
    engine::Image* body =
        UiFactory::AddImage(character, "Body", UiPlacement::Center({0, -60}, {130, 220}), "char/char");
    engine::Image* head = UiFactory::AddImage(character, "Head", UiPlacement::Center({0, 100}, {110, 110}),
                                              "Kicker_Face_Round");
    engine::Image* hair =
        UiFactory::AddImage(character, "Hair", UiPlacement::Center({0, 150}, {130, 50}), "");
    engine::Image* glasses =
        UiFactory::AddImage(character, "Glasses", UiPlacement::Center({10, 105}, {90, 28}), "");
    for (engine::Image* i : {body, head, hair, glasses}) i->raycastTarget = false;
    skin->parts["char"].image = body;
    skin->parts["hair"].image = hair;
    skin->parts["glasses"].image = glasses;
    preview->skinChanger = skin;
    // The shadow is a child of the stage, not of the character, so hiding the character does not
    // hide it. SetShadow has to switch it separately, and the same goes for the ball's shadow.
    engine::Image* shadow = UiFactory::AddImage(
        stage, "CharacterShadow", UiPlacement::Center({0, -175}, {220, 30}), Color(0, 0, 0, 0.3f));
    shadow->raycastTarget = false;
    // The ball that bounces over its shadow.
    SceneObject* ballHolder =
        UiFactory::AddPanel(stage, "BallVisual", UiPlacement::Center({0, 0}, {300, 400}));
    auto* ballLook = ballHolder->AddComponent<Baller_BallVisual>();
    engine::Image* ball =
        UiFactory::AddImage(ballHolder, "Ball_Round", UiPlacement::Center({0, 120}, {150, 150}), "ball_0");
    ball->raycastTarget = false;
    engine::Image* ballShadow = UiFactory::AddImage(
        stage, "BallShadow", UiPlacement::Center({0, -175}, {160, 26}), Color(0, 0, 0, 0.3f));
    ballShadow->raycastTarget = false;
    ballLook->isUi = true;
    ballLook->ball = ball->gameObject();
    ballLook->shadow = ballShadow->gameObject();
    ballLook->ballImage = ball;
    // With a ball 150 high, a centre at -100 puts its lower edge at -100 - 75 = -175, the height
    // at which the ball's shadow is centred.
    ballLook->yEnd = -100.0f;
    preview->ballVisual = ballLook;
    // The flag.
    SceneObject* flagObj = UiFactory::AddPanel(stage, "Flag", UiPlacement::Center({0, 40}, {330, 230}));
    auto* flag = flagObj->AddComponent<Shop_FlagController>();
    flag->dataTextureSkin = hub->DataTextureSkin;
    flag->imgFlagBg = UiFactory::AddImage(flagObj, "FlagBg", UiPlacement::Center({0, 0}, {330, 230}), "");
    flag->imgFlagIcon = UiFactory::AddImage(flagObj, "FlagIcon", UiPlacement::Center({0, 0}, {300, 200}), "");
    flag->imgFlagBg->raycastTarget = flag->imgFlagIcon->raycastTarget = false;
    preview->flagController = flag;
    // SetShadow addresses these by position, so the character's shadow must stay first and the
    // ball's second.
    preview->arrShadow = {shadow->gameObject(), ballShadow->gameObject()};
    // The hair palette under the character.
    SceneObject* swatches =
        UiFactory::AddPanel(stage, "ColorPicker", UiPlacement::Center({0, -225}, {700, 80}));
    auto* picker = swatches->AddComponent<ShopColorPicker>();
    // This is the same skin changer the preview uses, so a chosen colour tints the character on
    // this stage.
    picker->skinChanger = skin;
    picker->dataTextureSkin = hub->DataTextureSkin;
    // Six swatches, 100 apart, run from x = -250 to 250. Their index and colour are filled in
    // later by Init, and those beyond the palette's length are hidden then.
    for (int i = 0; i < 6; ++i) {
        engine::Button* b =
            UiFactory::AddButton(swatches, std::string("Swatch_").append(std::to_string(i)),
                                 UiPlacement::Center({-250.0f + 100.0f * static_cast<float>(i), 0}, {80, 80}),
                                 "", {}, Color::white());
        auto* item = b->gameObject()->AddComponent<ItemColorPicker>();
        item->btnChooseColor = b;
        // The button's own image serves as the colour sample, so Init paints the whole swatch.
        item->iconColor = b->GetComponent<engine::Image>();
        item->imgSelected = UiFactory::AddImage(b->gameObject(), "Selected",
                                                UiPlacement::Center({0, -50}, {60, 12}), Color(1, 1, 1, 1))
                                ->gameObject();
        item->imgSelected->SetActive(false);
        picker->arrItems.emplace_back(item);
    }
    preview->colorPicker = picker;
    return preview;
}

}  // namespace

// Call once the hub has its texture catalogue. Leaves the shop inactive and reachable through the
// hub.
void SoccerSceneBuilder::BuildShop(SceneObject* canvas, SimpleLevelMenuManager* hub) {
    engine::Engine& e = canvas->engine();
    SceneObject* root = UiFactory::CreateSubCanvas(canvas, "ShopCharacterNew", 5);
    UiFactory::AddImage(root, "Background", UiPlacement::Stretch(), kShopPanel);
    auto* shop = root->AddComponent<ShopCharacterNew>();
    // The shop keeps a plain pointer, so the catalogue has to outlive it.
    shop->dataShopSkin = &ShopCharacterNew::SoccerCatalogue();
    UiFactory::AddLabel(root, "Title", UiPlacement::At({0.5f, 1}, {0, -90}, {700, 100}), "SHOP", 80);
    shop->btnBack = UiFactory::AddButton(root, "BtnBack", UiPlacement::At({0, 1}, {130, -90}, {200, 110}),
                                         "BACK", {}, kShopGrey);
    shop->btnVideo = UiFactory::AddButton(root, "BtnVideo", UiPlacement::At({1, 1}, {-150, -90}, {240, 110}),
                                          "+1000", {}, kShopGreen);
    shop->btnHack = UiFactory::AddButton(root, "BtnHack", UiPlacement::At({1, 1}, {-150, -210}, {240, 90}),
                                         "GOLD", {}, kShopGrey);
    ShopVisualController* preview = BuildPreview(root, hub);
    shop->visualController = preview;
    // The hub gets the same preview as the shop. ShopColorPicker reaches it through the hub to
    // reload the visuals after a colour is saved.
    hub->visualLobby = preview;

    SceneObject* tabRow = UiFactory::AddPanel(root, "Tabs", UiPlacement::Center({0, 80}, {1000, 120}));
    // The order here sets both the position on screen and the index: each pass adds one entry to
    // listTabsTop and one to listContents, so the same index means the same kind in both. Ball,
    // for example, is 2 in each.
    const std::pair<TypeEquipment, const char*> kinds[] = {{TypeEquipment::Hair, "HAIR"},
                                                           {TypeEquipment::Glasses, "GLASSES"},
                                                           {TypeEquipment::Ball, "BALL"},
                                                           {TypeEquipment::Flag, "FLAG"}};
    int i = 0;
    for (const auto& [kind, label] : kinds) {
        // Centres fall at -375, -125, 125 and 375; with a width of 230 that leaves gaps of 20.
        engine::Button* b = UiFactory::AddButton(
            tabRow, std::string("Tab").append(label),
            UiPlacement::Center({-375.0f + 250.0f * static_cast<float>(i), 0}, {230, 100}), label, {},
            Color::white());
        auto* top = b->gameObject()->AddComponent<TabTopShopCharacter>();
        top->typeSkin = kind;
        top->btnTab = b;
        top->imgButton = b->GetComponent<engine::Image>();
        top->listSprStateTabs = {FlatShop(e, "Soccer_Tab_On", kShopOrange),
                                 FlatShop(e, "Soccer_Tab_Off", kShopGrey)};
        shop->listTabsTop.emplace_back(top);

        // All four scroll views occupy the same rectangle, and none is hidden here.
        engine::ScrollRect* scroll =
            UiFactory::AddScrollView(root, std::string("Content").append(label),
                                     UiPlacement::Center({0, -380}, {1000, 720}), true, false, {1000, 720});
        auto* tab = scroll->gameObject()->AddComponent<ShopTab>();
        tab->typeEquipment = kind;
        tab->scrollViewController = scroll->gameObject()->AddComponent<engine::PageSnapper>();
        SceneObject* inner = UiFactory::ContentOf(scroll);
        tab->rectTransParent = inner->GetComponent<engine::RectTransform>();
        // The page number starts at 1: page 1 is centred at x = 500 and page 2 at 1500. Each call
        // also sets the content width to 1000 times its number, so pages must be made in rising
        // order; making a lower one last would shrink the scrollable area. The callback captures
        // nothing, so the tab can keep it after BuildShop returns.
        tab->pagePrefab = [](SceneObject* content, int number) {
            int index = number - 1;
            SceneObject* page = UiFactory::AddPanel(
                content, "Page",
                UiPlacement::At({0, 0.5f}, {500.0f + 1000.0f * static_cast<float>(index), 0}, {1000, 720}));
            // With the pivot in the middle, the x given above is the page's centre, so page 1
            // covers 0 to 1000.
            page->GetComponent<engine::RectTransform>()->setPivot({0.5f, 0.5f});
            content->GetComponent<engine::RectTransform>()->SetSizeWithCurrentAnchors(
                engine::RectTransform::Axis::Horizontal, 1000.0f * static_cast<float>(number));
            // The layout belongs to this child, while the page is what gets returned, so a card is
            // arranged only if it is parented to the grid.
            SceneObject* grid = UiFactory::AddPanel(page, "Grid");
            auto* layout = grid->AddComponent<engine::GridLayoutGroup>();
            // Three columns need 3 * 280 + 2 * 30 + 80 of padding = 980 of the 1000 width, and two
            // rows need 2 * 320 + 30 + 20 = 690 of the 720 height. That holds the tab's default of
            // 6 cards a page; a larger cell or page size needs these sums redone.
            layout->cellSize = {280, 320};
            layout->spacing = {30, 30};
            layout->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
            layout->constraintCount = 3;
            layout->padding = {40, 40, 10, 10};
            return page;
        };
        tab->itemSkinShopPrefab = Card;
        shop->listContents.emplace_back(tab);
        ++i;
    }
    // The offset is built from the banner band's height, so the row of dots moves up with it.
    SceneObject* dots = UiFactory::AddPanel(
        root, "PageDots", UiPlacement::At({0.5f, 0}, {0, kBannerBandHeight + 8.0f}, {400, 44}));
    // Three dots at -80, 0 and 80 stand for up to three pages, which is 18 cards at the default
    // page size. They start hidden because the page count is not known yet.
    for (int d = 0; d < 3; ++d) {
        engine::Image* dot = UiFactory::AddImage(
            dots, std::string("Dot").append(std::to_string(d)),
            UiPlacement::Center({-80.0f + 80.0f * static_cast<float>(d), 0}, {40, 40}), Color::white());
        auto* element = dot->gameObject()->AddComponent<ElementTabBottom>();
        element->imgIcon = dot;
        // The current page's sprite comes first, then the one for other pages.
        element->listSprTab = {FlatShop(e, "Soccer_Dot_On_Round", kShopOrange),
                               FlatShop(e, "Soccer_Dot_Off_Round", kShopGrey)};
        dot->gameObject()->SetActive(false);
        shop->listObjTabBottom.emplace_back(element);
    }
    // Switched off only after everything is connected, so the shop stays hidden until something
    // activates it.
    root->SetActive(false);
    hub->uiShopCharacter = shop;
}
