/*
 * Builds the fashion room, the wardrobe (clothes, pets, photo) and the furniture shop as scene
 * objects and wires their components together. BuildRoom has to run first, because the Room it
 * returns carries the catalogue and the Furniture component that BuildScreens passes on to the
 * shops. BuildScreens then links the finished shops into the fashion manager and the main screen
 * and gives the lobby the call that opens the wardrobe. Contents, pages and items are handed over
 * as prefab lambdas that build a fresh object at each call, so whatever they capture must still be
 * alive when a shop calls them.
 */
#include "shop/fashion/wardrobe/WardrobeSceneBuilder.h"

#include <string>
#include <vector>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/PageSnapper.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFactory.h"
#include "hub/ui/kit/widgets/StarDisplay.h"
#include "services/ads/PelicanAdManager.h"
#include "shop/fashion/CharacterManager.h"
#include "shop/fashion/FashionContent.h"
#include "shop/fashion/FashionManager.h"
#include "shop/fashion/TabPetManager.h"
#include "shop/fashion/UIMainFashion.h"
#include "shop/fashion/lor/UILobbyLOR.h"
#include "shop/fashion/wardrobe/ColorButton.h"
#include "shop/fashion/wardrobe/ColorPalette.h"
#include "shop/fashion/wardrobe/Content.h"
#include "shop/fashion/wardrobe/ContentFurniture.h"
#include "shop/fashion/wardrobe/ContentFurnitureManager.h"
#include "shop/fashion/wardrobe/ContentManager.h"
#include "shop/fashion/wardrobe/ContentPet.h"
#include "shop/fashion/wardrobe/ContentPetManager.h"
#include "shop/fashion/wardrobe/Furniture.h"
#include "shop/fashion/wardrobe/Item.h"
#include "shop/fashion/wardrobe/ItemBG.h"
#include "shop/fashion/wardrobe/ItemFurniture.h"
#include "shop/fashion/wardrobe/ItemPet.h"
#include "shop/fashion/wardrobe/Page.h"
#include "shop/fashion/wardrobe/PageFurniture.h"
#include "shop/fashion/wardrobe/PagePet.h"
#include "shop/fashion/wardrobe/Pet.h"
#include "shop/fashion/wardrobe/ShopBG.h"
#include "shop/fashion/wardrobe/ShopCharacter.h"
#include "shop/fashion/wardrobe/ShopController.h"
#include "shop/fashion/wardrobe/ShopFurniture.h"
#include "shop/fashion/wardrobe/ShopPet.h"
#include "shop/fashion/wardrobe/TabButton.h"
#include "shop/fashion/wardrobe/TabFurnitureManager.h"
#include "shop/fashion/wardrobe/TabFurnitureToggle.h"
#include "shop/fashion/wardrobe/TabManager.h"
#include "shop/fashion/wardrobe/TabPetButton.h"
#include "shop/fashion/wardrobe/WardrobeCatalogue.h"

