/*
 * Builds the platformer's interface in code: the in-level bar, the control chooser, the skin
 * offer, the skin shop and the event popup. Each public builder creates its objects under the
 * given parent, fills the fields of the controlling component and stores that component on the
 * PlatformLevelManager. The four full screens are left inactive for other code to show, while the
 * bar stays active. Shop cells and event rows are not made here directly: the builders hand over
 * callbacks that create them on demand.
 */
#include "minigames/scream_chicken/platformer/ScreamChickenScreens.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "hub/data/BlindBagTable.h"
#include "hub/data/HubTables.h"
#include "minigames/scream_chicken/common/MiniShopBuilder.h"
#include "minigames/scream_chicken/common/PlayerSkinChanger.h"
#include "minigames/scream_chicken/platformer/BubbleTeaPlayer.h"
#include "minigames/scream_chicken/platformer/PlatformLevelManager.h"
#include "minigames/scream_chicken/platformer/PopupLiveOps.h"
#include "minigames/scream_chicken/platformer/ScreamChickenContent.h"
#include "minigames/scream_chicken/platformer/ShopEquipmentArrow.h"
#include "minigames/scream_chicken/platformer/UIChooseControl.h"
#include "minigames/scream_chicken/platformer/UiChooseSkin.h"
#include "minigames/scream_chicken/platformer/UiIngame.h"
#include "minigames/scream_chicken/platformer/UiShopSkin.h"

