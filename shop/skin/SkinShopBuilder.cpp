/*
 * Builds the skin shop in code: the preview character, a tab and a scrolling page area for each of
 * the two slots, the page dots and the gold notice. BuildSkinShop only wires objects together;
 * pages and items come later, when a ShopContent calls the pageTemplate and itemTemplate handed to
 * it here. The character and the catalogue are tied by name: SkinShopTextures lists the same hair
 * skin names that BallSkeleton gives each ball, and SkinChanger sets a skin by the catalogue's
 * name.
 */
#include "shop/skin/SkinShopBuilder.h"

#include <memory>
#include <string>

#include "core/ui/DataTextureSkin.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PageSnapper.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "shop/skin/DataShopSkin.h"
#include "shop/skin/ItemSkinShop.h"
#include "shop/skin/PageIndicator.h"
#include "shop/skin/ShopCharacter.h"
#include "shop/skin/ShopContent.h"
#include "shop/skin/ShopTab.h"
#include "shop/skin/SkinChanger.h"

namespace Pelican::UI::Shop {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::UiFactory;
using engine::UiPlacement;

constexpr int kHairCount = 8;
constexpr int kBallCount = 7;
const Color kCream{1.0f, 0.95f, 0.86f, 1};
const Color kGold{1.0f, 0.8f, 0.2f, 1};
const Color kPink{0.86f, 0.39f, 0.56f, 1};

engine::SpriteRef Flat(const std::string& name, Color color) {
    auto sprite = std::make_shared<engine::Sprite>(name);
    sprite->color = color;
    return sprite;
}

// A ball skeleton with every hair skin, so that a ball keeps the worn hair.
engine::SkeletonDataAsset BallSkeleton(int ball) {
    auto data = std::make_shared<engine::SkeletonData>("ball_" + std::to_string(ball));
    data->AddBone("root");
    int hair = data->AddSlot("hair", 0, "");
    data->AddSlot("ball", 0, "ball_" + std::to_string(ball));
    // Each skin fills the same hair slot, so choosing another skin swaps the hair and leaves the
    // ball's own attachment alone. The names must match the skinAssets in SkinShopTextures.
    for (int i = 0; i < kHairCount; ++i)
        data->AddSkin("hair/hair_" + std::to_string(i))
            .SetAttachment(hair, "hair", {"hair", "hair_" + std::to_string(i)});
    data->AddAnimation("idle", 1.0f);
    return data;
}

// Makes one item view with its background, icon and five action buttons, which start hidden. A
// button is known by its position in listBtnBehavior: 0 spin, 1 coin, 2 video, 3 remove, 4 use.
ItemSkinShop* Item(SceneObject* parent) {
    engine::Button* view =
        UiFactory::AddButton(parent, "Item", UiPlacement::Center({0, 0}, {280, 330}), "", {}, kCream);
    SceneObject* o = view->gameObject();
    auto* item = o->AddComponent<ItemSkinShop>();
    item->btnView = view;
    item->ImgBg = o->GetComponent<engine::Image>();
    item->spriteBackgrounds = {Flat("skin_item_bg", kCream), Flat("skin_item_bg_worn", kGold)};
    item->icon = UiFactory::AddImage(o, "Icon", UiPlacement::Center({0, 50}, {180, 180}), "");
    // Lets a press on the icon reach the item's button behind it.
    item->icon->raycastTarget = false;
    const char* labels[] = {"SPIN", "", "", "OFF", "USE"};
    const char* names[] = {"BtnSpin", "BtnCoin", "BtnVideo", "BtnRemove", "BtnUse"};
    for (int i = 0; i < 5; ++i) {
        // Gold and videos can both be offered: side by side; the others take the whole width.
        float x = i == 1 ? -62.0f : i == 2 ? 62.0f : 0.0f;
        // The pair spans -120 to -4 and 4 to 120, which together with the gap of 8 equals the 240
        // of a single button.
        float width = i == 1 || i == 2 ? 116.0f : 240.0f;
        engine::Button* b =
            UiFactory::AddButton(o, names[i], UiPlacement::At({0.5f, 0}, {x, 55}, {width, 80}), labels[i], {},
                                 i == 2 ? kPink : kGold);
        if (auto* t = b->gameObject()->GetComponentInChildren<engine::Text>(true)) t->setFontSize(36);
        b->gameObject()->SetActive(false);
        item->listBtnBehavior[static_cast<size_t>(i)] = b;
    }
    item->txtCoin = UiFactory::AddLabel(item->listBtnBehavior[1]->gameObject(), "TxtCoin",
                                        UiPlacement::Stretch(), "", 36);
    item->txtVideo = UiFactory::AddLabel(item->listBtnBehavior[2]->gameObject(), "TxtVideo",
                                         UiPlacement::Stretch(), "", 36);
    return item;
}

}  // namespace