namespace Pelican::Shop::WardrobeSceneBuilder {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::UiFactory;
using engine::UiPlacement;
using engine::Vector2;

const Color kPink{0.98f, 0.55f, 0.72f, 1};
const Color kPurple{0.42f, 0.28f, 0.62f, 1};
const Color kGold{0.98f, 0.8f, 0.25f, 1};
const Color kLilac{0.93f, 0.89f, 0.98f, 1};
const Color kPanel{0.99f, 0.98f, 1.0f, 0.97f};
const Color kTabOff{0.85f, 0.8f, 0.92f, 1};

template <typename T>
T* Screen(SceneObject* parent, const std::string& name) {
    SceneObject* root = UiFactory::AddPanel(parent, name);
    // Switched off before the component is added, so the builders can fill its fields while the
    // screen is inactive. Nothing in the builders switches a screen on again; that is left to its
    // Show.
    root->SetActive(false);
    return root->AddComponent<T>();
}

engine::Button* Btn(SceneObject* parent, const std::string& name, Vector2 pos, Vector2 size,
                    const std::string& label, Color color = kGold, int fontSize = 44) {
    auto* b = UiFactory::AddButton(parent, name, UiPlacement::Center(pos, size), label, {}, color);
    if (auto* text = b->gameObject()->GetComponentInChildren<engine::Text>(true)) text->setFontSize(fontSize);
    return b;
}

engine::Image* Deco(SceneObject* parent, const std::string& name, const UiPlacement& placement, Color color) {
    engine::Image* image = UiFactory::AddImage(parent, name, placement, color);
    // Decoration often lies over a button, as the selection frame and icon do in ItemButton, and
    // must not take the button's taps.
    image->raycastTarget = false;
    return image;
}

engine::Text* Label(SceneObject* parent, const std::string& name, const UiPlacement& placement,
                    const std::string& text, int size) {
    return UiFactory::AddLabel(parent, name, placement, text, size);
}

CharacterManager* Character(SceneObject* parent, const std::string& name, const UiPlacement& placement) {
    SceneObject* object = UiFactory::AddPanel(parent, name, placement);
    // Kept off until the loading settings and the effects are in place, so that the switch-on at
    // the end finds them all set.
    object->SetActive(false);
    CharacterManager* c = FashionContent::AddCharacter(object, true);
    c->loadSkinType = LoadSkinType::Equipped;
    c->isLoadGenderOnEnable = true;
    // A sparkle bursts around the character whenever a slot's item changes.
    SceneObject* fxObject = object->CreateChild("FxChangeClothes");
    auto* fx = fxObject->AddComponent<engine::ParticleSystem>();
    fx->looping = false;
    fx->duration = 0.4f;
    fx->startLifetime = 0.6f;
    fx->startSpeed = 360.0f;
    fx->startSize = 28.0f;
    fx->startColor = Color{1.0f, 0.95f, 0.6f, 0.9f};
    // With a rate of zero the sparks come only from the burst below, and without looping a burst
    // does not repeat by itself.
    fx->emission.rateOverTime = 0.0f;
    fx->emission.bursts = {{0.0f, 20, 1, 0.01f}};
    // All slots share this one particle system, so changing several slots at once does not give
    // each its own sparkle.
    for (TypeSkinFashion slot : AllSkinSlots()) c->skinChanger->fxChangeClothes[slot] = fx;
    object->SetActive(true);
    return c;
}

StarDisplay* Stars(SceneObject* parent, Vector2 pos) {
    engine::Image* back = Deco(parent, "Stars", UiPlacement::Center(pos, {260, 100}), kGold);
    Label(back->gameObject(), "Caption", UiPlacement::At({0, 0.5f}, {12, 0}, {120, 60}), "STARS", 28);
    auto* display = back->gameObject()->AddComponent<StarDisplay>();
    // The count is anchored to the right edge and the caption to the left one; "0" stands there
    // until the display writes a number.
    display->txtStar =
        Label(back->gameObject(), "TxtStar", UiPlacement::At({1, 0.5f}, {-12, 0}, {110, 80}), "0", 46);
    return display;
}

// The short word a tab shows for its slot.
std::string TabWord(TypeSkinFashion slot) {
    // There is no default case, so a compiler with switch warnings on can point out a slot added
    // to the enum but not here. Until it gets a case, such a slot shows "?".
    switch (slot) {
        case TypeSkinFashion::accessories_body:
            return "BAG";
        case TypeSkinFashion::accessories_face:
            return "GLASS";
        case TypeSkinFashion::bottom:
            return "SKIRT";
        case TypeSkinFashion::coat:
            return "COAT";
        case TypeSkinFashion::eye:
            return "EYES";
        case TypeSkinFashion::eyebrow:
            return "BROW";
        case TypeSkinFashion::fullbody:
            return "DRESS";
        case TypeSkinFashion::hair_back:
            return "HAIR2";
        case TypeSkinFashion::hair_front:
            return "HAIR";
        case TypeSkinFashion::hat:
            return "HAT";
        case TypeSkinFashion::mouth:
            return "LIPS";
        case TypeSkinFashion::shoes:
            return "SHOES";
        case TypeSkinFashion::skin:
            return "SKIN";
        case TypeSkinFashion::socks:
            return "SOCKS";
        case TypeSkinFashion::top:
            return "TOP";
        case TypeSkinFashion::earring:
            return "RINGS";
        case TypeSkinFashion::necklace:
            return "NECK";
        case TypeSkinFashion::wings:
            return "WINGS";
    }
    return "?";
}

// The badge in a button's corner: its object and its label.
engine::Text* Badge(SceneObject* parent, SceneObject*& badge) {
    engine::Image* back = Deco(parent, "Badge", UiPlacement::At({1, 0}, {-10, 10}, {110, 52}), kGold);
    // With the pivot in the same corner as the anchor, the 110 wide box lies wholly inside the
    // button, from 120 to 10 units left of its right edge. A centred pivot would push it over the
    // side.
    back->rectTransform()->setPivot({1, 0});
    // Handed back through the parameter because the caller needs both parts: the object to show or
    // hide and the returned text to write. Item keeps the object as objStampOrVideo, ItemPet as
    // iconPrice and ItemFurniture as button.
    badge = back->gameObject();
    engine::Text* text = Label(badge, "TxtBadge", UiPlacement::Stretch(), "", 30);
    return text;
}

// The parts every item button has: its background (the button), the selection frame and the icon.
template <typename T>
T* ItemButton(SceneObject* parent, Vector2 iconSize) {
    engine::Button* b =
        UiFactory::AddButton(parent, "Item", UiPlacement::Center({0, 0}, {180, 180}), "", {}, Color::white());
    SceneObject* root = b->gameObject();
    auto* item = root->AddComponent<T>();
    // T must offer btnView, background, BG_selected and iconItem; Item, ItemPet and ItemFurniture
    // are built through here.
    item->btnView = b;
    item->background = root->GetComponent<engine::Image>();
    // Children draw in the order they are made, so the frame comes before the icon and lies under
    // it. Badges and locks that callers add afterwards end up on top of both.
    item->BG_selected =
        Deco(root, "Selected", UiPlacement::Stretch(), Color{1.0f, 0.78f, 0.2f, 0.55f})->gameObject();
    item->BG_selected->SetActive(false);
    item->iconItem = Deco(root, "Icon", UiPlacement::Center({0, 6}, iconSize), Color::white());
    return item;
}

engine::GridLayoutGroup* Grid(SceneObject* object, Vector2 cell, int columns, float padding) {
    auto* grid = object->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = cell;
    grid->spacing = {16, 16};
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    // The column count is fixed, so the width needed is columns * cell + (columns - 1) * 16 + 2 *
    // padding. The clothes page takes 5 * 186 + 4 * 16 + 2 * 16 = 1026 of its 1060 units; the
    // furniture page, with padding 20, takes 1034.
    grid->constraintCount = columns;
    grid->padding = {padding, padding, padding, padding};
    return grid;
}

void BuildClothes(SceneObject* root, ShopController& controller, const Room& room,
                  CharacterManager* character) {
    auto* shop = Screen<ShopCharacter>(root, "ShopCharacter");
    SceneObject* s = shop->gameObject();
    // The model stands in the wardrobe's zoom frame, not under this panel, so switching the
    // clothes screen off leaves it in view.
    shop->character = character;
    Label(s, "GenderLabel", UiPlacement::Center({430, 190}, {180, 50}), "GIRL", 36);
    shop->toggleGender =
        UiFactory::AddToggle(s, "ToggleGender", UiPlacement::Center({430, 110}, {100, 100}), true);

    // Hair colours slide in from the left.
    engine::Image* palette =
        UiFactory::AddImage(s, "ColorPalette", UiPlacement::Center({-700, 330}, {130, 560}), kPanel);
    shop->rectColorPalette = palette->rectTransform();
    // Same place as the palette's own placement above, so it starts out at rest. At 130 wide it
    // covers x -765 to -635 there, beyond the left edge of a 1080 wide canvas (-540); at
    // pointActive it covers -520 to -390, just inside.
    shop->pointDefault = {-700, 330, 0};
    shop->pointActive = {-455, 330, 0};
    shop->colorPalette = palette->gameObject()->AddComponent<ColorPalette>();
    const Color swatches[] = {{0.15f, 0.1f, 0.08f, 1}, {0.55f, 0.32f, 0.15f, 1}, {0.95f, 0.82f, 0.45f, 1},
                              {0.9f, 0.3f, 0.35f, 1},  {0.55f, 0.4f, 0.85f, 1},  {0.35f, 0.75f, 0.85f, 1}};
    // The bound must match the number of swatches. Their centres run from y 225 down to -225 in
    // steps of 90, which leaves 14 units between buttons 76 high and keeps the column inside the
    // 560 high palette.
    for (int i = 0; i < 6; ++i) {
        engine::Button* b =
            UiFactory::AddButton(palette->gameObject(), "Color" + std::to_string(i),
                                 UiPlacement::Center({0, 225.0f - 90.0f * i}, {84, 76}), "", {}, swatches[i]);
        auto* swatch = b->gameObject()->AddComponent<ColorButton>();
        b->gameObject()->AddComponent<engine::Outline>();
        // Called last, when the button already has its outline and its colour.
        swatch->Setup();
    }

    auto* tabs = UiFactory::AddPanel(s, "Tabs", UiPlacement::Center({0, -60}, {1080, 210}))
                     ->AddComponent<TabManager>();
    shop->TabManager = tabs;
    // The slot tabs are made when the clothes are first shown.
    shop->makeTabs = [tabs](ShopCharacter& screen) {
        const auto& slots = AllSkinSlots();
        for (size_t i = 0; i < slots.size(); ++i) {
            TypeSkinFashion slot = slots[i];
            // Nine tabs to a row, 120 apart: tab 0 stands at x -480, tab 8 at 480, and tab 9
            // starts the lower row at -480 again. There are two rows only, so a nineteenth slot (i
            // = 18) would land right on top of tab 9.
            float x = -480.0f + 120.0f * static_cast<float>(i % 9);
            float y = i < 9 ? 50.0f : -50.0f;
            SceneObject* holder =
                UiFactory::AddPanel(tabs->gameObject(), "Tab_(" + std::string(ToString(slot)) + ")",
                                    UiPlacement::Center({x, y}, {112, 90}));
            auto* tab = holder->AddComponent<TabButton>();
            tab->typeSkin = slot;
            tab->imageBGBackChoose = Deco(holder, "Back", UiPlacement::Stretch(-5), Color{1, 1, 1, 0.01f});
            tab->button =
                UiFactory::AddButton(holder, "Button", UiPlacement::Stretch(), "", {}, Color::white());
            tab->_image = tab->button->GetComponent<engine::Image>();
            tab->spriteOff = FashionContent::Icon("tab_off", kTabOff);
            tab->spriteOn = FashionContent::Icon("tab_on", kPink);
            Label(tab->button->gameObject(), "Text", UiPlacement::Stretch(), TabWord(slot), 26)
                ->raycastTarget = false;
            tab->pointStarChoose =
                Deco(holder, "Star", UiPlacement::At({1, 1}, {-8, -8}, {22, 22}), kGold)->gameObject();
            // Setup runs once the tab's parts are filled in. Show(false) then starts the tab in
            // the off state, and TabManager::ChangeTabContent turns the chosen one on later.
            tab->Setup();
            tab->Show(false);
            // ChangeTabContent reaches only the tabs in this list, so a tab left out would never
            // change its picture.
            tabs->tabs.push_back(tab);
            if (slot == TypeSkinFashion::fullbody || slot == TypeSkinFashion::wings ||
                slot == TypeSkinFashion::earring)
                screen.objsFemaleOnly.push_back(holder);
        }
    };

    auto* contents = UiFactory::AddPanel(s, "Contents", UiPlacement::Center({0, -490}, {1060, 580}))
                         ->AddComponent<ContentManager>();
    Deco(contents->gameObject(), "Back", UiPlacement::Stretch(), kPanel);
    shop->ContentManager = contents;
    contents->dataShops = room.catalogue;
    // Builds one slot's content: a vertical scroll view whose scrolled object carries a single
    // Page with the whole item list. The pet contents differ, with several pages side by side. The
    // nested item prefab captures nothing, so it can be called at any later time.
    contents->contentPrefab = [](SceneObject* parent) {
        engine::ScrollRect* scroll =
            UiFactory::AddScrollView(parent, "Content", UiPlacement::Stretch(), false, true, {1060, 580});
        auto* content = scroll->gameObject()->AddComponent<Content>();
        SceneObject* inner = UiFactory::ContentOf(scroll);
        auto* page = inner->AddComponent<Page>();
        page->grid = Grid(inner, {186, 186}, 5, 16);
        page->target = inner->GetComponent<engine::RectTransform>();
        page->extraTopBottom = 20;
        page->itemPrefab = [](SceneObject* p) {
            Item* item = ItemButton<Item>(p, {130, 130});
            SceneObject* o = item->gameObject();
            item->txtBadge = Badge(o, item->objStampOrVideo);
            // Made after the icon and the badge, so the dark veil covers both; the remove button
            // comes later still and stays clear of it. The lock and the remove button both start
            // hidden.
            item->lockBG = Deco(o, "Lock", UiPlacement::Stretch(), Color{0, 0, 0, 0.55f})->gameObject();
            item->textLock = Label(item->lockBG, "TxtLock", UiPlacement::Stretch(), "", 26);
            item->lockBG->SetActive(false);
            item->btnRemove =
                UiFactory::AddButton(o, "BtnRemove", UiPlacement::At({1, 1}, {-25, -25}, {50, 50}), "X");
            item->btnRemove->gameObject()->SetActive(false);
            return item;
        };
        content->pageOnly = page;
        return content;
    };
    // The slots' contents are made when the clothes are first shown.
    controller.shopCharacter = shop;
}

}  // namespace