namespace Quillo::Minigame::HoriEndless::ScreamChickenScene {

using engine::Color;
using engine::SceneObject;
using engine::UiFactory;
using engine::UiPlacement;
namespace Content = ScreamChickenContent;

namespace {

// Shared palette; the last number is the opacity, so kDim lets the scene behind show through.
const Color kPanel{0.12f, 0.16f, 0.28f, 0.95f};
const Color kDim{0, 0, 0, 0.6f};
const Color kGreen{0.3f, 0.75f, 0.35f, 1};
const Color kBlue{0.25f, 0.55f, 0.95f, 1};
const Color kOrange{0.95f, 0.6f, 0.2f, 1};
const Color kGrey{0.55f, 0.55f, 0.6f, 1};

// Screens keep the address of this table instead of a copy, so the table has to outlive them.
const D_SkinInfoScreamChicken& Skins() {
    return HubTables::ChickenSkins();
}

// Raycasts are switched off because labels often lie on top of buttons, where a text that took the
// pointer hit could keep the press from the button.
engine::Text* Label(SceneObject* parent, const std::string& name, UiPlacement at, const std::string& text,
                    int size = 48) {
    engine::Text* t = UiFactory::AddLabel(parent, name, at, text, size);
    t->raycastTarget = false;
    return t;
}

}  // namespace

// The level text and the microphone warning hang directly on the canvas, not under the UiIngame
// panel, so hiding that panel leaves them as they are.
UiIngame* BuildHud(SceneObject* canvas, PlatformLevelManager* m) {
    m->txtLevel = Label(canvas, "TxtLevel", UiPlacement::At({0.5f, 1}, {0, -190}, {600, 100}), "LEVEL 1", 72);
    SceneObject* warn =
        UiFactory::AddPanel(canvas, "NoMicroDetected", UiPlacement::At({0.5f, 1}, {0, -300}, {900, 90}));
    UiFactory::AddImage(warn, "Bg", UiPlacement::Stretch(), kDim)->raycastTarget = false;
    Label(warn, "Text", UiPlacement::Stretch(), "NO MICROPHONE DETECTED", 44);
    // The warning starts hidden, and the manager keeps the object itself so that it can be
    // switched on later.
    warn->SetActive(false);
    m->noMicroDetected = warn;

    SceneObject* barObj = UiFactory::AddPanel(canvas, "UiIngame");
    auto* bar = barObj->AddComponent<UiIngame>();
    bar->btnBack = UiFactory::AddButton(barObj, "BtnBack", UiPlacement::At({0, 1}, {40, -170}, {150, 110}),
                                        "BACK", {}, kGrey);
    SceneObject* holder =
        UiFactory::AddPanel(barObj, "BoosterHolder", UiPlacement::At({1, 1}, {-40, -170}, {150, 520}));
    bar->boosterHolder = holder;
    struct Spec {
        const char* name;
        const char* label;
        float y;
    };
    // The offsets step by 175: a button height of 150 plus a gap of 25. The order matters, because
    // the branches at the end of the loop assign the bar's fields by index.
    const Spec specs[] = {
        {"BtnBubble", "BUBBLE", 0}, {"BtnLifeboay", "BUOY", -175}, {"BtnHelicap", "HELI", -350}};
    for (int i = 0; i < 3; ++i) {
        engine::Button* b = UiFactory::AddButton(holder, specs[i].name,
                                                 UiPlacement::At({0.5f, 1}, {0, specs[i].y}, {150, 150}),
                                                 specs[i].label, {}, kBlue);
        // The factory's caption is looked up as a child named "Text". If the child or its Text
        // component is not found, the caption keeps its default size.
        if (auto* t = b->gameObject()->transform()->Find("Text"))
            if (auto* txt = t->gameObject()->GetComponent<engine::Text>()) txt->setFontSize(34);
        SceneObject* badge = UiFactory::AddImage(b->gameObject(), "CountBadge",
                                                 UiPlacement::At({1, 0}, {10, -10}, {64, 64}), kOrange)
                                 ->gameObject();
        badge->GetComponent<engine::Image>()->raycastTarget = false;
        engine::Text* count = Label(badge, "TxtAmount", UiPlacement::Stretch(), "0", 36);
        // The video icon has the same corner, offset and size as the count badge, so the two cover
        // each other when both are shown. The bar receives the count text and the video object,
        // but not the badge.
        engine::Image* video = UiFactory::AddImage(b->gameObject(), "ObjVideo",
                                                   UiPlacement::At({1, 0}, {10, -10}, {64, 64}), "video");
        video->raycastTarget = false;
        // Index 0 is the bubble, 1 the buoy and everything else the helicap. A fourth entry in
        // specs would need its own branch and a higher loop limit, or it would overwrite the
        // helicap fields.
        if (i == 0) {
            bar->btnBubble = b;
            bar->txtAmountBubble = count;
            bar->objVideoBubble = video->gameObject();
        } else if (i == 1) {
            bar->btnLifeboay = b;
            bar->txtAmountLifeboay = count;
            bar->objVideoLifeboay = video->gameObject();
        } else {
            bar->buttonHelicap = b;
            bar->txtAmountHelicap = count;
            bar->objVideoHelicap = video->gameObject();
        }
    }
    m->uiIngame = bar;
    return bar;
}

// Builds the screen where the player picks tap or voice control, with ways into the skins, the
// event and home.
UIChooseControl* BuildChooser(SceneObject* screens, PlatformLevelManager* m) {
    SceneObject* root = UiFactory::AddPanel(screens, "UIChooseControl");
    UiFactory::AddImage(root, "Bg", UiPlacement::Stretch(), Color(0.35f, 0.65f, 0.9f, 1));
    auto* chooser = root->AddComponent<UIChooseControl>();
    chooser->levelManager = m;
    Label(root, "Title", UiPlacement::At({0.5f, 1}, {0, -300}, {1000, 140}), "SCREAM CHICKEN", 96);
    chooser->skinChanger =
        MiniShopBuilder::UiChicken(root, "SkinPreview", UiPlacement::At({0.5f, 0.5f}, {0, 280}, {380, 380}));
    // The callback can run long after this function has returned, so it captures an engine
    // reference and tests it before use, not a plain pointer.
    engine::Ref<PlatformLevelManager> manager = m;
    // The callback returns true only when it has opened the event popup. It returns false if the
    // manager or the live-ops controller is absent, no event is running or there is no popup yet.
    // The popup is fetched on each call because the scene builds it after this screen.
    chooser->miniShop = MiniShopBuilder::Build(root, [manager] {
        LiveOpsController* live = manager ? manager->GetLiveOpsController() : nullptr;
        if (!live || !live->IsEventHappening() || !manager->GetPopupLiveOps()) return false;
        manager->GetPopupLiveOps()->Toggle(true);
        return true;
    });
    chooser->btnTap = UiFactory::AddButton(
        root, "BtnTap", UiPlacement::At({0.5f, 0.5f}, {-230, -160}, {400, 170}), "TAP", {}, kGreen);
    chooser->btnVoice = UiFactory::AddButton(
        root, "BtnVoice", UiPlacement::At({0.5f, 0.5f}, {230, -160}, {400, 170}), "VOICE", {}, kOrange);
    chooser->buttonStore = UiFactory::AddButton(
        root, "BtnStore", UiPlacement::At({0.5f, 0.5f}, {-230, -380}, {400, 150}), "SKINS", {}, kBlue);
    SceneObject* event =
        UiFactory::AddPanel(root, "ButtonLiveOps", UiPlacement::At({0.5f, 0.5f}, {230, -380}, {400, 150}));
    auto* liveButton = event->AddComponent<ButtonLiveOps>();
    // The button has an empty caption since the title and the countdown are separate labels laid
    // over it; both let presses through to it.
    liveButton->buttonClick = UiFactory::AddButton(event, "BtnEvent", UiPlacement::Stretch(), "", {},
                                                   Color(0.85f, 0.35f, 0.65f, 1));
    Label(event, "Title", UiPlacement::At({0.5f, 1}, {0, -12}, {380, 70}), "EVENT", 52);
    liveButton->textTimeLeft =
        Label(event, "TxtTimeLeft", UiPlacement::At({0.5f, 0}, {0, 12}, {380, 55}), "", 38);
    chooser->buttonLiveOps = liveButton;
    chooser->btnHome = UiFactory::AddButton(root, "BtnHome", UiPlacement::At({0.5f, 0}, {0, 330}, {300, 120}),
                                            "HOME", {}, kGrey);
    // The microphone hint starts hidden and is given to the chooser, which can turn it on.
    SceneObject* warning =
        UiFactory::AddPanel(root, "ObjWarning", UiPlacement::At({0.5f, 0}, {0, 480}, {900, 110}));
    UiFactory::AddImage(warning, "Bg", UiPlacement::Stretch(), kDim)->raycastTarget = false;
    Label(warning, "Text", UiPlacement::Stretch(8), "Allow the microphone to play with your voice", 40);
    warning->SetActive(false);
    chooser->objWarning = warning;
    // The hand is centred at (-120, -230), over the lower right part of the TAP button. Its
    // raycast is turned off below so that a press there still reaches the button.
    SceneObject* hand = UiFactory::AddImage(root, "ObjTutTap",
                                            UiPlacement::At({0.5f, 0.5f}, {-120, -230}, {120, 120}), "hand")
                            ->gameObject();
    hand->GetComponent<engine::Image>()->raycastTarget = false;
    chooser->objTutTap = hand;
    root->SetActive(false);
    m->uiChooseControl = chooser;
    return chooser;
}

// Builds the popup that offers skins: a preview on top, then a pair of cells and one trial cell in
// the same row.
UiChooseSkin* BuildSkinChooser(SceneObject* screens, PlatformLevelManager* m) {
    SceneObject* root = UiFactory::AddPanel(screens, "UiChooseSkin");
    UiFactory::AddImage(root, "Dim", UiPlacement::Stretch(), kDim);
    SceneObject* panel = UiFactory::AddPanel(root, "Panel", UiPlacement::Center({0, 0}, {1000, 1200}));
    // Only the panel background ignores raycasts. The full-screen Dim keeps the image default, so
    // presses outside the controls meet Dim first and not the panel picture.
    UiFactory::AddImage(panel, "Bg", UiPlacement::Stretch(), kPanel)->raycastTarget = false;
    auto* chooser = root->AddComponent<UiChooseSkin>();
    chooser->dataSkin = &Skins();
    chooser->levelManager = m;
    // Two separate lists go to the chooser: the skins on offer and those to be preferred. Choosing
    // among them is left to the component.
    chooser->listSkins = Content::OfferSkins();
    chooser->listSkinPriotize = Content::PrioritizedSkins();
    Label(panel, "Title", UiPlacement::At({0.5f, 1}, {0, -40}, {900, 100}), "PICK A CHICKEN", 70);
    chooser->skinChanger =
        MiniShopBuilder::UiChicken(panel, "Preview", UiPlacement::At({0.5f, 1}, {0, -160}, {300, 300}));
    chooser->skinChanger->gameObject()->AddComponent<BubbleTeaPlayer>();
    SceneObject* row =
        UiFactory::AddPanel(panel, "Offers", UiPlacement::At({0.5f, 0.5f}, {0, -150}, {1000, 360}));
    const char* names[] = {"ItemLeft", "ItemRight", "ItemTrial"};
    // Cells are 290 wide. The pair spans -345 to -55 and 55 to 345, while the trial cell spans
    // -145 to 145 and so overlaps each neighbour by 90. The pair and the trial are therefore
    // alternatives, not three cells to show together.
    const float xs[] = {-200, 200, 0};
    for (int i = 0; i < 3; ++i) {
        SceneObject* cell = UiFactory::AddPanel(row, names[i], UiPlacement::Center({xs[i], 0}, {290, 340}));
        auto* item = cell->AddComponent<ItemChooseSkin>();
        item->btnChoose =
            UiFactory::AddButton(cell, "BtnChoose", UiPlacement::Stretch(), "", {}, i == 2 ? kOrange : kBlue);
        // The original skin is only a starting picture; the name is empty and the amount is "0"
        // until the item is filled.
        item->imgIcon = UiFactory::AddImage(cell, "Icon", UiPlacement::At({0.5f, 1}, {0, -30}, {220, 220}),
                                            "chicken_skin_ORIGINAL");
        item->imgIcon->raycastTarget = false;
        item->txtName = Label(cell, "TxtName", UiPlacement::At({0.5f, 0}, {0, 45}, {280, 60}), "", 36);
        item->iconVideo =
            UiFactory::AddImage(cell, "IconVideo", UiPlacement::At({1, 1}, {-10, -10}, {80, 80}), "video")
                ->gameObject();
        item->iconVideo->GetComponent<engine::Image>()->raycastTarget = false;
        SceneObject* amount =
            UiFactory::AddImage(cell, "AmountHolder", UiPlacement::At({0, 1}, {10, -10}, {80, 80}), kOrange)
                ->gameObject();
        amount->GetComponent<engine::Image>()->raycastTarget = false;
        item->amountHolder = amount;
        item->txtAmount = Label(amount, "TxtAmount", UiPlacement::Stretch(), "0", 40);
        if (i == 2) Label(cell, "TxtTrial", UiPlacement::At({0.5f, 0}, {0, -40}, {280, 60}), "TRY FREE", 40);
        // The order is left, right, trial, so index 2 is the trial cell, the same index that gets
        // the orange button and the "TRY FREE" label.
        chooser->arrItems.push_back(item);
    }
    chooser->btnClose = UiFactory::AddButton(
        panel, "BtnClose", UiPlacement::At({0.5f, 0}, {0, 110}, {420, 130}), "NO THANKS", {}, kGrey);
    root->SetActive(false);
    m->uiChooseSkin = chooser;
    return chooser;
}

namespace {

// One cell per catalogue entry, four to a row.
void BuildSkinShopItems(SceneObject* grid, UiShopSkin& shop) {
    // An empty catalogue makes no cells. Cells are appended in catalogue order, so items[i]
    // matches entry i as long as the list was empty beforehand.
    size_t n = Content::ShopCatalogue().arrItems.size();
    for (size_t i = 0; i < n; ++i) {
        // Columns sit at -390, -130, 130 and 390, which leaves 20 between cells 240 wide. Entry 5
        // is column 1 of row 1 and lands at (-130, 395).
        float x = -390.0f + 260.0f * static_cast<float>(i % 4);
        // The division is done on integers before the cast, so four entries share a row. The grid
        // does not scroll: at a height of 1400 it holds seven rows, or 28 entries, and an eighth
        // row would be centred at -775, below its edge.
        float y = 590.0f - 195.0f * static_cast<float>(i / 4);
        SceneObject* cell =
            UiFactory::AddPanel(grid, "Item" + std::to_string(i), UiPlacement::Center({x, y}, {240, 180}));
        auto* item = cell->AddComponent<ItemSkinShop>();
        item->buttonClick = UiFactory::AddButton(cell, "Btn", UiPlacement::Stretch(), "", {}, Color::white());
        // The background is the button's own image, so a change of sprite restyles the whole cell.
        // The white tint leaves the sprite colours unchanged.
        item->imageBg = item->buttonClick->gameObject()->GetComponent<engine::Image>();
        item->bgSprites = {"SC_ShopLocked", "SC_ShopOwned", "SC_ShopWorn"};
        // Both icons occupy the same spot, and the locked one is darkened to 0.45 so that the same
        // picture reads as unavailable.
        item->imageIconLocked =
            UiFactory::AddImage(cell, "IconLocked", UiPlacement::Center({0, 22}, {110, 110}),
                                "chicken_skin_ORIGINAL", Color(0.45f, 0.45f, 0.45f, 1));
        item->imageIconUnlocked = UiFactory::AddImage(
            cell, "IconUnlocked", UiPlacement::Center({0, 22}, {110, 110}), "chicken_skin_ORIGINAL");
        item->imageIconLocked->raycastTarget = item->imageIconUnlocked->raycastTarget = false;
        item->textPrice = Label(cell, "TxtPrice", UiPlacement::At({0.5f, 0}, {0, 6}, {220, 44}), "", 32);
        item->objUnlockedByVideo =
            UiFactory::AddImage(cell, "ObjVideo", UiPlacement::At({1, 1}, {-8, -8}, {56, 56}), "video")
                ->gameObject();
        // The bundle label takes the same place as the price, so the two would overprint if both
        // were shown with text.
        item->objUnlockedByBundle =
            Label(cell, "ObjBundle", UiPlacement::At({0.5f, 0}, {0, 6}, {220, 44}), "NO ADS", 30)
                ->gameObject();
        item->objUnlockedByVideo->GetComponent<engine::Image>()->raycastTarget = false;
        shop.items.push_back(item);
    }
}

}  // namespace

// Builds the skin shop around the catalogue and the skin table, both held by address, so neither
// may be destroyed while the shop exists.
UiShopSkin* BuildSkinShop(SceneObject* screens, PlatformLevelManager* m) {
    SceneObject* root = UiFactory::AddPanel(screens, "UiShopSkin");
    UiFactory::AddImage(root, "Bg", UiPlacement::Stretch(), Color(0.2f, 0.25f, 0.4f, 1));
    auto* shop = root->AddComponent<UiShopSkin>();
    shop->data = &Content::ShopCatalogue();
    shop->dataSkinInfo = &Skins();
    shop->levelManager = m;
    shop->buttonBack = UiFactory::AddButton(root, "BtnBack", UiPlacement::At({0, 1}, {40, -170}, {170, 110}),
                                            "BACK", {}, kGrey);
    SceneObject* stars = UiFactory::AddPanel(root, "Stars", UiPlacement::At({1, 1}, {-40, -170}, {260, 100}));
    UiFactory::AddImage(stars, "Icon", UiPlacement::At({0, 0.5f}, {40, 0}, {80, 80}), "star")->raycastTarget =
        false;
    shop->stampAmount = Label(stars, "TxtStars", UiPlacement::At({0.5f, 0.5f}, {40, 0}, {170, 90}), "0", 52);
    shop->skinChanger =
        MiniShopBuilder::UiChicken(root, "Preview", UiPlacement::At({0.5f, 1}, {0, -150}, {220, 220}));
    engine::Image* arrow = UiFactory::AddImage(
        root, "EquipArrow", UiPlacement::At({0.5f, 1}, {150, -260}, {70, 70}), "arrow_left");
    arrow->raycastTarget = false;
    arrow->gameObject()->AddComponent<ShopEquipmentArrow>();
    // The grid starts empty and the callback below keeps a plain pointer to it, which stays valid
    // while the grid lives under the shop's root. BuildSkinShopItems does not clear old cells, so
    // running the callback twice would add a second set over the first.
    SceneObject* grid = UiFactory::AddPanel(root, "Grid", UiPlacement::At({0.5f, 0}, {0, 130}, {1040, 1400}));
    // The grid's cells are made when the shop is first shown.
    shop->buildItems = [grid](UiShopSkin& owner) { BuildSkinShopItems(grid, owner); };
    root->SetActive(false);
    m->uiShopSkin = shop;
    return shop;
}

// Builds the event popup with three tabs and three content panels of equal size in the same place.
// The rows come from the itemPrefab callbacks, each called with the parent that is to hold the new
// row.
LiveOps::Ui::PopupLiveOps* BuildEventPopup(SceneObject* screens, PlatformLevelManager* m) {
    using namespace LiveOps::Ui;
    SceneObject* root = UiFactory::AddPanel(screens, "PopupLiveOps");
    UiFactory::AddImage(root, "Dim", UiPlacement::Stretch(), kDim);
    SceneObject* panel = UiFactory::AddPanel(root, "Panel", UiPlacement::Center({0, 0}, {1020, 1500}));
    UiFactory::AddImage(panel, "Bg", UiPlacement::Stretch(), Color(0.3f, 0.2f, 0.4f, 0.98f))->raycastTarget =
        false;
    auto* popup = root->AddComponent<PopupLiveOps>();
    Label(panel, "Title", UiPlacement::At({0.5f, 1}, {0, -40}, {800, 100}), "SPRING HUNT", 72);
    popup->buttonClose = UiFactory::AddButton(
        panel, "BtnClose", UiPlacement::At({1, 1}, {-30, -30}, {100, 100}), "X", {}, kGrey);
    popup->textTimeLeft =
        Label(panel, "TxtTimeLeft", UiPlacement::At({0.5f, 1}, {0, -160}, {800, 60}), "", 40);
    // The currency texts land at x -150 and 150. Each icon below is placed 110 to the left of its
    // text, so index 0 belongs to the carrot and index 1 to the egg.
    for (int i = 0; i < 2; ++i)
        popup->arrTextDisplayCurrency.push_back(
            Label(panel, "TxtCurrency" + std::to_string(i),
                  UiPlacement::At({0.5f, 1}, {-150.0f + 300.0f * static_cast<float>(i), -220}, {280, 60}),
                  "0", 44));
    UiFactory::AddImage(panel, "IconCarrot", UiPlacement::At({0.5f, 1}, {-260, -220}, {56, 56}), "SC_Carrot")
        ->raycastTarget = false;
    UiFactory::AddImage(panel, "IconEgg", UiPlacement::At({0.5f, 1}, {40, -220}, {56, 56}), "SC_Egg")
        ->raycastTarget = false;
    // The tab order must match popup->contents at the end of the function, and the notification
    // dots also pick their tabs by index.
    const char* tabNames[] = {"LEVELS", "MISSIONS", "REWARDS"};
    for (int i = 0; i < 3; ++i) {
        SceneObject* tabObj = UiFactory::AddPanel(
            panel, std::string("Tab").append(tabNames[i]),
            UiPlacement::At({0.5f, 1}, {-320.0f + 320.0f * static_cast<float>(i), -320}, {300, 110}));
        auto* tab = tabObj->AddComponent<TabLiveOps>();
        tab->buttonTab =
            UiFactory::AddButton(tabObj, "Btn", UiPlacement::Stretch(), tabNames[i], {}, Color::white());
        tab->imageTab = tab->buttonTab->gameObject()->GetComponent<engine::Image>();
        // The selected look comes first here, while the voice and tap buttons below list SC_TabOff
        // first. Copying one list to the other would swap the looks.
        tab->visualSprites = {"SC_TabOn", "SC_TabOff"};
        popup->tabs.push_back(tab);
    }
    // Missions and rewards get a plain stretched panel as their layout. Levels does not use this
    // helper, because its rows must go into the content of a scroll view.
    auto contentRoot = [panel](const std::string& name, ContentLiveOps* c) {
        c->layoutHolder = UiFactory::AddPanel(c->gameObject(), "Layout", UiPlacement::Stretch());
        // The dot is cleared for now and assigned after the rows are set up, once both content
        // panels exist.
        c->objNoti = nullptr;
        (void)panel;
        (void)name;
    };
    // Levels.
    SceneObject* levelsObj =
        UiFactory::AddPanel(panel, "ContentLevelPlay", UiPlacement::At({0.5f, 0}, {0, 40}, {960, 1000}));
    auto* levels = levelsObj->AddComponent<ContentLevelPlay>();
    levels->scrollbar = UiFactory::AddScrollView(
        levelsObj, "Levels", UiPlacement::At({0.5f, 0}, {0, 0}, {960, 870}), false, true, {960, 870});
    // Rows are parented to the scroll view's content, not to the view itself, so they move with it
    // and the content can grow.
    levels->layoutHolder = UiFactory::ContentOf(levels->scrollbar.get());
    levels->btnSelectVoice =
        UiFactory::AddButton(levelsObj, "BtnVoice", UiPlacement::At({0.5f, 1}, {-200, -60}, {360, 110}),
                             "VOICE", {}, Color::white());
    levels->btnSelectTap = UiFactory::AddButton(
        levelsObj, "BtnTap", UiPlacement::At({0.5f, 1}, {200, -60}, {360, 110}), "TAP", {}, Color::white());
    levels->spritesButton = {"SC_TabOff", "SC_TabOn"};
    // The counter lives behind a shared pointer because a lambda cannot change a captured copy
    // without being mutable, and copies of the callback then continue the same numbering. It only
    // goes up: rows made after others were destroyed still get the next index and a lower
    // position.
    auto levelCount = std::make_shared<int>(0);
    levels->itemPrefab = [levelCount](SceneObject* parent) {
        int i = (*levelCount)++;
        // Even indexes go left and odd ones right. For i = 3, x is 230 and row is 1, so the parent
        // becomes 900 high and the cell is placed at y -450. The parent must have a RectTransform.
        float x = i % 2 == 0 ? -230.0f : 230.0f;
        int row = i / 2;
        // The list grows by a row of two cells, 420 high, under a 30 margin at each end.
        parent->GetComponent<engine::RectTransform>()->SetSizeWithCurrentAnchors(
            engine::RectTransform::Axis::Vertical, 60.0f + 420.0f * static_cast<float>(row + 1));
        SceneObject* cell = UiFactory::AddPanel(
            parent, "Level" + std::to_string(i),
            UiPlacement::At({0.5f, 1}, {x, -30.0f - 420.0f * static_cast<float>(row)}, {420, 380}));
        UiFactory::AddImage(cell, "Bg", UiPlacement::Stretch(), Color(0.2f, 0.15f, 0.3f, 1))->raycastTarget =
            false;
        auto* item = cell->AddComponent<ItemLiveOpsLevel>();
        item->imageIcon = UiFactory::AddImage(cell, "Icon", UiPlacement::At({0.5f, 1}, {0, -30}, {200, 150}),
                                              "SC_EventIcon");
        item->imageIcon->raycastTarget = false;
        item->textLevel = Label(cell, "TxtLevel", UiPlacement::At({0.5f, 1}, {0, -70}, {200, 80}), "1", 64);
        item->buttonPlay = UiFactory::AddButton(
            cell, "BtnPlay", UiPlacement::At({0.5f, 0}, {0, 65}, {300, 100}), "PLAY", {}, kGreen);
        // The video button shares its position with the play button, so a cell should show one of
        // them at a time.
        item->buttonPlayVideo = UiFactory::AddButton(
            cell, "BtnPlayVideo", UiPlacement::At({0.5f, 0}, {0, 65}, {340, 100}), "UNLOCK", {}, kOrange);
        UiFactory::AddImage(item->buttonPlayVideo->gameObject(), "Video",
                            UiPlacement::At({0, 0.5f}, {12, 0}, {56, 56}), "video")
            ->raycastTarget = false;
        item->lockHolder =
            UiFactory::AddImage(cell, "Lock", UiPlacement::At({1, 1}, {-20, -20}, {80, 80}), "lock")
                ->gameObject();
        item->lockHolder->GetComponent<engine::Image>()->raycastTarget = false;
        return item;
    };
    // Missions.
    SceneObject* missionsObj =
        UiFactory::AddPanel(panel, "ContentMission", UiPlacement::At({0.5f, 0}, {0, 40}, {960, 1000}));
    auto* missions = missionsObj->AddComponent<ContentMission>();
    contentRoot("missions", missions);
    // This is a separate counter, so task numbers do not depend on how many level cells were made.
    auto taskCount = std::make_shared<int>(0);
    missions->itemPrefab = [taskCount](SceneObject* parent) {
        // Rows are 210 high and step by 230, leaving 20 between them; the third one, i = 2, is
        // placed at y -590. Unlike the level list, the parent is not resized as rows are added.
        int i = (*taskCount)++;
        SceneObject* row = UiFactory::AddPanel(
            parent, "Task" + std::to_string(i),
            UiPlacement::At({0.5f, 1}, {0, -130.0f - 230.0f * static_cast<float>(i)}, {940, 210}));
        UiFactory::AddImage(row, "Bg", UiPlacement::Stretch(), Color(0.2f, 0.15f, 0.3f, 1))->raycastTarget =
            false;
        auto* item = row->AddComponent<ItemLiveOpsTask>();
        item->textTitle = Label(row, "TxtTitle", UiPlacement::At({0, 1}, {210, -40}, {360, 60}), "", 34);
        engine::Image* back = UiFactory::AddImage(
            row, "ProgressBack", UiPlacement::At({0, 0}, {210, 55}, {350, 40}), Color(0.1f, 0.1f, 0.1f, 1));
        back->raycastTarget = false;
        item->progressFill = UiFactory::AddImage(back->gameObject(), "Fill", UiPlacement::Stretch(), kGreen);
        // The bar is stretched over its back and drawn as a horizontal fill, so progress can be
        // shown by the fill amount without touching the layout.
        item->progressFill->type = engine::Image::Type::Filled;
        item->progressFill->fillMethod = engine::Image::FillMethod::Horizontal;
        item->progressFill->raycastTarget = false;
        item->textProgress = Label(back->gameObject(), "TxtProgress", UiPlacement::Stretch(), "0/1", 32);
        item->iconRewardCurrency = UiFactory::AddImage(
            row, "IconReward", UiPlacement::At({0, 0.5f}, {30, 0}, {70, 70}), "SC_Carrot");
        item->iconRewardCurrency->raycastTarget = false;
        item->textAmountReward =
            Label(row, "TxtAmount", UiPlacement::At({0, 0.5f}, {110, 0}, {90, 60}), "0", 44);
        item->buttonClaim = UiFactory::AddButton(
            row, "BtnClaim", UiPlacement::At({1, 0.5f}, {-200, 0}, {160, 100}), "CLAIM", {}, Color::white());
        item->buttonClaimVideo = UiFactory::AddButton(
            row, "BtnClaimVideo", UiPlacement::At({1, 0.5f}, {-20, 0}, {160, 100}), "X2", {}, Color::white());
        // Both claim buttons list their coloured sprite first and share the grey SC_ClaimOff as
        // the second.
        item->spritesButtonClaim = {"SC_ClaimOn", "SC_ClaimOff"};
        item->spritesButtonClaimVideo = {"SC_ClaimVideoOn", "SC_ClaimOff"};
        item->objNormalReceived =
            Label(row, "ObjNormalReceived", UiPlacement::At({1, 0}, {-200, 2}, {160, 36}), "CLAIMED", 26)
                ->gameObject();
        // The width of 340 is two claim buttons of 160 plus the gap of 20, so "DONE" covers the
        // place of both, while "CLAIMED" above sits only under the normal one.
        item->objReceived =
            Label(row, "ObjReceived", UiPlacement::At({1, 0.5f}, {-20, 0}, {340, 100}), "DONE", 48)
                ->gameObject();
        return item;
    };
    // Rewards.
    SceneObject* rewardsObj =
        UiFactory::AddPanel(panel, "ContentRewards", UiPlacement::At({0.5f, 0}, {0, 40}, {960, 1000}));
    auto* rewards = rewardsObj->AddComponent<ContentRewards>();
    contentRoot("rewards", rewards);
    auto rewardCount = std::make_shared<int>(0);
    rewards->itemPrefab = [rewardCount](SceneObject* parent) {
        // Rewards are 170 high and step by 190, so i = 3 is placed at y -590.
        int i = (*rewardCount)++;
        SceneObject* row = UiFactory::AddPanel(
            parent, "Reward" + std::to_string(i),
            UiPlacement::At({0.5f, 1}, {0, -20.0f - 190.0f * static_cast<float>(i)}, {940, 170}));
        auto* item = row->AddComponent<ItemLiveOpsReward>();
        item->imageBorder = UiFactory::AddImage(row, "Border", UiPlacement::Stretch(), "SC_BorderA");
        item->imageBorder->raycastTarget = false;
        // The starting border is also the first entry of this list, so a row looks right before
        // any sprite is chosen from it.
        item->spritesBorder = {"SC_BorderA", "SC_BorderB"};
        item->imageIconReward =
            UiFactory::AddImage(row, "IconReward", UiPlacement::At({0, 0.5f}, {100, 0}, {140, 140}), "");
        item->imageIconReward->raycastTarget = false;
        item->imageIconCurrency = UiFactory::AddImage(
            row, "IconCurrency", UiPlacement::At({0.5f, 0.5f}, {-60, 0}, {70, 70}), "SC_Carrot");
        item->imageIconCurrency->raycastTarget = false;
        item->textPrice = Label(row, "TxtPrice", UiPlacement::At({0.5f, 0.5f}, {40, 0}, {140, 70}), "x0", 44);
        item->buttonClaim = UiFactory::AddButton(
            row, "BtnClaim", UiPlacement::At({1, 0.5f}, {-130, 0}, {220, 110}), "GET", {}, kGreen);
        // "OWNED" has the same position and size as the GET button, as it is meant to stand in its
        // place.
        item->claimedHolder =
            Label(row, "ClaimedHolder", UiPlacement::At({1, 0.5f}, {-130, 0}, {220, 110}), "OWNED", 44)
                ->gameObject();
        item->dataSkin = &Skins();
        // Avatar and frame pictures are looked up by id when asked for, so the row needs no direct
        // link to the hub tables.
        item->avatarIcon = [](int id) { return HubTables::Avatars().GetIcon(id); };
        item->frameIcon = [](int id) { return HubTables::Frames().GetIcon(id); };
        item->spritesBuff = {"SC_ItemBubble", "SC_ItemBuoy", "SC_ItemHelicap"};
        return item;
    };
    // The dots hang on the tabs, not on the content panels, so they can still be seen while
    // another tab's content is open. This must come after the tabs are pushed and after
    // contentRoot, which would reset the field to null.
    missions->objNoti =
        UiFactory::AddImage(popup->tabs[1]->gameObject(), "Noti",
                            UiPlacement::At({1, 1}, {-10, -10}, {44, 44}), Color(0.95f, 0.2f, 0.2f, 1))
            ->gameObject();
    rewards->objNoti =
        UiFactory::AddImage(popup->tabs[2]->gameObject(), "Noti",
                            UiPlacement::At({1, 1}, {-10, -10}, {44, 44}), Color(0.95f, 0.2f, 0.2f, 1))
            ->gameObject();
    // Without this, a press on the corner of a tab could land on the dot instead of the tab's
    // button.
    missions->objNoti->GetComponent<engine::Image>()->raycastTarget = false;
    rewards->objNoti->GetComponent<engine::Image>()->raycastTarget = false;
    // Levels, missions and rewards follow the order of the tab names, so the same index gives a
    // tab and its content.
    popup->contents = {levels, missions, rewards};
    root->SetActive(false);
    m->popupLiveOps = popup;
    return popup;
}

}  // namespace Quillo::Minigame::HoriEndless::ScreamChickenScene