const Pelican::DataTextureSkin& SkinShopTextures() {
    // Built once on first use and kept for the whole run, so the pointer that SkinChanger keeps to
    // it stays valid.
    static const Pelican::DataTextureSkin textures = [] {
        Pelican::DataTextureSkin t = Pelican::DataTextureSkin::Default();
        t.skinAssets.clear();
        t.gunAssets.clear();
        for (int i = 0; i < kHairCount; ++i) t.skinAssets.push_back("hair/hair_" + std::to_string(i));
        for (int i = 0; i < kBallCount; ++i) t.gunAssets.push_back("ball_" + std::to_string(i));
        // The factors keep the colour channels within 1: the last hair, 7, has red 0.3 + 0.63 =
        // 0.93, and the last ball, 6, has red 0.9 - 0.6 = 0.3 and blue 0.3 + 0.6 = 0.9.
        for (int i = 0; i < kHairCount; ++i)
            t.hairIcons[static_cast<size_t>(i)] =
                Flat("icon_hair_" + std::to_string(i), Color{0.3f + 0.09f * i, 0.2f + 0.05f * i, 0.15f, 1});
        for (int i = 0; i < kBallCount; ++i)
            t.ballIcons[static_cast<size_t>(i)] =
                Flat("icon_ball_" + std::to_string(i), Color{0.9f - 0.1f * i, 0.5f, 0.3f + 0.1f * i, 1});
        return t;
    }();
    return textures;
}