// Used for the pet screen of the wardrobe and again for the main screen. Each pet gets its own
// skeleton asset and its own sprite map, so the two views share no data made here.
Pet* BuildPetView(SceneObject* parent, const std::string& name, const UiPlacement& placement) {
    SceneObject* petObject = UiFactory::AddPanel(parent, name, placement);
    // Off while the graphic and the pet are being filled, as in Character, and on again only when
    // the skeleton, sprites and animation list are set.
    petObject->SetActive(false);
    auto* graphic = petObject->AddComponent<engine::SkeletonGraphic>();
    graphic->skeletonDataAsset = WardrobeCatalogue::MakePetSkeleton();
    graphic->raycastTarget = false;
    auto* pet = petObject->AddComponent<Pet>();
    pet->skeletonGraphic = graphic;
    pet->preview = Deco(petObject, "Preview", UiPlacement::Stretch(), Color::white());
    // The keys are the region names that the skeleton's skins attach, such as cat_0.
    pet->regionSprites = WardrobeCatalogue::PetRegionSprites();
    // Must name an animation that MakePetSkeleton adds; idle is the only one there.
    pet->animations = {"idle"};
    petObject->SetActive(true);
    return pet;
}

namespace {

void BuildPets(SceneObject* root, ShopController& controller, const Room& room) {
    auto* shop = Screen<ShopPet>(root, "ShopPet");
    SceneObject* s = shop->gameObject();
    Pet* pet = BuildPetView(s, "Pet", UiPlacement::Center({210, 130}, {220, 220}));
    shop->pet = pet;

    auto* tabs = UiFactory::AddPanel(s, "Tabs", UiPlacement::Center({0, -60}, {1080, 120}))
                     ->AddComponent<TabPetManager>();
    shop->TabManager = tabs;
    // Relies on the pet kinds being numbered from 0 with the cat first, since index 0 gets the
    // CATS label. Every other index gets DOGS and x 170, so a third kind would need its own label
    // and place.
    for (int i = 0; i < kPetKindCount; ++i) {
        auto kind = static_cast<TypeSkinPet>(i);
        engine::Button* b =
            UiFactory::AddButton(tabs->gameObject(), "Tab_(" + std::string(ToString(kind)) + ")",
                                 UiPlacement::Center({i == 0 ? -170.0f : 170.0f, 0}, {300, 100}),
                                 i == 0 ? "CATS" : "DOGS", {}, Color::white());
        if (auto* t = b->gameObject()->GetComponentInChildren<engine::Text>(true)) t->setFontSize(40);
        auto* tab = b->gameObject()->AddComponent<TabPetButton>();
        tab->typeSkinPet = kind;
        tab->button = b;
        // Off comes first here, as TabPetButton::UpdateState expects; the furniture tabs take
        // theirs the other way round.
        tab->sprites = {FashionContent::Icon("pet_tab_off", kTabOff),
                        FashionContent::Icon("pet_tab_on", kPink)};
        tab->Setup();
    }
    // Runs after the loop, when the tab buttons already exist under the manager.
    tabs->UpdateTabs();

    auto* contents = UiFactory::AddPanel(s, "Contents", UiPlacement::Center({0, -490}, {1060, 580}))
                         ->AddComponent<ContentPetManager>();
    shop->ContentManager = contents;
    contents->contentParent = UiFactory::AddPanel(contents->gameObject(), "Holder");
    Deco(contents->contentParent, "Back", UiPlacement::Stretch(), kPanel);
    contents->dataShops = room.catalogue;
    contents->contentPrefab = [](SceneObject* parent) {
        engine::ScrollRect* scroll =
            UiFactory::AddScrollView(parent, "Content", UiPlacement::Stretch(), true, false, {1060, 580});
        scroll->gameObject()->AddComponent<engine::PageSnapper>();
        auto* content = scroll->gameObject()->AddComponent<ContentPet>();
        SceneObject* inner = UiFactory::ContentOf(scroll);
        content->pageParent = inner;
        // Ignores its argument and puts the page under the scrolled object captured from outside,
        // which is also where the existing pages are counted.
        content->pagePrefab = [inner](SceneObject*) {
            // The number of children is the new page's index, so nothing but pages may be put
            // under this object. Page 0 is centred at x 530 and page 1 at 530 + 1060 = 1590, each
            // 1060 wide and counted from the left edge.
            int index = static_cast<int>(inner->children().size());
            SceneObject* pageObject = UiFactory::AddPanel(
                inner, "Page", UiPlacement::At({0, 0.5f}, {530.0f + 1060.0f * index, 0}, {1060, 580}));
            pageObject->GetComponent<engine::RectTransform>()->setPivot({0.5f, 0.5f});
            // Widens the scrolled area by one page each time, to 2120 after the second, so that
            // scrolling ends exactly at the last page.
            inner->GetComponent<engine::RectTransform>()->SetSizeWithCurrentAnchors(
                engine::RectTransform::Axis::Horizontal, 1060.0f * (index + 1));
            auto* page = pageObject->AddComponent<PagePet>();
            // With the spacing and side padding set below, three columns need 3 * 240 + 2 * 40 + 2
            // * 130 = 1060, the full page width, so there is no slack for a wider cell. Two rows
            // need 2 * 240 + 30 + 2 * 30 = 570 of the 580 units of height.
            page->gridLayoutGroup = Grid(pageObject, {240, 240}, 3, 30);
            page->gridLayoutGroup->spacing = {40, 30};
            // Room for the page arrows at the sides.
            page->gridLayoutGroup->padding.left = page->gridLayoutGroup->padding.right = 130;
            page->itemPrefab = [](SceneObject* p) {
                ItemPet* item = ItemButton<ItemPet>(p, {180, 180});
                item->txtBadge = Badge(item->gameObject(), item->iconPrice);
                return item;
            };
            return page;
        };
        return content;
    };
    // Arrows to the previous and next page of the kind shown (pages also follow a drag).
    for (int side = 0; side < 2; ++side) {
        // The arrows cover 445 to 515 units from the middle on either side, while the item cells
        // end at 400, so neither covers the other.
        engine::Button* arrow =
            Btn(s, side == 0 ? "BtnPrevPage" : "BtnNextPage", {side == 0 ? -480.0f : 480.0f, -490}, {70, 140},
                side == 0 ? "<" : ">", kPink, 48);
        arrow->onClick.AddListener([contents, side] {
            // Read at the click and not at build time: no content exists yet when the arrow is
            // made, and the current one changes with the kind. Without a content the click does
            // nothing.
            ContentPet* content = contents->currentContent;
            engine::PageSnapper* pages = content ? content->GetComponent<engine::PageSnapper>() : nullptr;
            if (!pages) return;
            if (side == 0)
                pages->PreviousPage();
            else
                pages->NextPage();
        });
    }
    // The kinds are made when the pets are first shown.
    controller.shopPet = shop;
}

void BuildPhoto(SceneObject* root, ShopController& controller, const Room& room) {
    auto* shop = Screen<ShopBG>(root, "ShopBG");
    SceneObject* s = shop->gameObject();
    shop->dataShops = room.catalogue;
    // Kept as a plain pointer, so the controller has to outlive this screen; it does so in the
    // tree, being on the parent object.
    shop->shopController = &controller;
    shop->imageBG = UiFactory::AddImage(s, "Background", UiPlacement::Stretch(), Color::white());
    // From the top: the model on its stage, the poses, then the backgrounds just above the bottom ad area
    // (the fashion native shows there while this screen is open).
    UiFactory::AddImage(s, "Stage", UiPlacement::Center({0, 80}, {700, 80}), Color{1, 1, 1, 0.5f})
        ->raycastTarget = false;
    // A second model, separate from the one in the wardrobe's frame. Character sets it to load the
    // equipped items, so it needs no link to the clothes screen.
    shop->character = Character(s, "Character", UiPlacement::Center({0, 445}, {480, 770}));
    shop->btnClose = Btn(s, "BtnClose", {440, 860}, {160, 110}, "BACK", kPink, 40);
    shop->btnDownload = Btn(s, "BtnDownload", {400, 700}, {240, 110}, "FINISH", kGold, 40);
    shop->objPoseAll = UiFactory::AddPanel(s, "Poses", UiPlacement::Center({0, -10}, {1000, 130}));
    // Centres at -320, 0 and 320 leave 40 units between buttons 280 wide.
    for (int i = 0; i < 3; ++i) {
        engine::Button* b = Btn(shop->objPoseAll, "Pose" + std::to_string(i), {-320.0f + 320.0f * i, 0},
                                {280, 110}, "POSE " + std::to_string(i + 1), kPink, 40);
        SceneObject* chosen =
            Deco(b->gameObject(), "Chosen", UiPlacement::At({0.5f, 0}, {0, 8}, {200, 12}), kPurple)
                ->gameObject();
        // The two lists run in parallel: entry i of objChoose is the marker of button i, so both
        // must be added to together.
        shop->buttons.push_back(b);
        shop->objChoose.push_back(chosen);
    }
    engine::Image* row =
        UiFactory::AddImage(s, "Backgrounds", UiPlacement::Center({0, -195}, {1060, 250}), kPanel);
    shop->contentParent = row->gameObject();
    shop->itemPrefab = [](SceneObject* parent) {
        // The children already in the row give the place of the next one. The catalogue's five
        // backgrounds stand at x -420 to 420, reaching 515 either way in a row that ends at 530; a
        // sixth, at 630, would fall outside it.
        int index = static_cast<int>(parent->children().size());
        engine::Button* b =
            UiFactory::AddButton(parent, "BG" + std::to_string(index),
                                 UiPlacement::Center({-420.0f + 210.0f * index, 0}, {190, 220}), "", {},
                                 Color{0.95f, 0.95f, 0.95f, 1});
        SceneObject* o = b->gameObject();
        auto* item = o->AddComponent<ItemBG>();
        item->btnMain = b;
        item->highlightObj = Deco(o, "Highlight", UiPlacement::Stretch(-6), kGold)->gameObject();
        // Moved to the front of the child list so that it draws beneath the button's other
        // children. The thumbnail leaves a 12 unit margin, and the gold shows around it as a rim.
        item->highlightObj->transform()->SetAsFirstSibling();
        item->imgThumb = Deco(o, "Thumb", UiPlacement::Stretch(12), Color::white());
        item->lockOverlay = Deco(o, "Lock", UiPlacement::Stretch(12), Color{0, 0, 0, 0.45f})->gameObject();
        // Captures by reference, which is fine because it is called only within this prefab call.
        // The three badges share one spot at the bottom centre and would cover each other if shown
        // together.
        auto badge = [&](const char* name, const char* text, Color color) {
            engine::Image* back = Deco(o, name, UiPlacement::At({0.5f, 0}, {0, 30}, {150, 52}), color);
            Label(back->gameObject(), "Text", UiPlacement::Stretch(), text, 30);
            return back->gameObject();
        };
        item->badgeUnlocked = badge("BadgeUnlocked", "FREE", Color{0.55f, 0.85f, 0.5f, 1});
        item->badgeVideo = badge("BadgeVideo", "AD", kPink);
        item->badgeTicket = badge("BadgeTicket", "TICKET", kGold);
        return item;
    };
    controller.shopBG = shop;
}

ShopController* BuildWardrobe(SceneObject* canvas, const Room& room) {
    auto* controller = Screen<ShopController>(canvas, "ShopController");
    SceneObject* root = controller->gameObject();
    // The background also keeps taps from the screens under the wardrobe.
    controller->imgBackground = UiFactory::AddImage(root, "Bg", UiPlacement::Stretch(), kLilac)->gameObject();
    SceneObject* frame = UiFactory::AddPanel(root, "Frame", UiPlacement::Center({-90, 470}, {700, 860}));
    // Clips the model to the 700 by 860 window, so that a zoomed-in character does not spill over
    // the buttons beside it.
    frame->AddComponent<engine::RectMask2D>();
    // The pivot sits at 85% of the height, so scaling grows the model about a point near its top
    // and not about its middle. That point lies 0.85 * 860 = 731 units up, 301 above the middle at
    // 430; placing it at y 301 therefore makes the unscaled zoom object cover the frame exactly.
    // Change the pivot or the height and this offset has to follow.
    UiPlacement zoom = UiPlacement::Center({0, 301}, {700, 860});
    zoom.pivot = {0.5f, 0.85f};
    SceneObject* zoomObject = UiFactory::AddPanel(frame, "Zoom", zoom);
    // Zooming acts on this parent object, so the character keeps its own position and size inside
    // it.
    controller->transformZoom = zoomObject->transform();
    CharacterManager* character =
        Character(zoomObject, "Character", UiPlacement::Center({0, -20}, {480, 800}));

    controller->btnBack = Btn(root, "BtnBack", {440, 860}, {160, 110}, "BACK", kPink, 40);
    controller->starDisplay = Stars(root, {100, 860});
    controller->btnReset = Btn(root, "BtnReset", {440, 720}, {160, 110}, "RESET", kPink, 36);
    controller->btnShopCharacter =
        Btn(root, "BtnShopCharacter", {430, 580}, {190, 120}, "CLOTHES", kGold, 36);
    controller->btnShopPet = Btn(root, "BtnShopPet", {430, 440}, {190, 120}, "PETS", kGold, 36);
    controller->btnShopBG = Btn(root, "BtnShopBG", {430, 300}, {190, 120}, "PHOTO", kGold, 36);
    controller->iconShopCharOn = FashionContent::Icon("shop_clothes_on", kGold);
    controller->iconShopCharOff = FashionContent::Icon("shop_clothes_off", kTabOff);
    controller->iconShopPetOn = FashionContent::Icon("shop_pets_on", kGold);
    controller->iconShopPetOff = FashionContent::Icon("shop_pets_off", kTabOff);

    // The screens come after the model and the buttons and so draw over them; the photo screen
    // relies on this, as its full-size background has to cover the wardrobe. Each call also stores
    // its screen in the controller.
    BuildClothes(root, *controller, room, character);
    BuildPets(root, *controller, room);
    BuildPhoto(root, *controller, room);
    return controller;
}

ShopFurniture* BuildFurnitureShop(SceneObject* canvas, const Room& room) {
    auto* shop = Screen<ShopFurniture>(canvas, "ShopFurniture");
    SceneObject* root = shop->gameObject();
    // The shop works on the room's own Furniture component and has no preview of its own. Nothing
    // here paints a full-screen background, so the room stays visible above the tabs.
    shop->furniture = room.furniture;
    shop->btnBack = Btn(root, "BtnBack", {440, 860}, {160, 110}, "BACK", kPink, 40);
    shop->starDisplay = Stars(root, {100, 860});

    auto* tabs = UiFactory::AddPanel(root, "Tabs", UiPlacement::Center({0, -270}, {1080, 110}))
                     ->AddComponent<TabFurnitureManager>();
    shop->TabManager = tabs;
    // Static, so the tab prefab can still use it after this function has returned. The words go by
    // tab index and must stand in the order in which the manager makes its tabs; an eighth tab
    // would read past the end.
    static const char* const words[] = {"BED", "CARPET", "FLOOR", "WALL", "PLANT", "WINDOW", "DECOR"};
    tabs->prefabTab = [tabs](SceneObject* parent) {
        // Counts the tabs already listed, so each returned tab must be added to the list before
        // the next is asked for, or two would get the same word and place. Seven tabs stand 154
        // apart from x -462 to 462, with 8 units between them.
        int index = static_cast<int>(tabs->tabs.size());
        engine::Button* b =
            UiFactory::AddButton(parent, "Tab", UiPlacement::Center({-462.0f + 154.0f * index, 0}, {146, 96}),
                                 words[index], {}, Color::white());
        if (auto* t = b->gameObject()->GetComponentInChildren<engine::Text>(true)) t->setFontSize(28);
        auto* tab = b->gameObject()->AddComponent<TabFurnitureToggle>();
        tab->button = b;
        // On comes first for TabFurnitureToggle, the reverse of the pet tabs.
        tab->sprites = {FashionContent::Icon("furniture_tab_on", kPink),
                        FashionContent::Icon("furniture_tab_off", kTabOff)};
        tab->Setup();
        return tab;
    };
    // Must follow the prefab's assignment, as the tabs are made through it.
    tabs->AutoSetup();

    auto* contents = UiFactory::AddPanel(root, "Contents", UiPlacement::Center({0, -565}, {1060, 450}))
                         ->AddComponent<ContentFurnitureManager>();
    UiFactory::AddImage(contents->gameObject(), "Back", UiPlacement::Stretch(), kPanel);
    shop->ContentManager = contents;
    contents->dataShops = room.catalogue;
    // A plain panel without a scroll view: a kind has at most five items in the catalogue, which
    // fill a single row of the five-column grid.
    contents->contentPrefab = [](SceneObject* parent) {
        auto* content = UiFactory::AddPanel(parent, "Content")->AddComponent<ContentFurniture>();
        content->pagePrefab = [](SceneObject* p) {
            SceneObject* pageObject = UiFactory::AddPanel(p, "Page");
            auto* page = pageObject->AddComponent<PageFurniture>();
            page->gridLayoutGroup = Grid(pageObject, {186, 186}, 5, 20);
            page->itemPrefab = [](SceneObject* parent2) {
                ItemFurniture* item = ItemButton<ItemFurniture>(parent2, {130, 130});
                // The field named button receives the badge's object here; the clickable button is
                // btnView, set in ItemButton.
                item->txtBadge = Badge(item->gameObject(), item->button);
                return item;
            };
            return page;
        };
        return content;
    };
    // The kinds are made when the shop is first shown; the game's opening still asks for the interstitial
    // that showing the first kind asks for.
    PelicanAdManager::ShowInterFashion("inter_change_furniture");
    return shop;
}

}  // namespace

Room BuildRoom(SceneObject* canvas) {
    Room room;
    room.catalogue = WardrobeCatalogue::MakeDataShops();
    SceneObject* root = UiFactory::AddPanel(canvas, "FashionRoom");
    // Puts the room behind whatever else is on the canvas already, as well as the screens added
    // later.
    root->transform()->SetAsFirstSibling();
    auto* furniture = root->AddComponent<Furniture>();
    furniture->dataShops = room.catalogue;
    struct Place {
        TypeFurniture kind;
        UiPlacement placement;
    };
    // Listed from back to front, because later images draw over earlier ones: the bed and the
    // plant have to come after the wall and the floor. The wall reaches down to 300 - 660 = -360
    // and the floor up to -660 + 300 = -360, so they meet without a gap; move or resize them
    // together.
    const Place places[] = {{TypeFurniture::wall, UiPlacement::Center({0, 300}, {1080, 1320})},
                            {TypeFurniture::floor, UiPlacement::Center({0, -660}, {1080, 600})},
                            {TypeFurniture::window, UiPlacement::Center({300, 420}, {300, 340})},
                            {TypeFurniture::decoration, UiPlacement::Center({-390, 280}, {200, 170})},
                            {TypeFurniture::carpet, UiPlacement::Center({40, -560}, {640, 190})},
                            {TypeFurniture::bed, UiPlacement::Center({-300, -300}, {440, 290})},
                            {TypeFurniture::plant, UiPlacement::Center({410, -230}, {170, 360})}};
    for (const Place& p : places) {
        std::string name(ToString(p.kind));
        engine::Image* image = Deco(root, "Room_" + name, p.placement, Color::white());
        // A kind without a place in the table above gets no image here, so a new furniture kind
        // needs a row there as well.
        furniture->furnitures[p.kind] = image;
        engine::Image* vfx =
            Deco(image->gameObject(), "Vfx", UiPlacement::Stretch(-12), Color{1, 1, 0.7f, 0.45f});
        // The glow is a child of its furniture image, so it moves with it, and stays hidden until
        // something switches it on.
        vfx->gameObject()->SetActive(false);
        furniture->furnitureVfxsList.push_back({p.kind, vfx->gameObject()});
    }
    room.furniture = furniture;
    return room;
}

void BuildScreens(SceneObject* canvas, const Room& room, FashionManager& manager, UIMainFashion& main,
                  LeftOrRight::UILobbyLOR& lobby) {
    ShopController* wardrobe = BuildWardrobe(canvas, room);
    ShopFurniture* furnitureShop = BuildFurnitureShop(canvas, room);
    // From here on WardrobeHelpers finds the shops through the manager, which the pet tabs need to
    // change the content on a click.
    manager.ShopController = wardrobe;
    manager.ShopFurniture = furnitureShop;

    // The main screen gets the same Furniture component as the furniture shop, so both act on one
    // room.
    main.furniture = room.furniture;
    main.shopFurniture = furnitureShop;
    // The saved pet sits beside the lobby character.
    main.Pet = BuildPetView(main.gameObject(), "Pet", UiPlacement::Center({-290, -160}, {200, 200}));
    // The lobby keeps the callback for later, so it holds a Ref that is tested at each call, and
    // an empty one makes the call do nothing.
    engine::Ref<ShopController> shop(wardrobe);
    lobby.openWardrobe = [shop] {
        if (shop) shop->Show(true, true);
    };
}

}  // namespace Pelican::Shop::WardrobeSceneBuilder