ShopCharacter* BuildSkinShop(SceneObject* canvas) {
    SceneObject* root = UiFactory::AddPanel(canvas, "ShopCharacterSkin");
    // The root goes inactive before anything is added to it and stays so on return, so the caller
    // has to show it.
    root->SetActive(false);
    auto* shop = root->AddComponent<ShopCharacter>();
    UiFactory::AddImage(root, "Bg", UiPlacement::Stretch(), Color{0.2f, 0.16f, 0.3f, 1});
    shop->dataShopSkin = &Pelican::DataShopSkin::Default();

    SceneObject* world = root->CreateChild("Character");
    auto* animation = world->AddComponent<engine::SkeletonAnimation>();
    auto* changer = world->AddComponent<Pelican::SkinChanger>();
    changer->skeletonAnimation = animation;
    for (int i = 0; i < kBallCount; ++i) changer->gunSkeletons.push_back(BallSkeleton(i));
    changer->DataTextureSkin = &SkinShopTextures();
    // Comes after the three fields above are set: PutSkeleton returns without effect when it has
    // no animation or ball data, and SkinName gives an empty name without the catalogue.
    changer->InitLobby(0, 0);
    shop->skinChanger = changer;

    engine::Button* back =
        UiFactory::AddButton(root, "BtnBack", UiPlacement::Center({400, 620}, {180, 110}), "BACK", {}, kPink);
    back->onClick.AddListener([shop] { shop->OnBackPressed(); });
    SceneObject* tabRow = UiFactory::AddPanel(root, "Tabs", UiPlacement::Center({0, 420}, {700, 120}));
    const TypeEquipment slots[] = {TypeEquipment::Hair, TypeEquipment::Ball};
    // Tab and content of a slot are added in the same round and so share an index. ShopTab passes
    // its sibling index to the shop, so the row must hold nothing but the tabs, in the order of
    // the contents.
    for (int i = 0; i < 2; ++i) {
        engine::Button* b =
            UiFactory::AddButton(tabRow, i == 0 ? "TabHair" : "TabBall",
                                 UiPlacement::Center({i == 0 ? -170.0f : 170.0f, 0}, {300, 110}),
                                 i == 0 ? "HAIR" : "BALL", {}, Color::white());
        auto* tab = b->gameObject()->AddComponent<ShopTab>();
        tab->btnTab = b;
        tab->imgButton = b->GetComponent<engine::Image>();
        tab->listSprStateTabs = {Flat("skin_tab_on", kGold), Flat("skin_tab_off", kCream)};
        shop->tabs.push_back(tab);

        engine::ScrollRect* scroll =
            UiFactory::AddScrollView(root, i == 0 ? "ContentHair" : "ContentBall",
                                     UiPlacement::Center({0, -200}, {1000, 720}), true, false, {1000, 720});
        auto* content = scroll->gameObject()->AddComponent<ShopContent>();
        content->typeEquipment = slots[i];
        content->scrollViewController = scroll;
        content->pageSnapper = scroll->gameObject()->AddComponent<engine::PageSnapper>();
        SceneObject* inner = UiFactory::ContentOf(scroll);
        content->rectTransParent = inner->GetComponent<engine::RectTransform>();
        content->pageTemplate = [inner](SceneObject* parent) {
            // Counted before the new page is added: index 0 puts the page's centre at 500, index 1
            // at 1500. The pivot is set to the middle below so that this x is the centre.
            int index = static_cast<int>(inner->children().size());
            SceneObject* page = UiFactory::AddPanel(
                parent, "Page", UiPlacement::At({0, 0.5f}, {500.0f + 1000.0f * index, 0}, {1000, 720}));
            page->GetComponent<engine::RectTransform>()->setPivot({0.5f, 0.5f});
            // The content grows with each page, to 2000 for two, so that the scroll view can reach
            // the last one.
            inner->GetComponent<engine::RectTransform>()->SetSizeWithCurrentAnchors(
                engine::RectTransform::Axis::Horizontal, 1000.0f * (index + 1));
            SceneObject* grid = UiFactory::AddPanel(page, "Grid");
            auto* layout = grid->AddComponent<engine::GridLayoutGroup>();
            // Three columns need 3 x 280 + 2 x 30 + 80 of padding = 980 of the page's 1000, and
            // two rows 2 x 330 + 30 + 20 = 710 of 720, so the default page of six items fits.
            layout->cellSize = {280, 330};
            layout->spacing = {30, 30};
            layout->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
            layout->constraintCount = 3;
            layout->padding = {40, 40, 10, 10};
            return page;
        };
        content->itemTemplate = Item;
        shop->contents.push_back(content);
    }
    SceneObject* dots = UiFactory::AddPanel(root, "PageDots", UiPlacement::Center({0, -600}, {400, 60}));
    for (int i = 0; i < 3; ++i) {
        engine::Image* dot = UiFactory::AddImage(
            dots, "Dot" + std::to_string(i), UiPlacement::Center({-80.0f + 80.0f * i, 0}, {40, 40}), kCream);
        auto* indicator = dot->gameObject()->AddComponent<PageIndicator>();
        indicator->imgIcon = dot;
        indicator->listSprTab = {Flat("skin_dot_on", kGold), Flat("skin_dot_off", kCream)};
        dot->gameObject()->SetActive(false);  // shown by SetupTabBottom
        shop->listObjTabBottom.push_back(indicator);
    }
    engine::Text* notice = UiFactory::AddLabel(root, "NotEnoughGold", UiPlacement::Center({0, 0}, {400, 70}),
                                               "NOT ENOUGH GOLD!", 40);
    // Alpha 0 keeps the notice invisible although its object is active.
    notice->color = Color{1, 0.3f, 0.3f, 0};
    shop->notEnoughGold = notice;
    return shop;
}

}  // namespace Pelican::UI::Shop
